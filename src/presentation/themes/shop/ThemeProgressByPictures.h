#pragma once
// The progress that reaches the theme steps: the number of finished pictures (the ledger's
// ContentCompleted balance). Whenever that balance changes, every step whose number it has
// reached and whose theme is still locked is taken (the theme unlocked, not put on), so a step
// is granted once; a step the count passed while no theme was listed is granted at the next
// finished picture. It stands beside the SkinsProgressUnlocker whose steps it takes, and waits
// for the ledger when that is not bound yet.

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tintora::Economy {
class ICurrencyManager;
}

namespace Tintora::Themes {

class SkinsProgressUnlocker;

class ThemeProgressByPictures final : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

    // Takes every step whose number finishedPictures has reached and whose theme is locked.
    static void TakeReachedSteps(SkinsProgressUnlocker& unlocker, int finishedPictures);

private:
    Engine::Routine FollowLedger();
    void Unfollow();

    Engine::Ref<SkinsProgressUnlocker> _unlocker;
    Engine::Ref<Economy::ICurrencyManager> _ledger;
    Engine::SubscriptionId _balanceChanged = 0;
};

}  // namespace Tintora::Themes
