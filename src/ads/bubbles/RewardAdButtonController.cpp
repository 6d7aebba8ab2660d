/*
 * Ties a screen's bubble views to the shared bubble service for as long as the screen is enabled.
 * OnEnable hands the views over and subscribes to the screen's completed pictures; OnDisable
 * undoes both. The _inited flag records that the hand-over took place.
 */
#include "ads/bubbles/RewardAdButtonController.h"

#include "core/contracts/ICurrencyManager.h"
#include "core/contracts/IRewardBubbleService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Tintora::Ads {
namespace {

IRewardBubbleService* Bubbles() { return Core::ServiceLocator::Get<IRewardBubbleService>(true); }

bool UnlimitedBoosters() {
    const auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
    return ledger && ledger->GetCurrency(CURRENCY::UnlimitedBoost) > 0;
}

}  // namespace

RewardBubble* RewardAdButtonController::GetBubbleObject(const std::string& bubblePlace) const {
    // Empty references are skipped, so a destroyed view is never matched.
    for (const Engine::Ref<RewardBubble>& view : _bubbleObjects) {
        if (RewardBubble* bubble = view.Get(); bubble && bubble->GameObject().Name() == bubblePlace) return bubble;
    }
    Engine::Log::Error(MissingViewError + bubblePlace, this);
    return nullptr;
}

void RewardAdButtonController::DisableBubbles() {
    DisableAllBubble();
    if (IRewardBubbleService* bubbles = Bubbles()) bubbles->ResetBubbles();
}

void RewardAdButtonController::DisableAllBubble() {
    for (const Engine::Ref<RewardBubble>& view : _bubbleObjects) {
        if (RewardBubble* bubble = view.Get()) bubble->GameObject().SetActive(false);
    }
}

// Every show of the screen sets its bubbles up again: a screen kept hidden while another is up
// comes back to a cycle of its own.
void RewardAdButtonController::OnEnable() {
    // Hidden before the early return, so no view stays up when the service is missing or boosters
    // are unlimited.
    DisableAllBubble();
    IRewardBubbleService* bubbles = Bubbles();
    if (!bubbles || UnlimitedBoosters()) return;
    bubbles->InitBubbles(*this);
    _inited = true;
    FollowCompletion();
}

void RewardAdButtonController::OnDisable() {
    // Done before the _inited check and harmless without a subscription, as the id is then empty.
    StopFollowingCompletion();
    if (!_inited) return;
    _inited = false;
    IRewardBubbleService* bubbles = Bubbles();
    // If screen B is enabled before screen A is disabled, the service already belongs to B, and a
    // reset by A would end B's cycle.
    if (bubbles && bubbles->CurrentController() == this) bubbles->ResetBubbles();
}

void RewardAdButtonController::FollowCompletion() {
    auto* screen = GameObject().GetComponentInParent<Coloring::IGameFieldScreen>(true);
    if (!screen) return;
    _gameFieldScreen = screen;
    _completedSubscription = screen->OnCompletedPattern().Subscribe([this](Coloring::PatternContent&) { DisableBubbles(); });
}

void RewardAdButtonController::StopFollowingCompletion() {
    if (_completedSubscription) {
        // The screen may be gone first; then there is nothing to unsubscribe from and only the id
        // is dropped.
        if (Coloring::IGameFieldScreen* screen = _gameFieldScreen.Get()) {
            screen->OnCompletedPattern().Unsubscribe(*_completedSubscription);
        }
    }
    _completedSubscription.reset();
    _gameFieldScreen = nullptr;
}

}  // namespace Tintora::Ads
