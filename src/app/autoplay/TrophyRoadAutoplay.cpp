/*
 * Visits the trophy road once, as a chain of phases that Step advances: open the popup, take one
 * reward, linger, send the back key, and wait until no popup shows. While a gesture plays Step
 * only reports it, and while touch is blocked it waits, so a phase acts only when input can get
 * through. The take leaves behind what was tapped, which the Linger phase later checks through
 * TapTook to correct the summary. One frame count limits the whole visit.
 */
#include "app/autoplay/TrophyRoadAutoplay.h"

#include "app/autoplay/ScreenReach.h"
#include "core/contracts/CurrencyReward.h"
#include "core/screen/UITouchBlockerHandler.h"
#include "core/services/ServiceLocator.h"
#include "economy/items/DropTableRewardData.h"
#include "economy/progressrewards/StageRewardContents.h"
#include "economy/steprewards/IProgressRewardsManager.h"
#include "economy/steprewards/StepLadderView.h"
#include "economy/trophyroad/ITrophyRoadRewardsManager.h"
#include "economy/trophyroad/TrophyRoadButton.h"
#include "economy/trophyroad/TrophyRoadPopup.h"
#include "economy/trophyroad/TrophyStepView.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/Popup.h"

namespace Tintora::App {
namespace {

std::string Describe(const std::vector<Economy::CurrencyReward>& rewards) {
    Economy::DropTableRewardData given;
    given.CurrencyRewards = rewards;
    return Economy::DescribeRewards(given);
}

Economy::TrophyRoadPopup* ShownPopup() {
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    auto* popup = popups ? popups->GetCurrentPopup<Economy::TrophyRoadPopup>() : nullptr;
    // A popup on its way out counts as absent, so no phase taps it or sends it the back key.
    return popup && popup->IsShowing() && !popup->IsClosing() ? popup : nullptr;
}

// Builds the summary from the rewards manager's data for the step, not from what was received;
// whether the take worked is settled later by TapTook.
std::string RoadTake(const Economy::TrophyStepView& step, bool isVip) {
    auto* road = Core::ServiceLocator::Get<Economy::ITrophyRoadRewardsManager>(true);
    const Economy::TrophyRewards* rewards = road ? road->getStepRewards(step.StepId()) : nullptr;
    const std::string what = rewards ? Describe(isVip ? rewards->RewardsVip : rewards->Rewards) : std::string("nothing");
    return std::string("took the ") + (isVip ? "VIP" : "common") + " reward of step " + std::to_string(step.StepId()) +
           " (" + what + ")";
}

std::string LadderTake(int stepId) {
    auto* ladder = Core::ServiceLocator::Get<Economy::IProgressRewardsManager>(true);
    const Economy::ProgressRewards* rewards = ladder ? ladder->getStepRewards(stepId) : nullptr;
    return "took the step ladder's reward of step " + std::to_string(stepId) + " (" +
           (rewards ? Describe(rewards->Rewards) : std::string("nothing")) + ")";
}

}  // namespace

// No phase records this ending, so the caller has to stop calling Step once it gets Done.
TrophyRoadAutoplay::Status TrophyRoadAutoplay::GiveUp(const std::string& why) {
    _summary = why;
    Engine::Log::Warning("Autoplay: the trophy road is left: " + why);
    return Status::Done;
}

bool TrophyRoadAutoplay::TapTrophyButton(Engine::Loop& loop) {
    const auto* button = Engine::FindObjectOfType<Economy::TrophyRoadButton>();
    if (!button) return false;
    if (TapShownButton(_input, loop.Ui().Events(), button->GetButton())) {
        Engine::Log::Info("Autoplay: opening the trophy road");
        return true;
    }
    // The header slid away with a grid dragged up: a finger moving down brings the grid's top
    // back, and the header with it.
    if (_framesSinceDrag++ < FramesBetweenDrags) return false;
    _framesSinceDrag = 0;
    const Engine::Screen& screen = loop.Render().GetScreen();
    const float middle = static_cast<float>(screen.Width()) * 0.5f;
    const float height = static_cast<float>(screen.Height());
    // On a screen 1000 wide and 2000 high the finger goes from (500, 1400) to (500, 600).
    _input.Drag({middle, height * DragFrom}, {middle, height * DragTo});
    // A drag is not an opening: false keeps Step in OpenPopup, and the button is tried again once
    // the drag has played.
    return false;
}

bool TrophyRoadAutoplay::TapTakeButton(Engine::Loop& loop) {
    Economy::TrophyRoadPopup* popup = ShownPopup();
    if (!popup) return false;
    const Engine::UI::EventSystem& events = loop.Ui().Events();
    // The track is the outer loop, so the common rewards of all steps are tried before any VIP
    // reward. The first tap that succeeds ends the search.
    for (const bool isVip : {false, true}) {
        for (const Engine::Ref<Economy::TrophyStepView>& step : popup->Steps()) {
            Economy::TrophyRewardView* reward = step ? step->Reward(isVip) : nullptr;
            // TapShownButton doubles as the test for a reward that can be taken: a button that is
            // hidden, disabled or covered is simply passed over.
            if (!reward || !TapShownButton(_input, events, reward->_takeButton.Get())) continue;
            _summary = RoadTake(*step, isVip);
            _tappedReward = reward;
            return true;
        }
    }
    const Economy::StepLadderView* ladder = popup->_ladder.Get();
    if (ladder && TapShownButton(_input, events, ladder->_takeButton.Get())) {
        // Remembered so that TapTook can later ask about this very step.
        _tappedLadderStep = ladder->StepToTake();
        _summary = LadderTake(_tappedLadderStep);
        return true;
    }
    return false;
}

bool TrophyRoadAutoplay::TapTook() const {
    // A road reward is judged by how its view looks, a ladder step by the manager's state. If the
    // reference holds no view, the ladder check decides, and with no ladder step tapped (0) the
    // answer is false.
    if (const Economy::TrophyRewardView* reward = _tappedReward.Get()) {
        return reward->CurrentLook() == Economy::TrophyRewardView::Look::Collected;
    }
    const auto* ladder = Core::ServiceLocator::Get<Economy::IProgressRewardsManager>(true);
    return _tappedLadderStep > 0 && ladder &&
           ladder->getStepState(_tappedLadderStep) == Economy::IProgressRewardsManager::STEP_REWARD_STATE::Collected;
}

TrophyRoadAutoplay::Status TrophyRoadAutoplay::Step(Engine::Loop& loop) {
    // Comes before the frame count, so the time this run's own gestures take does not use up
    // FrameLimit.
    if (_input.Playing()) return Status::Playing;
    // The count is not reset between phases. Past OpenPopup, running out replaces whatever summary
    // the take had left with "not closed".
    if (++_frames > FrameLimit) return GiveUp(_phase == Phase::OpenPopup ? "not opened" : "not closed");
    // Blocked frames count towards FrameLimit but not towards the waits inside a phase.
    if (loop.Ui().Events().TouchBlocked() || Core::UITouchBlockerHandler::TouchLocked()) return Status::Waiting;
    const auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    switch (_phase) {
        case Phase::OpenPopup:
            // Another popup over the lobby has to go first; until then neither the button nor the
            // grid is touched.
            if (popups && popups->IsPopupShowing()) return Status::Waiting;
            if (!TapTrophyButton(loop)) return Status::Waiting;
            _phase = Phase::Take;
            return Status::Playing;
        case Phase::Take:
            // The order matters: _phaseFrames grows only while the popup is shown, and the take is
            // tried on the 30th such frame.
            if (!ShownPopup() || ++_phaseFrames < FramesBeforeTake) return Status::Waiting;
            // Set before the try, since TapTakeButton overwrites it only when it taps something.
            _summary = "nothing to take";
            _phaseFrames = 0;
            // Linger follows even when nothing could be taken, so the popup stays up for the same
            // number of frames either way.
            _phase = Phase::Linger;
            if (!TapTakeButton(loop)) return Status::Waiting;
            Engine::Log::Info("Autoplay: trophy road: tapping the take button: " + _summary);
            return Status::Playing;
        case Phase::Linger:
            if (++_phaseFrames < FramesAfterTake) return Status::Waiting;
            // The check waits until the end of the linger to give the take time to go through.
            // Without a tap, "nothing to take" stands.
            if ((_tappedReward || _tappedLadderStep > 0) && !TapTook()) _summary = "the take button took nothing";
            _phase = Phase::Close;
            return Status::Waiting;
        case Phase::Close:
            if (!ShownPopup()) return Status::Waiting;
            _input.Back();
            _phase = Phase::Closing;
            return Status::Playing;
        // Waits for any popup to go, not just the trophy road's, so one that follows it also
        // delays the end.
        case Phase::Closing: return popups && popups->IsPopupShowing() ? Status::Waiting : Status::Done;
    }
    return Status::Waiting;
}

}  // namespace Tintora::App
