// The reward bubbles' cycle: the waits, the pick of the next bubble and its show.

#include <algorithm>

#include "ads/bubbles/BubbleGates.h"
#include "ads/bubbles/RewardBubbleService.h"

namespace Tintora::Ads {

Engine::Routine RewardBubbleService::Cycle() {
    while (_bubblesEnabled) {
        co_await Engine::WaitForGameSeconds{_bubbleShowDelay};
        const float showTime = ShowStep();
        co_await Engine::WaitForGameSeconds{showTime};
        _bubbleShowDelay = Config().DelayBetweenBubbleCalls;
        HideCurrentBubble();
    }
}

float RewardBubbleService::ShowStep() {
    if (!_firstShowBubblesList.empty()) return ShowFirstInQueue();
    std::optional<size_t> candidate = PriorityPick();
    if (!candidate) candidate = SequencePick();
    if (!candidate || !RewardedReady(_activeBubbles[*candidate].bubblePlace)) return 0.0f;
    return Show(_activeBubbles[*candidate]);
}

// The head waits until it is ready, holding back every other bubble; once taken it leaves the
// queue whether or not an ad is there to show it.
float RewardBubbleService::ShowFirstInQueue() {
    const Bubble head = _firstShowBubblesList.front();
    if (!head.IsReadyToShow()) return 0.0f;
    _numBubble = -1;
    _firstShowBubblesList.erase(_firstShowBubblesList.begin());
    if (!RewardedReady(head.bubblePlace)) return 0.0f;
    return Show(head);
}

// The first priority bubble whose turn the show count is decides alone, by its chance.
std::optional<size_t> RewardBubbleService::PriorityPick() {
    const int turn = _numBubble + 1;
    for (size_t i = 0; i < _activeBubbles.size(); ++i) {
        const BubbleData& data = _activeBubbles[i].bubbleData;
        const int every = data.SequenceOrder;
        if (every == 0 || turn < every || turn % every != 0) continue;
        if (data.ShowChance >= 1.0f || DrawChance() < data.ShowChance) return i;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<size_t> RewardBubbleService::SequencePick() {
    const int count = _bubbleInCycleCount;
    if (count == 0) return std::nullopt;
    const int next = _currentBubbleIndex + 1;
    int i = next >= 0 && next < count ? next : 0;
    const Bubble& first = _activeBubbles[static_cast<size_t>(i)];
    if (first.IsReadyToShow()) {
        _currentBubbleIndex = i;
        return static_cast<size_t>(i);
    }
    if (!first.bubbleData.SkipIfNotReady) return std::nullopt;
    _currentBubbleIndex = i;
    for (int tried = 1; tried < count; ++tried) {
        i = (i + 1) % count;
        const Bubble& bubble = _activeBubbles[static_cast<size_t>(i)];
        if (bubble.IsReadyToShow()) {
            _currentBubbleIndex = i;
            return static_cast<size_t>(i);
        }
        if (!bubble.bubbleData.SkipIfNotReady) {
            _currentBubbleIndex = i;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool RewardBubbleService::RewardedReady(PLACE place) const {
    const IAdsManager* ads = _adsManager.Get();
    return ads && ads->IsAnyRewardedReady(place);
}

// A one-time bubble is marked shown and, when it takes part in the cycle, leaves it; one of the
// regular sequence at or before the last pick steps the pick back, so the bubble that followed
// it comes next. Only a bubble of the regular sequence shortens it.
void RewardBubbleService::LeaveCycle(const Bubble& bubble) {
    const auto found = std::ranges::find_if(_activeBubbles, [&bubble](const Bubble& b) {
        return b.bubbleObject == bubble.bubbleObject && b.bubbleData.RewardName == bubble.bubbleData.RewardName;
    });
    if (found == _activeBubbles.end()) return;
    const int position = static_cast<int>(found - _activeBubbles.begin());
    _activeBubbles.erase(found);
    if (position >= _bubbleInCycleCount) return;
    --_bubbleInCycleCount;
    if (position <= _currentBubbleIndex) {
        _currentBubbleIndex = _currentBubbleIndex == 0 ? _bubbleInCycleCount - 1 : _currentBubbleIndex - 1;
    }
}

float RewardBubbleService::Show(Bubble bubble) {
    if (bubble.bubbleData.OneTimeInSession) {
        BubbleGates::MarkShowed(bubble.bubbleData);
        if (bubble.bubbleData.UsedInCycle) LeaveCycle(bubble);
    }
    ++_numBubble;
    _currentBubble = bubble;
    if (RewardBubble* view = bubble.bubbleObject.Get()) view->ShowBubble();
    return bubble.bubbleData.BubbleShowTime;
}

}  // namespace Tintora::Ads
