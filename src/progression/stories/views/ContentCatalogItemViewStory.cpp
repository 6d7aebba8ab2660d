/*
 * Draws one story picture's tile from its saved entry and handles a tap on it. Init stores
 * pointers to the saved picture and story, which the tile does not own, so both must outlive it.
 * RefreshView redraws arrows, frame, progress and colour from them, while ViewBlockBg sets the
 * lock that OnButtonClick later checks.
 */
#include "progression/stories/views/ContentCatalogItemViewStory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "progression/stories/IStoriesFeature.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Progression {
namespace {

constexpr float Whole = 1.0f;
constexpr int PercentScale = 100;

void ShowObject(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

void ContentCatalogItemViewStory::Init(const ContentApp::ContentInfo* itemData, SavePattern& savePattern,
                                       DirectionLine dir, bool isBlock, SaveStory& currentStory, bool isFinishPattern) {
    // These are set before the base Init because RefreshView reads them, and a refresh that ran
    // without a saved picture would stop after the base part.
    _savePattern = &savePattern;
    _currentStory = &currentStory;
    _dir = dir;
    _isFinishPattern = isFinishPattern;
    // A picture the catalogue lacks leaves a gap in the path: the base destroys the tile.
    ContentCatalogItemView::Init(itemData, Section);
    if (!itemData) return;
    ViewBlockBg(isBlock);
}

void ContentCatalogItemViewStory::RefreshView() {
    ContentCatalogItemView::RefreshView();
    // Until Init has given the tile a saved picture there is nothing more to draw, and
    // ShowProgress reads the pointer unchecked.
    if (!_savePattern) return;
    ShowArrows();
    ShowObject(_finishBorder, _isFinishPattern);
    ShowProgress();
    ApplyColour();
}

void ContentCatalogItemViewStory::ShowArrows() const {
    ShowObject(_dirRight, _dir == DirectionLine::Right);
    ShowObject(_dirLeft, _dir == DirectionLine::Left);
    ShowObject(_dirDown, _dir == DirectionLine::Down);
}

void ContentCatalogItemViewStory::ShowProgress() {
    const float progress = _savePattern->Progress;
    ShowObject(_sliderDivider, progress > 0.0f && progress < Whole);
    // Rounded down, so 0.455 shows 45% and 0.999 shows 99%; 100% appears only when the progress is
    // really full.
    const int percent = static_cast<int>(std::floor(progress * PercentScale));
    // The label is rewritten only when the whole percent changes. The field starts at -1, so a
    // first value of 0% is written too.
    if (percent != _lastPercent) {
        if (UI::UniversalText* label = _percentLabel.Get()) label->SetText(std::to_string(percent) + "%");
        _lastPercent = percent;
    }
    if (Engine::SceneObject* fill = _slider.Get()) {
        // The fill's right anchor is the progress itself: 0.25 ends it at a quarter of its
        // parent's width. The clamp keeps it inside the bar.
        fill->GetRectTransform().anchorMax.x = std::clamp(progress, 0.0f, Whole);
    }
}

void ContentCatalogItemViewStory::ApplyColour() const {
    Engine::UI::RawImage* preview = _contentPreview.Get();
    if (!preview || !_savePattern) return;
    // The colour follows completion, not the lock: a picture that is open but unfinished stays
    // grey. A null material takes the grey one off.
    preview->SetMaterial(_savePattern->IsComplete ? nullptr : _greyMat);
}

void ContentCatalogItemViewStory::ViewBlockBg(bool active) {
    _isBlock = active;
    Engine::Animator* animator = _animator.Get();
    if (active) {
        if (animator) {
            animator->SetTrigger(LockTrigger);
        } else {
            ShowObject(_block, true);
        }
    } else {
        // The flag is read before it is cleared, since it picks the trigger below. It is cleared
        // in the saved picture itself, so a second call with the same entry plays the plain
        // unlock.
        const bool firstOpening = _savePattern && _savePattern->IsShowLock;
        if (_savePattern) _savePattern->IsShowLock = false;
        if (animator) {
            animator->SetTrigger(firstOpening ? OpenLockTrigger : UnLockTrigger);
        } else {
            ShowObject(_block, false);
        }
    }
    ApplyColour();
    ShowObject(_blockTransp, true);
    ShowObject(_blockImage, false);
}

void ContentCatalogItemViewStory::OnButtonClick() {
    // A locked tile stops here, before the event is sent or the popup closed.
    if (_isBlock || !_contentInfo || !HasUsableContent()) return;
    auto* stories = Core::ServiceLocator::Get<IStoriesFeature>(true);
    const std::string& id = _contentInfo->ID;
    if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) {
        analytics->CustomEvent(Lobby::ContentClickedEvent, 0,
                               {{Lobby::ItemIdParameter, id},
                                {Lobby::ItemTypeParameter, id},
                                {Lobby::SectionParameter, std::string(Section)},
                                {Lobby::PurchaseTypeParameter, stories ? stories->DefinePurchaseType(id) : "Free"}});
    }
    if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true)) popups->CloseCurrentPopup();
    ContentApp::ContentUnlockerService* unlocker = _contentUnlocker.Get();
    if (!unlocker) return;
    // The stories service is told of the picture before the unlocker opens it; without a stories
    // service the picture still opens, and the event above reports "Free".
    if (stories) stories->StartPattern(id);
    unlocker->DoOpenContent(*_contentInfo, Section, false, _buyContentWithDelay);
}

}  // namespace Tintora::Progression
