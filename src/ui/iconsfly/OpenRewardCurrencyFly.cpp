/*
 * Plays a reward popup's icons as one timed sequence of tweens and waits. Play has Prepare fill
 * one ViewFlight for each live reward view, waits until the icons are loaded, then runs the shrink
 * or pulse, the burst passes and the fly-away passes over all flights together. The tweens are
 * started without being awaited, so the real-time delays in Play are what keep the phases apart
 * and must stay long enough for them. The containers live until the last wait is over, or until
 * loading fails.
 */
#include "ui/iconsfly/OpenRewardCurrencyFly.h"

#include <algorithm>
#include <cmath>

#include "core/utils/ListExtensions.h"
#include "engine/Log.h"
#include "engine/tasks/TaskWaits.h"
#include "ui/iconsfly/FlightSupport.h"
#include "ui/iconsfly/IconContainer.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::UI {
namespace {

constexpr const char* FlightName = "OpenRewardCurrencyFly";
constexpr double PulseSeconds = 0.1;
constexpr double PulseBackSeconds = 0.075;
constexpr double ShrinkSeconds = 0.075;
constexpr float PulseScale = 0.7f;
constexpr double BurstSeconds = 0.15;
constexpr double PassSeconds = 0.05;
constexpr double PauseSeconds = 0.3;
constexpr double FlyAwaySeconds = 0.7;
constexpr double FinalWaitSeconds = 0.7;
constexpr double SingleShrinkSeconds = 0.21;
constexpr float SingleShrinkShare = 0.6f;
// The pass in which a reward of one item flies away.
constexpr size_t SingleFlyAwayPass = 1;
constexpr float MinDirectionLength = 0.00001f;

// The target x is 0 for every icon, so copies that had spread out come together again as they
// rise. An icon 100 high flies to (0, 1060); a gone rect counts as height 0.
Engine::Vector2 FlyAwayTarget(const Engine::Ref<Engine::SceneObject>& rect) {
    const Engine::SceneObject* object = rect.Get();
    const float height = object ? object->GetRectTransform().sizeDelta.y : 0.0f;
    return {0.0f, height + OpenRewardCurrencyFly::FlyAwayHeight};
}

}  // namespace

OpenRewardCurrencyFly::OpenRewardCurrencyFly(std::vector<Engine::Ref<Economy::IRewardView>> rewardViews, float flyTime,
                                             std::string particlePath, std::optional<Engine::Vector3> targetPosition,
                                             FlightCallback callbackOnStart, FlightCallback callbackOnFinish,
                                             std::shared_ptr<TriggerConditionBase> triggerCondition)
    : FlightControllerBase(std::move(triggerCondition)),
      _rewardViews(std::move(rewardViews)),
      _particlePath(std::move(particlePath)) {
    int total = 0;
    for (const auto& ref : _rewardViews) {
        // Gone views and negative counts add nothing to the total.
        if (const Economy::IRewardView* view = ref.Get()) total += std::max(0, view->ItemCount());
    }
    FlyTime = flyTime;
    TargetPosition = targetPosition;
    // The total is capped at 20 but never falls below one icon per view: 3 views with 50 items
    // give 20, while 25 views with one item each give 25. Play takes its icons from the views and
    // not from this count, which here sets the delay and the reported fly time.
    Count = std::max(std::min(total, MaxIconCount), static_cast<int>(_rewardViews.size()));
    // No views: no icons, and no per-icon delay to divide out.
    _oneIconDelayTime = Count > 0 ? (flyTime / 3.0f) * 0.5f / static_cast<float>(Count) : 0.0f;
    CallbackOnStart = std::move(callbackOnStart);
    CallbackOnFinish = std::move(callbackOnFinish);
}

// Adds one delay for each icon after the first. With a fly time of 3 and a count of 10 the delay
// is (3 / 3) * 0.5 / 10 = 0.05, so the result is 3 - 0.05 + 0.5 = 3.45. With a count of 0 the
// delay is 0 too, and the plain fly time comes back.
float OpenRewardCurrencyFly::GetFlyTime() const {
    return FlyTime - _oneIconDelayTime + static_cast<float>(std::max(Count, 0)) * _oneIconDelayTime;
}

// The direction is scaled to length 1, so every target lies width / 2.5 from the origin: 28 units
// for a small icon 70 wide. n must not be 0, because it divides an integer; Prepare calls this
// only inside its loop, where n is at least 1. For n = 5 the angles are 36, 72, 108, 144 and 180.
Engine::Vector2 OpenRewardCurrencyFly::BurstPosition(Engine::Vector2 origin, float width, int k, int n) {
    // The integer division and the angle in radians are as the animation has always had them.
    const float angle = static_cast<float>((180 / n) * (k + 1));
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    Engine::Vector2 direction{c - s, s + c};
    const float length = std::hypot(direction.x, direction.y);
    direction = length > MinDirectionLength ? direction * (1.0f / length) : Engine::Vector2{};
    return origin + direction * (width / BurstDistanceDivisor);
}

// Reads the view once and builds its big container and up to five small ones, all at the icon's
// world position. The load operations are appended to the list shared by all views, so Play can
// await or release them together.
OpenRewardCurrencyFly::ViewFlight OpenRewardCurrencyFly::Prepare(const Economy::IRewardView& view,
                                                                 IconContainerFactory& getContainer,
                                                                 std::vector<Engine::InstantiateOperation>& loads) const {
    ViewFlight flight;
    flight.itemCount = view.ItemCount();
    const std::string iconPath = view.IconPath();
    const Engine::Vector3 position = view.GetIconPosition();
    const Engine::Vector2 size = view.GetIconSize();

    IconContainer& big = getContainer();
    Engine::SceneObject& bigRect = *big.ContainerRectTransform();
    SetRectWorldPosition(bigRect, position);
    bigRect.GetRectTransform().sizeDelta = size;
    loads.push_back(CreateInIconSlot(big, iconPath));
    // Only the big icon carries the particle effect, and an empty path means there is none.
    if (!_particlePath.empty()) loads.push_back(CreateInParticleSlot(big, _particlePath));
    flight.big = big;
    flight.bigRect = bigRect;

    const int smallCount = std::min(flight.itemCount, MaxSmallIcons);
    for (int k = 0; k < smallCount; ++k) {
        IconContainer& small = getContainer();
        Engine::SceneObject& rect = *small.ContainerRectTransform();
        SetRectWorldPosition(rect, position);
        rect.GetRectTransform().sizeDelta = size * SmallIconShare;
        // The small copies start at scale zero, and Burst grows them to full size while they move
        // outward.
        rect.GetTransform().scale = Engine::Vector3::Zero();
        loads.push_back(CreateInIconSlot(small, iconPath));
        flight.smalls.emplace_back(small);
        flight.smallRects.emplace_back(rect);
        // This must follow the placing and sizing above, since the burst is worked out from the
        // copy's own anchored position and width. An icon 100 wide has copies 70 wide.
        flight.burstPositions.push_back(
            BurstPosition(rect.GetRectTransform().anchoredPosition, rect.GetRectTransform().sizeDelta.x, k, smallCount));
    }
    return flight;
}

Engine::Task<void> OpenRewardCurrencyFly::Play(IconContainerFactory getContainer) {
    // There is one entry per view, in the same order. The entry of a gone view stays empty, with a
    // count of 0 and no references, and the later steps skip it.
    std::vector<ViewFlight> flights(_rewardViews.size());
    std::vector<Engine::InstantiateOperation> loads;
    bool anyView = false;
    for (size_t i = _rewardViews.size(); i-- > 0;) {
        if (const Economy::IRewardView* view = _rewardViews[i].Get()) {
            flights[i] = Prepare(*view, getContainer, loads);
            anyView = true;
        }
    }
    if (!anyView) {
        Engine::Log::Warning("OpenRewardCurrencyFly: no reward view to fly; the flight ends at once");
        EndAtOnce();
        co_return;
    }
    Engine::Task<bool> loading = AwaitInstances(loads, FlightName);
    // One failed load ends the whole flight, so what was created for the other views is released
    // and destroyed here as well, before the flight is ended.
    if (!co_await loading) {
        ReleaseInstances(loads);
        DestroyContainers(flights);
        EndAtOnce();
        co_return;
    }

    InvokeStart();
    // The timer runs alongside the animation; nothing here waits for it.
    StartTimer().Forget();
    for (const ViewFlight& flight : flights) ShrinkOrPulse(flight);
    // All five passes run and wait even when the views have fewer copies, so this phase takes 0.25
    // s in every case.
    for (size_t pass = 0; pass < MaxSmallIcons; ++pass) {
        for (ViewFlight& flight : flights) Burst(flight, pass);
        co_await Engine::Tasks::DelayRealSeconds(PassSeconds);
    }

    int largest = 0;
    for (const ViewFlight& flight : flights) largest = std::max(largest, flight.itemCount);
    // The waits grow with the largest view, up to five items. With 3 items the spread is 0.15 s,
    // so the pause is 0.45 s and the final wait 0.85 s.
    const double spread = std::min(largest, MaxSmallIcons) * PassSeconds;
    co_await Engine::Tasks::DelayRealSeconds(spread + PauseSeconds);
    for (size_t pass = 0; pass < MaxSmallIcons; ++pass) {
        for (const ViewFlight& flight : flights) {
            // The wait follows each launched copy, not each pass. Two views of 3 items launch in
            // turn, first copies first, and take 6 x 0.05 = 0.3 s.
            if (FlyAway(flight, pass)) co_await Engine::Tasks::DelayRealSeconds(PassSeconds);
        }
    }
    // This has to outlast the 0.7 s flight of the icon launched last, because the containers are
    // destroyed right after it. A single item leaves 0.05 + 0.7 = 0.75 s.
    co_await Engine::Tasks::DelayRealSeconds(spread + FinalWaitSeconds);

    ReleaseInstances(loads);
    DestroyContainers(flights);
    SetIsComplete(true);
    InvokeFinish();
}

void OpenRewardCurrencyFly::ShrinkOrPulse(const ViewFlight& flight) const {
    IconContainer* big = flight.big.Get();
    if (!big) return;
    big->EnableAll();
    const Engine::Ref<Engine::SceneObject> slot = big->IconRectTransform();
    if (flight.itemCount >= 2) {
        ScaleRect(slot, Engine::Vector3::Zero(), ShrinkSeconds);
        return;
    }
    // The pulse scales the icon slot inside the container, while FlyAway moves and sizes the
    // container itself, so the two don't drive the same rect. The callback holds its own copy of
    // the slot reference, as it runs after this method has returned.
    ScaleRect(slot, Engine::Vector3::One() * PulseScale, PulseSeconds).OnComplete([slot] {
        ScaleRect(slot, Engine::Vector3::One(), PulseBackSeconds);
    });
}

// Sends copy number pass to a random target among those still free. The chosen target is erased,
// so no two copies share one; with 5 copies, pass 0 picks from 5 targets and pass 4 takes the
// last. Views with fewer than two copies are skipped, since a single item flies with its big icon.
void OpenRewardCurrencyFly::Burst(ViewFlight& flight, size_t pass) const {
    if (flight.smalls.size() < 2 || flight.smalls.size() <= pass || flight.burstPositions.empty()) return;
    if (IconContainer* small = flight.smalls[pass].Get()) small->EnableAll();
    const Engine::Ref<Engine::SceneObject>& rect = flight.smallRects[pass];
    if (Engine::SceneObject* object = rect.Get()) object->SetActive(true);
    auto& positions = flight.burstPositions;
    const auto pick = static_cast<size_t>(Core::Utils::ListRandom().RangeInt(0, static_cast<int>(positions.size())));
    const Engine::Vector2 position = positions[pick];
    positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(pick));
    MoveRect(rect, position, BurstSeconds);
    ScaleRect(rect, Engine::Vector3::One(), BurstSeconds);
}

bool OpenRewardCurrencyFly::FlyAway(const ViewFlight& flight, size_t pass) const {
    if (flight.itemCount >= 2 && flight.smallRects.size() > pass) {
        const Engine::Ref<Engine::SceneObject>& rect = flight.smallRects[pass];
        MoveRect(rect, FlyAwayTarget(rect), FlyAwaySeconds, Engine::Ease::InOutBack);
        return true;
    }
    // A single item leaves in the second pass and shrinks to 60% of its size in the first 0.21 s
    // of its flight. The result stays false, so it adds no wait between launches.
    if (flight.itemCount == 1 && pass == SingleFlyAwayPass) {
        if (const Engine::SceneObject* big = flight.bigRect.Get()) {
            SizeRect(flight.bigRect, big->GetRectTransform().sizeDelta * SingleShrinkShare, SingleShrinkSeconds);
        }
        MoveRect(flight.bigRect, FlyAwayTarget(flight.bigRect), FlyAwaySeconds, Engine::Ease::InOutBack);
    }
    return false;
}

// References that no longer resolve are skipped, so this also works when some containers have
// already been destroyed.
void OpenRewardCurrencyFly::DestroyContainers(const std::vector<ViewFlight>& flights) {
    for (const ViewFlight& flight : flights) {
        if (Engine::SceneObject* big = flight.bigRect.Get()) Engine::Destroy(*big);
    }
    for (const ViewFlight& flight : flights) {
        for (const auto& rect : flight.smallRects) {
            if (Engine::SceneObject* small = rect.Get()) Engine::Destroy(*small);
        }
    }
}

}  // namespace Tintora::UI
