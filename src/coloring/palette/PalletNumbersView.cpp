/*
 * Keeps the list of unfinished colours, feeds it to a virtual list of cells and drives the
 * selection. Init builds the lists from the pattern, sets up the strip and selects a first colour,
 * so InitElement has to supply the controller before it. _palletColorsToUse and _numPallets run in
 * parallel and lose a colour in CompleteColor; _palletColors backs the cells and loses it later in
 * RemoveColorView. SelectColor passes a choice to the controller and then to the cells through the
 * selection event. Code that changes _palletColors must also give the list its new count.
 */
#include "coloring/palette/PalletNumbersView.h"

#include <algorithm>

#include "coloring/palette/PalletNumbersColorView.h"
#include "core/screen/ScreenUtility.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ThemedTemplate.h"
#include "ui/UiBuild.h"

namespace Tintora::Coloring {

int PalletNumbersView::IndexOf(const std::vector<int>& list, int value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void PalletNumbersView::InitElement(const std::any& /*data*/) {
    _gameFieldController = Core::ServiceLocator::Get<IColoringGameFieldController>();
    _vibrationTapticService = Core::ServiceLocator::Get<Presentation::IVibrationService>(true);
    // DoOnPanelShow does nothing until this is set.
    _firstShow = true;
    if (!_loopListView) _loopListView = GameObject().GetComponentInChildren<Engine::UI::VirtualList>(true);
}

// The argument is used as a position in _palletColors, and the result is the colour listed there,
// or -1 outside the list.
int PalletNumbersView::GetSortedColorIndex(int colorIndex) const {
    return colorIndex >= 0 && static_cast<size_t>(colorIndex) < _palletColors.size()
               ? _palletColors[static_cast<size_t>(colorIndex)]
               : -1;
}

int PalletNumbersView::GetItemColorIndex(int index) const {
    return index >= 0 && static_cast<size_t>(index) < _palletColors.size() ? _palletColors[static_cast<size_t>(index)]
                                                                            : -1;
}

void PalletNumbersView::Init(IColoringPattern& pattern) {
    Engine::Log::Info("PalletNumbersView : Init", this);
    _coloringPattern = &pattern;
    ConnectStitchedEvent(true);
    _palletColors.clear();
    _palletColorsToUse.clear();
    _numPallets.clear();
    const std::vector<int>* sorted = GetSortedIndex();
    // Without an order the lists stay empty, and neither the strip nor the selection is set up.
    if (!sorted) return;
    int initialColor = -1;
    for (size_t position = 0; position < sorted->size(); ++position) {
        const int color = (*sorted)[position];
        if (pattern.IsAllSegmentsOfColorColored(color)) continue;
        // The number comes from the place in the full order, so finished colours leave gaps: with
        // the order 4, 2, 7 and colour 2 finished, the colours are 4, 7 and their numbers 1, 3.
        _numPallets.push_back(static_cast<int>(position) + 1);
        _palletColorsToUse.push_back(color);
        _palletColors.push_back(color);
        // The first colour in order that is already begun is selected at the start; if none is,
        // the first unfinished one is.
        if (initialColor < 0 && pattern.GetSegmentsColoredCount(color) > 0) initialColor = color;
    }
    // Loaded before the list is set up, because BindCell hands these digits to the cells.
    _palletIcons = DigitSprites::FromAtlas(OwnerLoop().Atlases(), UI::UiAtlasName, _digitsIconsPath);
    if (Engine::UI::VirtualList* list = _loopListView.Get()) {
        list->Init(static_cast<int>(_palletColors.size()),
                   {[this](Engine::SceneObject& content) -> Engine::SceneObject& { return CreateCell(content); },
                    [this](Engine::SceneObject& view, int index) { BindCell(view, index); }});
    }
    FollowThemedTemplate();
    if (_screenSubscription == 0 && Core::ScreenUtility::Instance()) {
        _screenSubscription = Core::ScreenUtility::SubscribeToScreenChangeEvent([this] { OnScreenSizeChanged(); });
    }
    if (_palletColorsToUse.empty()) return;
    // With no selection, the call below counts as a change and the controller is told the colour,
    // even if the same one was selected before this Init.
    SelectedColorIndex = -1;
    SelectColor(initialColor >= 0 ? initialColor : _palletColorsToUse.front(), true, true, false);
}

// Tries the themed template first, then _loopItemTemplate. With neither it returns a bare child,
// since the list needs an object; BindCell keeps that child hidden because it has no cell view.
Engine::SceneObject& PalletNumbersView::CreateCell(Engine::SceneObject& content) {
    Engine::SceneObject* made = CreateThemedCell(content);
    if (!made && !_loopItemTemplate) {
        Engine::Log::Error("PalletNumbersView: no cell template", this);
        return content.CreateChild(CellNamePrefix);
    }
    Engine::SceneObject& cell = made ? *made : _loopItemTemplate(content);
    if (auto* view = cell.GetComponent<PalletNumbersColorView>()) _pallets.emplace_back(view);
    return cell;
}

// Null sends CreateCell on to the built template. That happens without a themed template, with an
// empty address, or when the prefab cannot be made; the last case is logged.
Engine::SceneObject* PalletNumbersView::CreateThemedCell(Engine::SceneObject& content) {
    auto* themed = GetComponent<UI::IThemedTemplate>();
    if (!themed) return nullptr;
    const std::string address = themed->GetTemplateByCurrentSkin();
    if (address.empty()) return nullptr;
    const Engine::Ref<Engine::SceneObject> cell = OwnerLoop().PrefabRegistry().Instantiate(address, &content);
    if (!cell) Engine::Log::Warning("PalletNumbersView: no cell template at " + address + "; the built cell is used", this);
    return cell.Get();
}

void PalletNumbersView::FollowThemedTemplate() {
    auto* themed = GetComponent<UI::IThemedTemplate>();
    // Init may run again, so a subscription already made is kept rather than doubled.
    if (!themed || _templateSubscription != 0) return;
    _templateSubscription = themed->TemplateChangedEvent().Subscribe([this] { RebuildCells(); });
}

void PalletNumbersView::RebuildCells() {
    Engine::UI::VirtualList* list = _loopListView.Get();
    if (!list) return;
    // A colour whose cell plays its completion would wait for that cell: it leaves now.
    std::erase_if(_palletColors, [this](int color) { return IndexOf(_palletColorsToUse, color) < 0; });
    // The old cells go before the list makes new ones. A completion still running for one of them
    // may reach RemoveColorView later; it finds its colour already gone and does nothing.
    for (const Engine::Ref<PalletNumbersColorView>& cell : _pallets) {
        if (cell) Engine::DestroyImmediate(cell->GameObject());
    }
    _pallets.clear();
    list->Init(static_cast<int>(_palletColors.size()),
               {[this](Engine::SceneObject& content) -> Engine::SceneObject& { return CreateCell(content); },
                [this](Engine::SceneObject& view, int index) { BindCell(view, index); }});
    if (SelectedColorIndex >= 0) {
        MoveToColor(SelectedColorIndex);
        _updateSelectedColorEvent.Raise(SelectedColorIndex);
    }
}

void PalletNumbersView::BindCell(Engine::SceneObject& view, int index) {
    // A position past the colours gives no cell.
    const int color = GetItemColorIndex(index);
    auto* cell = view.GetComponent<PalletNumbersColorView>();
    view.SetActive(color >= 0 && cell);
    if (color < 0 || !cell) return;
    view.SetName(CellNamePrefix + std::to_string(index));
    // The number of the colour itself: a position's colour and number stay together while
    // another colour's cell plays its completion.
    const std::vector<int>* sorted = GetSortedIndex();
    // The number is looked up in the full order, not taken from the strip position: with the order
    // 4, 2, 7 and colour 2 removed, colour 7 sits at index 1 but shows 3. A colour that is not
    // found shows 0.
    const int position = sorted ? IndexOf(*sorted, color) : -1;
    const Engine::Color32 swatch = _coloringPattern ? _coloringPattern->GetColorByIndex(color) : Engine::Color32{};
    cell->Init(color, position + 1, GetColorCompletePercent(color), _palletIcons, swatch, *this);
}

void PalletNumbersView::SelectColor(int colorIndex, bool updateBttns, bool moveToColor, bool isClick) {
    IColoringGameFieldController* controller = _gameFieldController.Get();
    // Choosing the selected colour again is passed on only when the controller has no active
    // colour. A click is reported below in either case.
    if (colorIndex != SelectedColorIndex || !controller || controller->ActiveColorKey() < 0) {
        Engine::Log::Info(Engine::Format("PalletNumbersView : SelectColor : {0}", SelectedColorIndex), this);
        SelectedColorIndex = colorIndex;
        if (controller) controller->SetActiveColorKey(colorIndex);
    }
    if (isClick && controller) controller->ClickColorView(SelectedColorIndex);
    // SelectedColorIndex is already set here, because scrolling can bind cells and their Init
    // reads it. The event comes last, so cells bound by the scroll hear it too.
    if (moveToColor) MoveToColor(colorIndex);
    if (updateBttns) _updateSelectedColorEvent.Raise(SelectedColorIndex);
}

void PalletNumbersView::MoveToColor(int colorIndex) {
    Engine::UI::VirtualList* list = _loopListView.Get();
    const int index = IndexOf(_palletColors, colorIndex);
    if (!list || index < 0) return;
    auto* scroll = list->GameObject().GetComponentInParent<Engine::UI::ScrollRect>(true);
    if (!scroll) return;
    Engine::SceneObject* viewport = scroll->Viewport() ? scroll->Viewport() : &scroll->GameObject();
    const float viewWidth = Engine::UI::RectSize(*viewport).x;
    const float contentWidth = Engine::UI::RectSize(list->GameObject()).x;
    const float range = contentWidth - viewWidth;
    // Content that fits the viewport has nowhere to scroll, and the division by range below would
    // fail at zero.
    if (range <= 0.0f) return;
    // The cell's centre at half the viewport's width, as far as the content can move.
    const float stride = list->ItemSize().x + list->Spacing().x;
    // With items 100 wide, spacing 10, left padding 20, a viewport of 500 and content of 2210,
    // index 5 has its centre at 20 + 550 + 50 = 620. The distance is 620 - 250 = 370 of a range of
    // 1710, about 0.22. Index 0 would give -180 and is clamped to 0.
    const float centre = list->Padding().left + stride * static_cast<float>(index) + list->ItemSize().x * 0.5f;
    const float distance = std::clamp(centre - viewWidth * 0.5f, 0.0f, range);
    scroll->StopMovement();
    scroll->SetHorizontalNormalizedPosition(distance / range);
    // Brings the views in line with the new position at once.
    list->UpdateViews();
}

void PalletNumbersView::CompleteColor(int colorIndex) {
    const int k = IndexOf(_palletColorsToUse, colorIndex);
    // A colour already completed is no longer listed, so a second call ends here.
    if (k < 0) return;
    Engine::Log::Info(Engine::Format("PalletNumbersView : CompleteColor : {0}", colorIndex), this);
    // The strip moves while _palletColors still holds the colour, so that its cell is in view for
    // the completion.
    if (_palletColors.size() > 1 && colorIndex == SelectedColorIndex) MoveToColor(colorIndex);
    _numPallets.erase(_numPallets.begin() + k);
    _palletColorsToUse.erase(_palletColorsToUse.begin() + k);
    IColoringGameFieldController* controller = _gameFieldController.Get();
    if (controller) controller->OnCompleteColor(colorIndex);
    // After the last colour there is nothing left to select, so the controller's active colour is
    // cleared.
    if (_palletColorsToUse.empty()) {
        if (controller) controller->UnSetActiveColor();
        return;
    }
    if (colorIndex != SelectedColorIndex) return;
    // After the erase, k already points at the following colour. From 4, 7, 9, finishing 7 (k = 1)
    // selects 9; finishing 9 (k = 2) is past the end and selects 7. The list is not empty here, so
    // k - 1 cannot drop below 0.
    const size_t next = static_cast<size_t>(k) < _palletColorsToUse.size() ? static_cast<size_t>(k)
                                                                           : static_cast<size_t>(k) - 1;
    SelectColor(_palletColorsToUse[next], true, false, true);
}

void PalletNumbersView::RemoveColorView(int colorIndex) {
    const int index = IndexOf(_palletColors, colorIndex);
    if (index < 0) return;
    _palletColors.erase(_palletColors.begin() + index);
    if (Presentation::IVibrationService* vibration = _vibrationTapticService.Get()) vibration->Light();
    // A removal within the delay restarts it, so colours that leave close together shrink the
    // strip once.
    StopRoutine(_removeDelay);
    _removeDelay = StartRoutine(RemoveAfterDelay());
}

Engine::Routine PalletNumbersView::RemoveAfterDelay() {
    co_await Engine::WaitForGameSeconds{RemoveDelaySeconds};
    if (Engine::UI::VirtualList* list = _loopListView.Get()) {
        // The count is read after the wait and so covers each removal made meanwhile. Refresh then
        // re-binds the cells to their new positions.
        list->SetCount(static_cast<int>(_palletColors.size()));
        list->Refresh();
    }
}

// Gives a share from 0 to 1: 3 of 4 segments is 0.75. Without a pattern it is 0, so nothing is
// taken for finished.
float PalletNumbersView::GetColorCompletePercent(int colorIndex) const {
    if (!_coloringPattern) return 0.0f;
    const int segments = _coloringPattern->GetSegmentsInColorCount(colorIndex);
    // A colour without segments counts as finished.
    if (segments <= 0) return 1.0f;
    return static_cast<float>(_coloringPattern->GetSegmentsColoredCount(colorIndex)) / static_cast<float>(segments);
}

void PalletNumbersView::DoOnPanelShow() {
    // _startAnimPlayed stays set, so a later InitElement, which sets _firstShow again, does not
    // replay the animation.
    if (!_firstShow || _startAnimPlayed) return;
    _firstShow = false;
    _startAnimPlayed = true;
    _showAnimation = StartRoutine(ShowAnimation());
}

Engine::Routine PalletNumbersView::ShowAnimation() {
    _startAnimPlaying = true;
    std::vector<Engine::Ref<Engine::SceneObject>> cells;
    if (Engine::SceneObject* anchor = _contentAnchor.Get()) {
        for (size_t i = 0; i < anchor->ChildCount(); ++i) {
            if (anchor->Child(i)->ActiveSelf()) cells.emplace_back(anchor->Child(i));
        }
        // Child order need not match the order on screen, so the cells are sorted by x to start
        // from left to right.
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
            return Engine::UI::LocalPosition(*a).x < Engine::UI::LocalPosition(*b).x;
        });
    } else {
        for (const Engine::Ref<PalletNumbersColorView>& cell : _pallets) {
            if (cell) cells.emplace_back(&cell->GameObject());
        }
    }
    for (const Engine::Ref<Engine::SceneObject>& cell : cells) {
        // A cell can be destroyed during the waits between starts, so each reference is tested on
        // its turn. Eight cells at 0.05 s take 0.4 s, plus 0.1 s at the end.
        if (!cell) continue;
        if (auto* view = cell->GetComponent<PalletNumbersColorView>(); view && view->_animator) {
            view->_animator->SetTrigger(PalletNumbersColorView::StartTrigger);
        }
        co_await Engine::WaitForGameSeconds{_secondsBetweenCoils};
    }
    co_await Engine::WaitForGameSeconds{ShowAnimationEndSeconds};
    _startAnimPlaying = false;
}

void PalletNumbersView::Hide() {
    if (_startAnimPlaying) {
        StopRoutine(_showAnimation);
        // A stopped routine does not reach its own last line, so the flag is cleared here.
        _startAnimPlaying = false;
    }
    GameFieldUIElement::Hide();
}

void PalletNumbersView::Hide(float animTime, float deltaY, float delay) {
    Engine::SceneObject& object = GameObject();
    // The target is fixed at the call, before the delay: from y = 0 with deltaY 200 the palette
    // ends at -200.
    const float target = object.GetRectTransform().anchoredPosition.y - deltaY;
    Engine::Tweens::Property(
        object, [](const Engine::SceneObject& o) { return o.GetRectTransform().anchoredPosition.y; },
        [](Engine::SceneObject& o, float y) { o.GetRectTransform().anchoredPosition.y = y; }, target, animTime)
        .SetDelay(delay);
}

void PalletNumbersView::OnScreenSizeChanged() {
    Engine::Log::Info("PalletNumbersView : OnScreenSizeChanged", this);
    if (Engine::UI::VirtualList* list = _loopListView.Get()) {
        // The colours have not changed; setting the count and refreshing lays the same cells out
        // for the new size.
        list->SetCount(static_cast<int>(_palletColors.size()));
        list->Refresh();
    }
}

// The theme and screen listeners capture this object, so both are removed before it goes.
// ConnectStitchedEvent(false) answers the true passed in Init.
void PalletNumbersView::OnDestroy() {
    if (auto* themed = GetComponent<UI::IThemedTemplate>(); themed && _templateSubscription != 0) {
        themed->TemplateChangedEvent().Unsubscribe(_templateSubscription);
    }
    _templateSubscription = 0;
    ConnectStitchedEvent(false);
    Core::ScreenUtility::UnsubscribeToScreenChangeEvent(_screenSubscription);
    _screenSubscription = 0;
}

}  // namespace Tintora::Coloring
