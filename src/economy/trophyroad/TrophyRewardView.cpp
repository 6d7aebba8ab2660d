/*
 * Fills a reward cell's slots with icons and counts and paints them to suit the current look.
 * ShowRewards decides how many slots are in use and ShowLook decides the look; both end in a
 * repaint, so they may come in either order. Icons load asynchronously, and each finished load
 * repaints its own slot.
 */
#include "economy/trophyroad/TrophyRewardView.h"

#include <algorithm>
#include <string>

#include "economy/views/RewardIcons.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Tintora::Economy {
namespace {

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void TrophyRewardView::ShowRewards(const std::vector<CurrencyReward>& rewards) {
    // Keeps one index valid for both lists: 3 rewards over 2 slots give 2, and the third reward is
    // not shown.
    _shown = std::min(rewards.size(), _rewardViews.size());
    // The load callbacks hold this Ref and test it, since an icon may arrive after the view is
    // gone.
    const Engine::Ref<TrophyRewardView> self = this;
    for (size_t i = 0; i < _rewardViews.size(); ++i) {
        UI::IconView* view = _rewardViews[i].Get();
        if (!view) continue;
        view->GameObject().SetActive(i < _shown);
        if (i >= _shown) continue;
        if (view->_countText) view->_countText->SetText(std::to_string(rewards[i].count));
        const std::string address = RewardIconAddress(rewards[i]);
        if (address.empty() || !view->_iconParent) {
            Engine::Log::Error("TrophyRewardView: no icon for the currency " + rewards[i].currencyId, this);
            continue;
        }
        // The icon arrives later: it takes the look the reward has by then.
        view->_iconParent->LoadAsync(address, [self, i] {
            if (TrophyRewardView* cell = self.Get()) cell->PaintReward(i);
        });
    }
    PaintRewards();
}

void TrophyRewardView::ShowLook(Look look) {
    _look = look;
    if (_takeButton) _takeButton->GameObject().SetActive(look == Look::Take);
    SetShown(_readyMark, look == Look::Ready);
    SetShown(_collectedMark, look == Look::Collected);
    SetShown(_lockedMark, look == Look::Locked);
    PaintRewards();
}

void TrophyRewardView::PaintRewards() {
    for (size_t i = 0; i < _shown; ++i) PaintReward(i);
}

void TrophyRewardView::PaintReward(size_t index) {
    // A late icon may belong to a slot that a newer ShowRewards has put out of use; the index test
    // drops it.
    UI::IconView* view = index < _shown ? _rewardViews[index].Get() : nullptr;
    if (!view) return;
    // Looks that are not grey pass null, so each repaint replaces the material set for the look
    // before.
    const std::shared_ptr<Engine::Material> material = IsGrey() ? _grayMat : nullptr;
    if (view->_iconParent) SetRewardIconMaterial(*view->_iconParent, material);
    if (view->_countText) view->_countText->SetMaterial(material);
}

Engine::SceneObject* TrophyRewardView::RewardIcon(size_t index) const {
    if (index >= _shown) return nullptr;
    const UI::IconView* view = _rewardViews[index].Get();
    if (!view) return nullptr;
    // A slot without an icon parent lets the flight start from the slot itself.
    return view->_iconParent ? &view->_iconParent->GameObject() : &view->GameObject();
}

}  // namespace Tintora::Economy
