#pragma once
// The feed's badge of things to collect: its count is the balance of a currency, stored with the
// other balances, which rises by one when an achievement's tier or a daily quest becomes
// collectable and falls by one when one is collected; the badge shows while the count is above 0.
// The steps of a time without the badge (while a picture is coloured) are not lost: whenever the
// badge is enabled the count is set to what is collectable then.

#include <optional>

#include "core/constants/Constants.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"

namespace Tintora::Economy {
class ICurrencyManager;
}

namespace Tintora::Progression {

class IAchievementsService;
class IQuestsService;

class CounterNewInMyFeed final : public Engine::Component {
public:
    CURRENCY _currentCurrency = CURRENCY::NewInMyFeed;
    // Shown while the count is above 0.
    Engine::Ref<Engine::SceneObject> _badge;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // What the achievements and the daily quests have to collect now.
    static int CollectableNow();

private:
    void CountUpdate(int step, REASON reason);
    void Show(int balance);

    Engine::Ref<Economy::ICurrencyManager> _currencyManager;
    Engine::Ref<IAchievementsService> _achievementsService;
    Engine::Ref<IQuestsService> _questsService;
    Engine::SubscriptionId _balanceSubscription = 0;
    Engine::SubscriptionId _achievementsSubscription = 0;
    Engine::SubscriptionId _questsSubscription = 0;
};

}  // namespace Tintora::Progression
