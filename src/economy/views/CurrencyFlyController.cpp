/*
 * Turns each reward line of an ad place into a chain of three steps joined by callbacks.
 * CurrencyFly works out positions and starts one FlyLine routine per line; FlyLine hands icons to
 * the icon-flight service at intervals; each landing calls back into StartPulse, whose Pulse
 * routine ends by handing one more flight to the service. The component owns only the pulse
 * objects, listed in _pulses so that OnDisable can destroy them in mid-animation.
 */
#include "economy/views/CurrencyFlyController.h"

#include <algorithm>

#include "core/contracts/IAdsManager.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "economy/views/SceneUnits.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectMath.h"
#include "ui/iconsfly/CurrencyFlyIcon.h"
#include "ui/iconsfly/IIconsFlyService.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::Economy {
namespace {

constexpr int SingleIcon = 1;
constexpr int FewIcons = 3;
constexpr int ManyIcons = 7;
constexpr int MaxCountForFewIcons = 5;

Engine::Vector2 Flat(Engine::Vector3 point) { return {point.x, point.y}; }

// Without the service the call does nothing and onFinish is dropped, so no pulse follows.
void FlyOneIcon(const std::string& icon, Engine::Vector2 from, Engine::Vector2 to, Engine::Ref<Engine::SceneObject> rect,
                UI::FlightCallback onFinish) {
    auto* icons = Core::ServiceLocator::Get<UI::IIconsFlyService>(true);
    if (!icons) return;
    icons->FlyIcon(std::make_shared<UI::CurrencyFlyIcon>(icon, from, true, to, std::move(rect), UI::FlightCallback{},
                                                         std::move(onFinish)));
}

}  // namespace

// The bounds are inclusive: 5 gives 3 icons, 6 gives 7. Zero or less gives 0, on which CurrencyFly
// starts no routine for the line.
int CurrencyFlyController::FlightsForCount(int count) {
    if (count <= 0) return 0;
    if (count == 1) return SingleIcon;
    return count <= MaxCountForFewIcons ? FewIcons : ManyIcons;
}

// The start rect only says where the start point lies: the point is a world point already.
void CurrencyFlyController::CurrencyFly(Engine::Vector2 startPoint, Engine::Ref<Engine::SceneObject> /*startRect*/,
                                        Engine::Ref<Engine::SceneObject> centreRect,
                                        Engine::Ref<Engine::SceneObject> targetRect, PLACE rewardPlace) {
    const auto* ads = Core::ServiceLocator::Get<Ads::IAdsManager>(true);
    const auto* ledger = Core::ServiceLocator::Get<ICurrencyManager>(true);
    const Engine::SceneObject* centre = centreRect.Get();
    if (!ads || !ledger || !centre || !IsActiveAndEnabled()) return;
    // Outside a canvas the scene unit is 0, so all offsets collapse and every icon aims at the
    // centre point itself.
    const float unit = _step * SceneUnitInUi(*centre);
    const Engine::Vector2 centrePoint = Flat(UI::RectWorldPosition(*centre));
    const std::vector<CurrencyReward> rewards = ads->GetAdsPlaceRewardCurrency(rewardPlace);
    for (size_t i = 0; i < rewards.size(); ++i) {
        const std::optional<CURRENCY> currency = rewards[i].CurrencyType();
        if (!currency) continue;
        // The index also counts lines skipped for having no currency, so they leave a gap. With a
        // unit of 50 the third line starts 100 right of and above the centre, and its second icon
        // aims at 150.
        const float offset = unit * static_cast<float>(i);
        Line line{ledger->GetCurrencyIconAddress(*currency, true), startPoint, centrePoint + Engine::Vector2{offset, offset},
                  {unit, unit}, FlightsForCount(rewards[i].count), centreRect, targetRect};
        if (line.flights > 0) StartRoutine(FlyLine(std::move(line)));
    }
}

// The line is taken by value because the routine outlives the CurrencyFly call that built it.
Engine::Routine CurrencyFlyController::FlyLine(Line line) {
    // Each landing starts the next pulse of the line.
    const auto arrivals = std::make_shared<int>(0);
    // The callbacks are held by the service and may run after this routine has ended or the
    // controller is gone; hence the shared counter and the checked reference.
    const Engine::Ref<CurrencyFlyController> self(*this);
    for (int k = 0; k < line.flights; ++k) {
        // The first icon leaves at once, so 7 icons need 6 waits, 1.8 s in all.
        if (k > 0) co_await Engine::WaitForGameSeconds{FlightInterval};
        const Engine::Vector2 aim = line.centre + line.step * static_cast<float>(k);
        FlyOneIcon(line.icon, line.start, aim, line.centreRect, [self, line, arrivals] {
            // The number follows the order of landing, not of launch, and goes up even when
            // StartPulse declines.
            if (CurrencyFlyController* controller = self.Get()) controller->StartPulse(line, (*arrivals)++);
        });
    }
}

void CurrencyFlyController::StartPulse(const Line& line, int arrival) {
    // The component may have been disabled during the flight; that icon then ends at the centre,
    // with neither pulse nor onward flight.
    if (IsActiveAndEnabled()) StartRoutine(Pulse(line, arrival));
}

Engine::Routine CurrencyFlyController::Pulse(Line line, int arrival) {
    Engine::SceneObject* centre = line.centreRect.Get();
    if (!centre) co_return;
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    const Engine::Ref<Engine::SceneObject> pulse = prefabs.Instantiate(_currencyFlyTemplate, centre);
    if (!pulse) co_return;
    // Finished pulses don't remove their own entries, so dead ones are dropped here before the
    // list grows.
    std::erase_if(_pulses, [](const Engine::Ref<Engine::SceneObject>& gone) { return !gone; });
    _pulses.push_back(pulse);
    Engine::Vector2 local;
    if (!Engine::UI::ScreenPointToLocalPoint(*centre, line.centre, local)) local = {0.0f, 0.0f};
    const float shift = PulseOffset * static_cast<float>(arrival);
    // Pulses stand around the shared centre of the line, not at their icon's own aim: the third
    // arrival, number 2, is shifted by 100 both ways.
    UI::SetRectLocalPosition(*pulse.Get(), local + Engine::Vector2{shift, shift});
    pulse->GetTransform().scale = Engine::Vector3::One();

    const Engine::InstantiateOperation loading = prefabs.InstantiateAsync(line.icon, pulse.Get());
    const auto loaded = [&loading] { return loading.IsDone(); };
    co_await Engine::WaitUntil(loaded);
    // A failed load leaves the reference empty: both scaling loops are skipped, but the waits and
    // the onward flight still take place.
    const Engine::Ref<Engine::SceneObject> icon = loading.Succeeded() ? loading.Result() : Engine::Ref<Engine::SceneObject>();
    if (Engine::SceneObject* shown = icon.Get()) shown->GetRectTransform().anchoredPosition = {0.0f, 0.0f};
    co_await Engine::WaitForGameSeconds{PulseStartDelay};
    // About 100 steps of 0.01. The icon is checked again on each pass because it can be destroyed
    // during a wait.
    for (float scale = 1.0f; icon && scale < PulseMaxScale; scale += PulseScaleStep) {
        icon->GetTransform().scale = Engine::Vector3{scale, scale, 1.0f};
        co_await Engine::WaitForGameSeconds{PulseStepSeconds};
    }
    // The loop stops short of the maximum and its float steps add up inexactly, so the full size
    // is set outright.
    if (icon) icon->GetTransform().scale = Engine::Vector3{PulseMaxScale, PulseMaxScale, 1.0f};
    co_await Engine::WaitForGameSeconds{PulseHoldSeconds};
    for (float scale = PulseMaxScale; icon && scale > 1.0f; scale -= PulseScaleStep) {
        icon->GetTransform().scale = Engine::Vector3{scale, scale, 1.0f};
        co_await Engine::WaitForGameSeconds{PulseStepSeconds};
    }
    if (Engine::SceneObject* done = pulse.Get()) Engine::Destroy(*done);
    // The target's position is read only now, so a target that moved during the pulse is still
    // met.
    const Engine::SceneObject* target = line.targetRect.Get();
    if (target) FlyOneIcon(line.icon, line.centre, Flat(UI::RectWorldPosition(*target)), line.targetRect, {});
}

size_t CurrencyFlyController::PulsesShown() const {
    return static_cast<size_t>(std::ranges::count_if(_pulses, [](const auto& pulse) { return bool(pulse); }));
}

void CurrencyFlyController::OnDisable() {
    for (const Engine::Ref<Engine::SceneObject>& pulse : _pulses) {
        if (Engine::SceneObject* object = pulse.Get()) Engine::Destroy(*object);
    }
    _pulses.clear();
}

}  // namespace Tintora::Economy
