/*
 * Draws one day cell from two models that may differ: Init keeps the cell's own day and switches
 * its state objects, while InitReward fills the icons from the day whose rewards are shown.
 * InitReward reads the own model to choose the material, so Init has to run first. CollectReward
 * and RewardIcon then work on what InitReward showed, until ClearRewards hides it.
 */
#include "economy/dailybonus/DailyRewardView.h"

#include "economy/views/RewardIcons.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "ui/text/Translated.h"

namespace Tintora::Economy {
namespace {

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

bool DailyRewardView::Init(const MultiplyCurrencyBonusInfoModel& model) {
    _bonusModel = model;
    UpdateView();
    return !_isSkipDay;
}

void DailyRewardView::UpdateView() {
    if (!_bonusModel) {
        Engine::Log::Warning("DailySingleRewardView UpdateView without model on the " + GameObject().Name(), this);
        return;
    }
    const MultiplyCurrencyBonusInfoModel& model = *_bonusModel;
    SetShown(_today, model.isBonusAvailable);
    SetShown(_fade, model.isBonusGiven && !model.isBonusAvailable);
    // _today and _nextDay are exact opposites, so _nextDay is also on for claimed and skipped
    // days, together with their own markers.
    SetShown(_nextDay, !model.isBonusAvailable);
    _isSkipDay = model.IsSkipDay && !model.isBonusGiven;
    SetShown(_daySkip, _isSkipDay);
    // The day's name is a term key of the config; a plain name without a text shows as it is.
    if (UI::UniversalText* title = _dayTitleText.Get()) title->SetText(UI::TranslatedOrKey(model.currencyRewards.DayName));
}

void DailyRewardView::InitReward(const MultiplyCurrencyBonusInfoModel& model) {
    _currentBonusModel = model;
    // Grey follows the cell's own day, not the model passed in.
    const bool greyed = _bonusModel && _bonusModel->IsLastDay && _bonusModel->IsSkipDay;
    _currentMat = greyed ? _grayMat : nullptr;
    const std::vector<CurrencyReward>& rewards = model.currencyRewards.rewards;
    // The loop runs over the views: with three views and two rewards the third view is hidden, and
    // a reward beyond the last view is not shown.
    for (size_t i = 0; i < _rewardViews.size(); ++i) {
        UI::IconView* view = _rewardViews[i].Get();
        if (!view) continue;
        view->GameObject().SetActive(i < rewards.size());
        if (i >= rewards.size()) continue;
        if (!LoadRewardIcon(*view, rewards[i], _currentMat)) {
            Engine::Log::Error(Engine::Format("DailySingleRewardView Can't load a currency icon! type: {0}",
                                              rewards[i].currencyId),
                               this);
        }
        view->UpdateView(std::to_string(rewards[i].count), _currentMat);
    }
}

void DailyRewardView::ClearRewards() {
    _currentBonusModel.reset();
    for (const Engine::Ref<UI::IconView>& reward : _rewardViews) {
        if (UI::IconView* view = reward.Get()) view->GameObject().SetActive(false);
    }
}

void DailyRewardView::CollectReward() {
    for (const Engine::Ref<UI::IconView>& reward : _rewardViews) {
        const UI::IconView* view = reward.Get();
        // Views that InitReward or ClearRewards switched off are passed over, so only icons on
        // show turn grey.
        if (view && view->_iconParent && view->GameObject().ActiveSelf()) SetRewardIconMaterial(*view->_iconParent, _grayMat);
    }
}

Engine::SceneObject* DailyRewardView::RewardIcon(size_t index) const {
    if (index >= _rewardViews.size() || !_currentBonusModel || index >= _currentBonusModel->currencyRewards.rewards.size()) {
        return nullptr;
    }
    const UI::IconView* view = _rewardViews[index].Get();
    return view ? view->_iconParent ? &view->_iconParent->GameObject() : &view->GameObject() : nullptr;
}

}  // namespace Tintora::Economy
