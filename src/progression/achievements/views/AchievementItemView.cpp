/*
 * Fills one achievement card from a tier and keeps its look in step with that tier. Init binds the
 * tier and wires the press, and RunCollect repeats the refresh steps after a press. The card holds
 * a raw pointer to the tier, so the tier must outlive the binding. The tier's collected flag
 * decides whether the collect button or the collected mark shows, whether the gift shows, and the
 * icons' material.
 */
#include "progression/achievements/views/AchievementItemView.h"

#include "economy/views/RewardIcons.h"
#include "engine/SceneObject.h"

namespace Tintora::Progression {
namespace {

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* live = object.Get()) live->SetActive(shown);
}

void SetText(const Engine::Ref<UI::UniversalText>& text, const std::string& value) {
    if (UI::UniversalText* live = text.Get()) live->SetText(value);
}

}  // namespace

void AchievementItemView::Init(AchievementItem& item, const std::string& nameText, const std::string& descriptionText,
                               const std::string& pathIcon, const std::string& pathIconFrame, CollectAction onCollect) {
    _currentItem = &item;
    GameObject().SetActive(true);
    SetText(_nameText, nameText);
    SetText(_descriptionText, descriptionText);
    _pathIcon = pathIcon;
    _pathIconFrame = pathIconFrame;
    _onCollect = std::move(onCollect);
    ApplyCollectedState();
    // A card can be bound many times, so the listener is added once; a second one would run the
    // collect twice per press. It captures this, and OnDestroy takes it off again.
    if (Engine::UI::Button* button = _collectBtn.Get(); button && _collectListener == 0) {
        // The press collects the tier the card shows at the time of the press.
        _collectListener = button->OnClick().AddListener([this] { RunCollect(); });
    }
    if (Engine::UI::Button* seeAll = _seeAllBtn.Get()) seeAll->GameObject().SetActive(true);
    LoadImages();
    UpdateItemView(item);
}

void AchievementItemView::UpdateItemView(AchievementItem& item) {
    // Progress is cut to the target in the tier itself, not just on screen: 12 of 10 becomes 10
    // and reads 10/10. Below, a target of 0 gives a full bar and avoids the division.
    if (item.NumCompleted > item.Count) item.NumCompleted = item.Count;
    SetText(_countCompleteText, std::to_string(item.NumCompleted) + "/" + std::to_string(item.Count));
    if (Engine::UI::Slider* slider = _slider.Get()) {
        slider->SetValueWithoutNotify(item.Count > 0 ? static_cast<float>(item.NumCompleted) / static_cast<float>(item.Count)
                                                     : 1.0f);
    }
    const bool ready = item.IsFinished() && !item.IsCollect;
    if (Engine::UI::Button* button = _collectBtn.Get(); button && _btnCollectNormal && _btnCollectDisable) {
        button->SetInteractable(ready);
        // Despite its name, _btnCollectDisable is the look shown while the tier can be collected.
        SetShown(_btnCollectDisable, ready);
        SetShown(_btnCollectNormal, !ready);
    }
    SetShown(_gift, !item.IsCollect);
}

void AchievementItemView::ApplyCollectedState() {
    Engine::UI::Button* button = _collectBtn.Get();
    if (!_currentItem || !_collectObj || !button) return;
    _collectObj->SetActive(_currentItem->IsCollect);
    button->GameObject().SetActive(!_currentItem->IsCollect);
}

void AchievementItemView::LoadImages() {
    const Engine::Ref<AchievementItemView> self(*this);
    for (const Engine::Ref<UI::IconLoader>& ref : {_iconLoader, _iconFrameLoader}) {
        UI::IconLoader* loader = ref.Get();
        if (!loader) continue;
        const std::string& address = loader == _iconLoader.Get() ? _pathIcon : _pathIconFrame;
        // A card bound again to the same icons keeps them and only changes their look.
        if (loader->IconAddress() == address && loader->IconInstance() && !loader->IsLoading()) {
            ShowMaterial(*loader);
            continue;
        }
        // The load may end after the card or the loader is gone, so the callback holds refs and
        // checks both. The material is chosen then, from the tier's state at that moment.
        loader->LoadAsync(address, [self, ref] {
            const UI::IconLoader* loaded = ref.Get();
            if (const AchievementItemView* view = self.Get(); view && loaded) view->ShowMaterial(*loaded);
        });
    }
}

void AchievementItemView::ShowMaterial(const UI::IconLoader& loader) const {
    const bool collected = _currentItem && _currentItem->IsCollect;
    Economy::SetRewardIconMaterial(loader, collected ? nullptr : _grayMat);
}

// The action may change the tier's IsCollect, so the refresh has to come after it.
void AchievementItemView::RunCollect() {
    if (_onCollect) _onCollect(*this);
    ApplyCollectedState();
    if (_currentItem) UpdateItemView(*_currentItem);
    LoadImages();
}

void AchievementItemView::OnDestroy() {
    if (Engine::UI::Button* button = _collectBtn.Get(); button && _collectListener != 0) {
        button->OnClick().RemoveListener(_collectListener);
    }
    _collectListener = 0;
}

}  // namespace Tintora::Progression
