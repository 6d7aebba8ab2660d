#include "economy/dailybonus/DailyRewardView.h"

#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/text/Format.h"

namespace Tintora::Economy {
namespace {

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) target->SetActive(shown);
}

// The loaded icon's image (on the icon or its first child) takes the material.
void SetIconMaterial(const UI::IconLoader& loader, const std::shared_ptr<Engine::Material>& material) {
    Engine::SceneObject* icon = loader.IconInstance();
    if (!icon) return;
    auto* image = icon->GetComponent<Engine::UI::Image>();
    if (!image && icon->ChildCount() > 0) image = icon->Child(0)->GetComponent<Engine::UI::Image>();
    if (image) image->SetMaterial(material);
}

// Loads the icon; once it is there its image takes the material, when there is one.
void LoadIcon(UI::IconView& view, const std::string& address, std::shared_ptr<Engine::Material> material) {
    UI::IconLoader* loader = view._iconParent.Get();
    if (!loader) return;
    const Engine::Ref<UI::IconLoader> holder = loader;
    loader->LoadAsync(address, [holder, material = std::move(material)] {
        if (const UI::IconLoader* loaded = holder.Get(); loaded && material) SetIconMaterial(*loaded, material);
    });
}

std::string BigIconAddress(const CurrencyReward& reward) {
    const auto* ledger = Core::ServiceLocator::Get<ICurrencyManager>(true);
    const std::optional<CURRENCY> currency = reward.CurrencyType();
    return ledger && currency ? ledger->GetCurrencyIconAddress(*currency, true) : std::string();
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
    SetShown(_nextDay, !model.isBonusAvailable);
    _isSkipDay = model.IsSkipDay && !model.isBonusGiven;
    SetShown(_daySkip, _isSkipDay);
    if (UI::UniversalText* title = _dayTitleText.Get()) title->SetText(model.currencyRewards.DayName);
}

void DailyRewardView::InitReward(const MultiplyCurrencyBonusInfoModel& model) {
    _currentBonusModel = model;
    const bool greyed = _bonusModel && _bonusModel->IsLastDay && _bonusModel->IsSkipDay;
    _currentMat = greyed ? _grayMat : nullptr;
    const std::vector<CurrencyReward>& rewards = model.currencyRewards.rewards;
    for (size_t i = 0; i < _rewardViews.size(); ++i) {
        UI::IconView* view = _rewardViews[i].Get();
        if (!view) continue;
        view->GameObject().SetActive(i < rewards.size());
        if (i >= rewards.size()) continue;
        const std::string address = BigIconAddress(rewards[i]);
        if (address.empty()) {
            Engine::Log::Error(Engine::Format("DailySingleRewardView Can't load a currency icon! type: {0}",
                                              rewards[i].currencyId),
                               this);
        } else {
            LoadIcon(*view, address, _currentMat);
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
        if (view && view->_iconParent && view->GameObject().ActiveSelf()) SetIconMaterial(*view->_iconParent, _grayMat);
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
