#pragma once
// The take button of a timed bonus: the count-down (hh:mm:ss, a part of a second counted as a
// whole one) while the bonus is locked, the
// collect state once it is ready, and the amount with the translated currency name. A click
// takes the bonus, its icons flying from the button to the counter.

#include <optional>
#include <string>

#include "core/constants/Constants.h"
#include "economy/timedbonus/HourlyBonusManagerConfig.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/time/TimeSpan.h"
#include "ui/ButtonClickListener.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {

class IHourlyBonusManager;

class HourlyBonusTakeButton : public UI::ButtonClickListener {
public:
    static constexpr const char* DefaultCode = "180m";
    static constexpr const char* TimerFormat = "hh\\:mm\\:ss";

    // Scene settings.
    std::string HourlyBonusCode = DefaultCode;
    PLACE placement = PLACE::Loading;
    Engine::Ref<Engine::SceneObject> TimerObject;
    Engine::Ref<Engine::SceneObject> CollectObject;
    Engine::Ref<UI::UniversalText> Timer;
    Engine::Ref<UI::UniversalText> BonusValue;
    Engine::Ref<UI::UniversalText> BonusValueOnly;
    // Raised after a take of this button's code.
    Engine::EventSource<> BonusTaken;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick() override;

private:
    void ShowTime(Engine::TimeSpan left);
    void Unsubscribe();

    IHourlyBonusManager* _hourlyBonusManager = nullptr;
    std::optional<HourlyBonus> _config;
    std::string _bakedCurrencyLocalised;
    Engine::SubscriptionId _readySubscription = 0;
    Engine::SubscriptionId _takenSubscription = 0;
    Engine::SubscriptionId _timerSubscription = 0;
};

}  // namespace Tintora::Economy
