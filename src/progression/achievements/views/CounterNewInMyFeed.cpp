/*
 * Shows or hides a feed badge from a currency balance that stands for the number of things to
 * collect. Awake subscribes to the balance and to the steps of the achievements and quests
 * services; a step goes into the balance through CountUpdate, and the balance event then reaches
 * Show. OnEnable recounts through CollectableNow and corrects a balance that differs. A
 * subscription ID of 0 means not subscribed.
 */
#include "progression/achievements/views/CounterNewInMyFeed.h"

#include <algorithm>

#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"
#include "progression/achievements/IAchievementsService.h"
#include "progression/quests/IQuestsService.h"

namespace Tintora::Progression {

void CounterNewInMyFeed::Awake() {
    _currencyManager = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
    _achievementsService = Core::ServiceLocator::Get<IAchievementsService>(true);
    _questsService = Core::ServiceLocator::Get<IQuestsService>(true);
    if (Economy::ICurrencyManager* ledger = _currencyManager.Get()) {
        _balanceSubscription = ledger->BalanceChanged().Subscribe([this](CURRENCY currency, int balance) {
            // The event carries the currency it is about; without this test another balance would
            // switch the badge.
            if (currency == _currentCurrency) Show(balance);
        });
    }
    if (IAchievementsService* achievements = _achievementsService.Get()) {
        _achievementsSubscription = achievements->OnCollectAchievement().Subscribe([this](int step, REASON reason) {
            CountUpdate(step, reason);
        });
    }
    if (IQuestsService* quests = _questsService.Get()) {
        _questsSubscription = quests->OnCollectQuest().Subscribe([this](int step, REASON reason) { CountUpdate(step, reason); });
    }
}

int CounterNewInMyFeed::CollectableNow() {
    int collectable = 0;
    const auto* achievements = Core::ServiceLocator::Get<IAchievementsService>(true);
    if (achievements && achievements->EnableService()) collectable += achievements->GetCountCollectable();
    const auto* quests = Core::ServiceLocator::Get<IQuestsService>(true);
    // Once GetIsTakenQuestAll is true the daily list adds nothing. Otherwise a quest counts while
    // it is complete and not taken: of four quests, three complete and one of those taken gives 2.
    if (quests && quests->EnableService() && !quests->GetIsTakenQuestAll()) {
        const std::vector<SaveQuests>& daily = quests->GetSaveDailyQuests().DailyQuests;
        collectable += static_cast<int>(std::ranges::count_if(daily, [](const SaveQuests& quest) {
            return quest.IsComplete() && !quest.IsTakenQuest;
        }));
    }
    return collectable;
}

void CounterNewInMyFeed::OnEnable() {
    Economy::ICurrencyManager* ledger = _currencyManager.Get();
    if (!ledger) {
        Show(0);
        return;
    }
    const int balance = ledger->GetCurrency(_currentCurrency);
    const int collectable = CollectableNow();
    // Steps missed while the badge did not exist are made up, as one change.
    if (balance != collectable) {
        // Sets the count outright instead of adding steps: a balance of 2 with 5 collectable
        // becomes 5.
        ledger->SetCurrencyBalance(_currentCurrency, collectable, REASON::Achievements, "Achievements", PLACE::Project);
    }
    Show(ledger->GetCurrency(_currentCurrency));
}

void CounterNewInMyFeed::CountUpdate(int step, REASON reason) {
    if (Economy::ICurrencyManager* ledger = _currencyManager.Get()) {
        // The badge is not touched here; the balance subscription made in Awake is what calls
        // Show.
        ledger->AddCurrency(_currentCurrency, step, reason, EnumToString(reason), PLACE::Project);
    }
}

void CounterNewInMyFeed::Show(int balance) {
    if (Engine::SceneObject* badge = _badge.Get()) badge->SetActive(balance > 0);
}

void CounterNewInMyFeed::OnDestroy() {
    // The callbacks capture this, so they must be gone before the component is. Each service is
    // checked again because it may have been destroyed first.
    if (Economy::ICurrencyManager* ledger = _currencyManager.Get(); ledger && _balanceSubscription != 0) {
        ledger->BalanceChanged().Unsubscribe(_balanceSubscription);
    }
    if (IAchievementsService* achievements = _achievementsService.Get(); achievements && _achievementsSubscription != 0) {
        achievements->OnCollectAchievement().Unsubscribe(_achievementsSubscription);
    }
    if (IQuestsService* quests = _questsService.Get(); quests && _questsSubscription != 0) {
        quests->OnCollectQuest().Unsubscribe(_questsSubscription);
    }
    _balanceSubscription = _achievementsSubscription = _questsSubscription = 0;
}

}  // namespace Tintora::Progression
