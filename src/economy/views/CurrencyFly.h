#pragma once
// The reward flight of a screen: icons of a reward's currency burst from a start point, gather
// around a target point at twice their size, wait there, and fly on to the end point of their
// currency, where the reward's sum ("+N") shows. It only shows the reward; granting it is the
// caller's ledger call. The flight runs in real time, so it goes on while a popup holds game
// time at 0.
//
// Enabled, the component is bound in the service locator under its own class (the one enabled
// last wins); disabled, it unbinds itself when it is the bound one, and the icons it has in the
// air are gone with it. End points: the default one, or the last custom end point set for the
// reward's currency (booster buttons set theirs, ICurrencyFlyTargets).

#include <optional>
#include <string>
#include <vector>

#include "coloring/boosters/BoosterButtonParts.h"
#include "core/constants/Constants.h"
#include "core/contracts/CurrencyReward.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/text/UniversalText.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Economy {

class CurrencyFly final : public Engine::Component, public Core::LocatorMarks, public Booster::ICurrencyFlyTargets {
    TINTORA_LOCATOR_CLASS(Tintora::Economy::CurrencyFly)
public:
    struct CurrencyFlyEndPoint {
        CURRENCY Currency{};
        Engine::Ref<Engine::SceneObject> EndPoint;
    };

    static constexpr int MaxRewardIcons = 32;
    static constexpr float GatherScale = 2.0f;
    // The spread around the target grows with the square root of the icons, in scene units of
    // (orthographic size / SpreadDivisor) for each.
    static constexpr float SpreadDivisor = 7.0f;
    static constexpr const char* RewardSumFormat = "+{0}";

    // ---- scene settings ----
    // The address of the carrier of one icon, made under the container.
    std::string _currencyFlyTemplate;
    Engine::Ref<Engine::SceneObject> _currencyFlyContainer;
    Engine::Ref<Engine::SceneObject> _rewardFlyEndPoint;
    std::vector<CurrencyFlyEndPoint> _customRewardFlyEndPoints;
    // Shown when a flight ends; hidden only at this component's start.
    Engine::Ref<Engine::SceneObject> _rewardSum;
    Engine::Ref<Engine::SceneObject> _rewardSumIconContainer;
    Engine::Ref<UI::UniversalText> _rewardSumCountText;

    // The scene's hooks: icons appear; the last icon has left the start; the sum shows.
    Engine::EventSource<>& RewardFlyStartEvent() { return _rewardFlyStartEvent; }
    Engine::EventSource<>& RewardFlyAwayEvent() { return _rewardFlyAwayEvent; }
    Engine::EventSource<>& RewardFlyEndEvent() { return _rewardFlyEndEvent; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // World positions; flyTime in real seconds. Nothing while the component is not enabled.
    void FlyReward(const CurrencyReward& reward, Engine::Vector3 startPosition, Engine::Vector3 startScale,
                   Engine::Vector3 targetPosition, float flyTime);
    // Where the icons of the currency end: the last custom end point of the currency, else the
    // default one (the origin without any).
    Engine::Vector3 RewardEndPoint(std::optional<CURRENCY> currency) const;
    // The carriers in the air now.
    size_t CarriersInFlight() const;

    void RemoveTargets(CURRENCY currency) override;
    void AddTarget(CURRENCY currency, Engine::SceneObject& target) override;

private:
    struct Flight {
        CurrencyReward reward;
        Engine::Vector3 start;
        Engine::Vector3 startScale;
        Engine::Vector3 target;
        float flyTime = 0.0f;
    };

    Engine::Routine RewardFlight(Flight flight);
    Engine::Routine LaunchIcon(const Flight& flight, const std::string& iconAddress, Engine::Vector3 end, double third,
                               double delay, float spread);
    Engine::Routine ShowRewardSum(const CurrencyReward& reward, std::string iconAddress);
    std::string IconAddress(const CurrencyReward& reward) const;
    void EndFlights();

    Engine::EventSource<> _rewardFlyStartEvent;
    Engine::EventSource<> _rewardFlyAwayEvent;
    Engine::EventSource<> _rewardFlyEndEvent;
    std::vector<Engine::Ref<Engine::SceneObject>> _carriers;
};

}  // namespace Tintora::Economy
