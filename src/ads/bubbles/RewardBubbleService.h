#pragma once
// RewardBubbleService decides which reward bubble shows when on the screen whose controller set
// it up. After a start delay it runs an endless cycle in game time: show a bubble for its show
// time, hide it, wait the gap, pick the next. It picks first from the first-show queue, then a
// priority bubble on its every k-th show with its chance, else the next bubble of the regular
// sequence; a bubble shows only while an ad of its place is ready. One-time bubbles show once per
// app session, kept across restarts in the preferences. The cycle is a routine of the service's
// object: pausing and resetting stop it, and a new screen starts it again.
//
// The chance draw is injectable (tests); by default it draws from [0.01, 0.99].

#include <functional>
#include <optional>
#include <vector>

#include "ads/bubbles/Bubble.h"
#include "ads/bubbles/RewardAdButtonController.h"
#include "ads/bubbles/RewardBubbleServiceConfig.h"
#include "core/contracts/IAdsManager.h"
#include "core/contracts/IRewardBubbleService.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tintora::Ads {

class RewardBubbleService final : public Core::ServiceWithConfig<RewardBubbleServiceConfig>,
                                  public IRewardBubbleService {
    TINTORA_LOCATOR_CLASS(Tintora::Ads::RewardBubbleService)
    TINTORA_SERVICE_BIND(IRewardBubbleService)
public:
    static constexpr float ChanceDrawMin = 0.01f;
    static constexpr float ChanceDrawMax = 0.99f;
    static constexpr const char* CycleRoutine = "BubbleCycle";

    void Load() override;

    const std::vector<Bubble>& GetRewardBubbles() const { return _activeBubbles; }
    bool GetEnableBubble() const override { return _enableBubble; }
    void PlayCycle() override;
    void PauseCycle() override;
    void InitBubbles(RewardAdButtonController& controller) override;
    void ResetBubbles() override;
    const RewardAdButtonController* CurrentController() const override;

    // The bubble on screen, or none.
    const Bubble* CurrentBubble() const { return _currentBubble ? &*_currentBubble : nullptr; }
    bool CycleIsActive() const { return _cycleIsActive; }
    void SetChanceDraw(std::function<float()> draw) { _chanceDraw = std::move(draw); }

private:
    void SetUpBubbles(RewardAdButtonController& controller);
    void QueueFirstShowBubbles();
    void SortRegularFirst();
    void StartCycle();
    Engine::Routine Cycle();
    // The show time of the bubble it showed, or 0 when it showed none.
    float ShowStep();
    float ShowFirstInQueue();
    std::optional<size_t> PriorityPick();
    std::optional<size_t> SequencePick();
    bool RewardedReady(PLACE place) const;
    float Show(Bubble bubble);
    void LeaveCycle(const Bubble& bubble);
    void HideCurrentBubble();
    float DrawChance() const;

    Engine::Ref<IAdsManager> _adsManager;
    Engine::Ref<RewardAdButtonController> _controller;
    bool _enableBubble = false;
    std::optional<Bubble> _currentBubble;
    int _numBubble = 0;
    bool _bubblesEnabled = false;
    int _currentBubbleIndex = -1;
    bool _cycleIsActive = false;
    std::vector<Bubble> _activeBubbles;
    int _bubbleInCycleCount = 0;
    std::vector<Bubble> _firstShowBubblesList;
    float _bubbleShowDelay = 0.0f;
    std::function<float()> _chanceDraw;
};

}  // namespace Tintora::Ads
