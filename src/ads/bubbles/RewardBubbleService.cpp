/*
 * Prepares the reward bubbles of one screen and controls the routine that shows them. Load reads
 * the config and its switch; InitBubbles then filters the configured bubbles into _activeBubbles,
 * fills the first-show queue from that list, sorts it and starts the cycle. Pausing and playing
 * stop and restart the routine on the same lists, while ResetBubbles empties them. _currentBubble
 * and _cycleIsActive are the state these calls share.
 */
#include "ads/bubbles/RewardBubbleService.h"

#include <algorithm>

#include "ads/bubbles/BubbleGates.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Tintora::Ads {

void RewardBubbleService::Load() {
    Engine::Log::Info("RewardBubbleService: Load", this);
    LoadServiceConfig();
    // Copied only after LoadServiceConfig, since the config holds the switch; InitBubbles and
    // ResetBubbles do nothing while it is false.
    _enableBubble = Config().EnableBubbleServiceConfig;
    ServiceLoadingComplete();
}

const RewardAdButtonController* RewardBubbleService::CurrentController() const { return _controller.Get(); }

void RewardBubbleService::InitBubbles(RewardAdButtonController& controller) {
    if (!_enableBubble || BubbleGates::DisableByCurrency(Config())) return;
    if (!_adsManager) _adsManager = Core::ServiceLocator::Get<IAdsManager>(true);
    Engine::Log::Info("RewardBubbleService: Setup PLACE", this);
    if (Config().BubblesData.empty()) return;
    // Must come before SetUpBubbles, which leaves out one-time bubbles by their "shown" flags.
    BubbleGates::CheckForNewSession(Config());
    // A cycle of another screen that was not reset ends here, its bubble hidden: one cycle runs
    // at a time.
    StopAllRoutines();
    HideCurrentBubble();
    _controller = controller;
    SetUpBubbles(controller);
    QueueFirstShowBubbles();
    // A first-show queue alone does not start the cycle: at least one active bubble must be
    // UsedInCycle.
    const bool anyInCycle = std::ranges::any_of(_activeBubbles, [](const Bubble& b) { return b.bubbleData.UsedInCycle; });
    if (!anyInCycle) return;
    SortRegularFirst();
    StartCycle();
}

void RewardBubbleService::SetUpBubbles(RewardAdButtonController& controller) {
    _activeBubbles.clear();
    _bubbleInCycleCount = 0;
    for (const BubbleData& data : Config().BubblesData) {
        if (!data.Enabled || BubbleGates::LockByCurrency(data)) continue;
        if (data.OneTimeInSession && BubbleGates::WasShowed(data)) continue;
        // A bubble the screen has no view for is left out, so the entries stored below had a view
        // when they were added.
        RewardBubble* view = controller.GetBubbleObject(data.RewardObject.empty() ? data.RewardName : data.RewardObject);
        if (!view) continue;
        view->UpdateConfig(data);
        _activeBubbles.push_back({view->Place, view, data});
    }
}

void RewardBubbleService::QueueFirstShowBubbles() {
    _firstShowBubblesList.clear();
    for (const std::string& name : Config().FirstShowBubbles) {
        // Searches the filtered list, so a name that is disabled, locked, already shown or unknown
        // is passed over. The queue holds copies, which the later sorting does not disturb.
        const auto found =
            std::ranges::find_if(_activeBubbles, [&name](const Bubble& b) { return b.bubbleData.RewardName == name; });
        if (found != _activeBubbles.end()) _firstShowBubblesList.push_back(*found);
    }
}

// The regular bubbles (in the cycle, no priority) first, then the others, each in config order.
void RewardBubbleService::SortRegularFirst() {
    const auto regular = [](const Bubble& b) { return b.bubbleData.UsedInCycle && b.bubbleData.SequenceOrder == 0; };
    // Orders 0, 2, 0, all in the cycle, become 0, 0, 2 with a count of 2, so the regular bubbles
    // fill indexes 0 to count - 1. With priority bubbles only, the count is 0.
    std::ranges::stable_partition(_activeBubbles, regular);
    _bubbleInCycleCount = static_cast<int>(std::ranges::count_if(_activeBubbles, regular));
}

void RewardBubbleService::StartCycle() {
    _bubblesEnabled = true;
    _cycleIsActive = true;
    // -1 stands before the first regular bubble. PlayCycle does not set it back, so a resumed
    // cycle keeps its place in the sequence.
    _currentBubbleIndex = -1;
    _bubbleShowDelay = Config().StartDelay > 0.0f ? Config().StartDelay : Config().DelayBetweenBubbleCalls;
    StartRoutine(CycleRoutine, Cycle());
}

void RewardBubbleService::PauseCycle() {
    if (!_cycleIsActive) return;
    HideCurrentBubble();
    _cycleIsActive = false;
    StopAllRoutines();
    Engine::Log::Info("RewardBubbleService: Pause Cycle", this);
}

void RewardBubbleService::PlayCycle() {
    // Keeps a second call from starting the routine again while one is active.
    if (_cycleIsActive) return;
    _cycleIsActive = true;
    StartRoutine(CycleRoutine, Cycle());
    Engine::Log::Info("RewardBubbleService: Play Cycle", this);
}

void RewardBubbleService::ResetBubbles() {
    if (!_enableBubble) return;
    _currentBubble.reset();
    _bubblesEnabled = false;
    StopAllRoutines();
    _activeBubbles.clear();
    _firstShowBubblesList.clear();
    _controller = nullptr;
}

void RewardBubbleService::HideCurrentBubble() {
    if (!_currentBubble) return;
    if (RewardBubble* view = _currentBubble->bubbleObject.Get()) view->HideBubble();
    _currentBubble.reset();
}

float RewardBubbleService::DrawChance() const {
    // The default draw ends at 0.99, below the ShowChance of 1 that the config defines as always
    // taken.
    return _chanceDraw ? _chanceDraw() : Engine::Random::Shared().RangeFloat(ChanceDrawMin, ChanceDrawMax);
}

}  // namespace Tintora::Ads
