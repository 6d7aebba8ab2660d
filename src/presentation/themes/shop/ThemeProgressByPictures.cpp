/*
 * Turns the finished-pictures balance into theme unlocks. Start looks for the unlocker on its own
 * object and only then starts the routine, which waits until the ledger is bound and subscribes to
 * its balance changes. A change of ContentCompleted then runs through the steps, and OnDestroy
 * drops the subscription.
 */
#include "presentation/themes/shop/ThemeProgressByPictures.h"

#include "core/constants/Constants.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"
#include "presentation/themes/engine/SkinsManager.h"
#include "presentation/themes/shop/SkinsProgressUnlocker.h"

namespace Tintora::Themes {

void ThemeProgressByPictures::Start() {
    _unlocker = GetComponent<SkinsProgressUnlocker>();
    if (_unlocker) StartRoutine(FollowLedger());
}

Engine::Routine ThemeProgressByPictures::FollowLedger() {
    const auto bound = [this] {
        _ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
        return static_cast<bool>(_ledger);
    };
    co_await Engine::WaitUntil{bound};
    _balanceChanged = _ledger->BalanceChanged().Subscribe([this](CURRENCY currency, int balance) {
        if (currency == CURRENCY::ContentCompleted && _unlocker) TakeReachedSteps(*_unlocker, balance);
    });
}

void ThemeProgressByPictures::TakeReachedSteps(SkinsProgressUnlocker& unlocker, int finishedPictures) {
    for (const SkinsProgressStep& step : unlocker.GetAllSteps()) {
        // A step equal to the count is reached: with 5 finished pictures, steps 3 and 5 go on and
        // step 6 is skipped.
        if (step.StepID > finishedPictures) continue;
        if (!SkinsManager::IsSkinLocked(step.UnlockedSkinName, step.UnlockedGroupID)) continue;
        unlocker.TakeStepReward(step.StepID, false);
    }
}

void ThemeProgressByPictures::Unfollow() {
    // The id stays 0 until the routine has subscribed, so destruction during the wait has nothing
    // to unsubscribe.
    if (Economy::ICurrencyManager* ledger = _ledger.Get(); ledger && _balanceChanged != 0) {
        ledger->BalanceChanged().Unsubscribe(_balanceChanged);
    }
    _balanceChanged = 0;
}

void ThemeProgressByPictures::OnDestroy() { Unfollow(); }

}  // namespace Tintora::Themes
