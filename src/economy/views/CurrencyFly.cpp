/*
 * Plays a reward as icons that fly from a start point to a gathering point and on to an end point,
 * then shows the reward's sum. FlyReward starts one RewardFlight routine per call, which awaits
 * LaunchIcon for each carrier in turn and ShowRewardSum at the end, raising the start, away and
 * end events in that order. It is display only and changes no balance. All running flights share
 * _carriers, so that disabling the component can remove the icons still in the air.
 */
#include "economy/views/CurrencyFly.h"

#include <algorithm>
#include <cmath>

#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "economy/views/SceneUnits.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenShortcuts.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::Economy {
namespace {

Engine::Tween MoveRectInWorld(Engine::SceneObject& rect, Engine::Vector3 end, double seconds) {
    return Engine::Tweens::Property(rect, &UI::RectWorldPosition, &UI::SetRectWorldPosition, end, seconds);
}

// Waits until the instantiation is over, done or failed.
Engine::Routine AwaitInstance(const Engine::InstantiateOperation& operation) {
    const auto done = [&operation] { return operation.IsDone(); };
    co_await Engine::WaitUntil(done);
}

void PlaceAtOrigin(const Engine::InstantiateOperation& operation) {
    // A failed load leaves no icon to place; the callers log the failure themselves.
    if (!operation.Succeeded()) return;
    if (Engine::SceneObject* icon = operation.Result().Get()) {
        icon->GetTransform().position = Engine::Vector3::Zero();
        icon->GetRectTransform().anchoredPosition = Engine::Vector2{0.0f, 0.0f};
    }
}

}  // namespace

void CurrencyFly::Start() {
    if (Engine::SceneObject* sum = _rewardSum.Get()) sum->SetActive(false);
}

void CurrencyFly::OnEnable() { Core::ServiceLocator::Bind<CurrencyFly>(this); }

void CurrencyFly::OnDisable() {
    // Unbinds only when the locator still holds this component, so another CurrencyFly bound in
    // the meantime keeps its place.
    if (Core::ServiceLocator::Get<CurrencyFly>(true) == this) Core::ServiceLocator::Unbind<CurrencyFly>();
    // The routines stop with the component; their icons go with them.
    EndFlights();
}

void CurrencyFly::FlyReward(const CurrencyReward& reward, Engine::Vector3 startPosition, Engine::Vector3 startScale,
                            Engine::Vector3 targetPosition, float flyTime) {
    if (!IsActiveAndEnabled()) {
        Engine::Log::Warning("CurrencyFly: a reward flight was asked of a disabled component; nothing flies", this);
        return;
    }
    StartRoutine(RewardFlight({reward, startPosition, startScale, targetPosition, flyTime}));
}

// The flight is taken by value because the routine runs on after FlyReward returns; the references
// passed to LaunchIcon and ShowRewardSum point into this routine, which waits for both.
Engine::Routine CurrencyFly::RewardFlight(Flight flight) {
    // A count of 0 or less still flies one icon, and a large one is capped; the sum shown at the
    // end is the real count.
    const int icons = std::clamp(flight.reward.count, 1, MaxRewardIcons);
    const double third = flight.flyTime / 3.0;
    // The pauses between launches add up to half a third of the flight. With a flyTime of 3
    // seconds and 5 icons, a third is 1 second and the delay 0.1, so the pauses take 0.5 seconds
    // in all.
    const double delay = third * 0.5 / icons;
    const Engine::SceneObject* container = _currencyFlyContainer.Get();
    const float sceneUnit = SceneUnitInUi(container ? *container : GameObject());
    // The square root makes the spread grow more slowly than the count: 1 icon gives 0.5 of the
    // base length and 4 icons give 1.0, so the icons' area grows in step with their number.
    const float spread = std::sqrt(static_cast<float>(icons)) * 0.5f *
                         (Engine::Camera::DefaultOrthographicSize / SpreadDivisor) * sceneUnit;
    const std::string iconAddress = IconAddress(flight.reward);
    // Read once per flight, so a target added or removed later changes only the flights started
    // after it.
    const Engine::Vector3 end = RewardEndPoint(flight.reward.CurrencyType());

    // Without a carrier template the loop is skipped, but the events are still raised and the sum
    // is still shown, so listeners are not left waiting.
    const bool carriers = OwnerLoop().PrefabRegistry().IsRegistered(_currencyFlyTemplate);
    if (!carriers) Engine::Log::Error("CurrencyFly: no carrier template at \"" + _currencyFlyTemplate + "\"; no icon flies", this);

    _rewardFlyStartEvent.Raise();
    for (int i = 0; carriers && i < icons; ++i) {
        // Awaited, so a slow icon load holds back the launches after it.
        co_await LaunchIcon(flight, iconAddress, end, third, delay, spread);
        co_await Engine::WaitForRealSeconds{delay};
    }
    _rewardFlyAwayEvent.Raise();
    // Together with the last pause this makes one flyTime from the last launch, so the sum appears
    // just after the last icon lands: in the example above, at 3.0 seconds against 2.9.
    co_await Engine::WaitForRealSeconds{flight.flyTime - delay};
    co_await ShowRewardSum(flight.reward, iconAddress);
}

Engine::Routine CurrencyFly::LaunchIcon(const Flight& flight, const std::string& iconAddress, Engine::Vector3 end,
                                        double third, double delay, float spread) {
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    const Engine::Ref<Engine::SceneObject> carrier = prefabs.Instantiate(_currencyFlyTemplate, _currencyFlyContainer.Get());
    if (!carrier) co_return;
    // Drops the carriers already destroyed, so the list does not grow from flight to flight.
    std::erase_if(_carriers, [](const Engine::Ref<Engine::SceneObject>& landed) { return !landed; });
    _carriers.push_back(carrier);
    // The start point and scale are set before the load is awaited, so the carrier is already in
    // place when its icon appears.
    UI::SetRectWorldPosition(*carrier.Get(), flight.start);
    carrier->GetTransform().scale = flight.startScale;

    const Engine::InstantiateOperation icon = prefabs.InstantiateAsync(iconAddress, carrier.Get());
    co_await AwaitInstance(icon);
    if (!icon.Succeeded()) {
        Engine::Log::Error("CurrencyFly: the icon \"" + iconAddress + "\" did not load; its carrier flies empty", this);
    }
    PlaceAtOrigin(icon);
    // Looked up again because the carrier may have been destroyed during the wait.
    Engine::SceneObject* object = carrier.Get();
    if (!object) co_return;

    Engine::Random& random = Engine::Random::Shared();
    // Each icon gets its own random point in a square around the target, reaching `spread` to each
    // side.
    const Engine::Vector3 gather = flight.target + Engine::Vector3{random.RangeFloat(-spread, spread),
                                                                   random.RangeFloat(-spread, spread), 0.0f};
    // The delay is at most half a third, so for a positive flyTime a leg lasts at least half a
    // third; the lower bound only matters for a negative one.
    const double leg = std::max(0.0, third - delay);
    Engine::Sequence sequence = Engine::Tweens::ManagerOf(*object)->CreateSequence();
    // Unscaled time matches the real-second waits in RewardFlight, so the icons and the events
    // keep in step when game time is slowed or stopped.
    sequence.SetUnscaledTime().SetTarget(*object);
    sequence.Append(MoveRectInWorld(*object, gather, leg).SetEase(Engine::Ease::OutSine));
    sequence.Join(Engine::Tweens::Scale(*object, flight.startScale * GatherScale, leg).SetEase(Engine::Ease::OutSine));
    // The pause makes the whole sequence last flyTime minus one delay. In the example it is 0.9 +
    // 1.1 + 0.9 = 2.9 seconds, and the last icon has gathered at 1.3 seconds, before the first
    // leaves at 2.0, as long as the loads take no time.
    sequence.AppendInterval(third + delay);
    sequence.Append(MoveRectInWorld(*object, end, leg).SetEase(Engine::Ease::InSine));
    sequence.Join(Engine::Tweens::Scale(*object, flight.startScale, leg).SetEase(Engine::Ease::InSine));
    // The reference is asked again at the end, as the carrier may be gone by then. Destroying it
    // also ends its count in CarriersInFlight.
    sequence.AppendCallback([carrier] {
        if (Engine::SceneObject* done = carrier.Get()) Engine::Destroy(*done);
    });
}

Engine::Routine CurrencyFly::ShowRewardSum(const CurrencyReward& reward, std::string iconAddress) {
    if (Engine::SceneObject* holder = _rewardSumIconContainer.Get()) {
        for (size_t i = 0; i < holder->ChildCount(); ++i) Engine::Destroy(*holder->Child(i));
        const Engine::InstantiateOperation icon = OwnerLoop().PrefabRegistry().InstantiateAsync(iconAddress, holder);
        // The icon is awaited before the sum is switched on, so the two appear together; if the
        // load fails, the sum is shown without it.
        co_await AwaitInstance(icon);
        if (!icon.Succeeded()) Engine::Log::Error("CurrencyFly: the icon \"" + iconAddress + "\" did not load", this);
        PlaceAtOrigin(icon);
    }
    if (UI::UniversalText* text = _rewardSumCountText.Get()) text->SetText(Engine::Format(RewardSumFormat, reward.count));
    if (Engine::SceneObject* sum = _rewardSum.Get()) sum->SetActive(true);
    _rewardFlyEndEvent.Raise();
}

std::string CurrencyFly::IconAddress(const CurrencyReward& reward) const {
    const auto* ledger = Core::ServiceLocator::Get<ICurrencyManager>(true);
    const std::optional<CURRENCY> currency = reward.CurrencyType();
    if (ledger && currency) return ledger->GetCurrencyIconAddress(*currency, false);
    // Without the ledger, or for an id that is no known currency, the address is built from the
    // raw id.
    return ICurrencyManager::IconAddressPrefix + reward.currencyId;
}

Engine::Vector3 CurrencyFly::RewardEndPoint(std::optional<CURRENCY> currency) const {
    const Engine::SceneObject* end = _rewardFlyEndPoint.Get();
    for (const CurrencyFlyEndPoint& custom : _customRewardFlyEndPoints) {
        // The last matching entry with a set end point wins, so a target from AddTarget goes
        // before earlier ones of its currency. With no match the general end point stays.
        if (currency && custom.Currency == *currency && custom.EndPoint) end = custom.EndPoint.Get();
    }
    return end ? UI::RectWorldPosition(*end) : Engine::Vector3::Zero();
}

size_t CurrencyFly::CarriersInFlight() const {
    return static_cast<size_t>(std::ranges::count_if(_carriers, [](const auto& carrier) { return bool(carrier); }));
}

void CurrencyFly::RemoveTargets(CURRENCY currency) {
    // Removes every entry of the currency, those set in the scene included, so its rewards fly to
    // the general end point again.
    std::erase_if(_customRewardFlyEndPoints, [currency](const CurrencyFlyEndPoint& end) { return end.Currency == currency; });
}

void CurrencyFly::AddTarget(CURRENCY currency, Engine::SceneObject& target) {
    _customRewardFlyEndPoints.push_back({currency, &target});
}

void CurrencyFly::EndFlights() {
    // Carriers that have landed already read as null and are skipped.
    for (const Engine::Ref<Engine::SceneObject>& carrier : _carriers) {
        if (Engine::SceneObject* object = carrier.Get()) Engine::Destroy(*object);
    }
    _carriers.clear();
}

}  // namespace Tintora::Economy
