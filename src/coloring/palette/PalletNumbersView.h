#pragma once
// PalletNumbersView: the scrolling strip of numbered colour cells under the picture. It lists
// the picture's colours that are not finished, in the order colours are numbered, each with the
// number its segments show; it selects the active colour on the colouring controller, and when a
// colour is finished it moves the selection to a neighbouring colour (the next one, or the one
// before when the last was finished), lets the cell play its completion and then removes it.
//
// A colour leaves in two steps: at once out of the colours to use and their numbers (the
// selection moves on), and after its cell's completion out of the cells' colours (the strip
// shrinks 0.1 s later). The strip is a virtualised list: cells are views bound to positions,
// named "PalletColorView_" + position, and re-bound as the list scrolls or shrinks.
//
// The cells are made from the template that a themed template on the palette's object picks for
// the active theme (by address), else from _loopItemTemplate; when a theme change picks another
// template, every cell is made again from it (a colour playing its completion leaves at once).
//
// Numbers are drawn with the UI atlas's digit sprites (prefix _digitsIconsPath) when it is
// bound, else as text. The picture comes through InitElement (PalletNumbersViewNumbers).

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "coloring/IColoringGameFieldController.h"
#include "coloring/IColoringPattern.h"
#include "coloring/fieldui/GameFieldUIElement.h"
#include "coloring/numbers/DigitSprites.h"
#include "core/contracts/IVibrationService.h"
#include "engine/EventSource.h"
#include "engine/Prefabs.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/VirtualCollection.h"

namespace Tintora::Coloring {

class PalletNumbersColorView;

class PalletNumbersView : public GameFieldUIElement {
public:
    static constexpr const char* CellNamePrefix = "PalletColorView_";
    static constexpr double RemoveDelaySeconds = 0.1;
    static constexpr double ShowAnimationEndSeconds = 0.1;

    // ---- scene values ----
    std::string _digitsIconsPath = DigitSprites::DefaultPrefix;
    // The cell template (an object with a PalletNumbersColorView, sized as the list's items).
    Engine::PrefabBuilder _loopItemTemplate;
    float _secondsBetweenCoils = 0.05f;
    Engine::Ref<Engine::SceneObject> _contentAnchor;
    // The strip; found among the children at InitElement when not set.
    Engine::Ref<Engine::UI::VirtualList> _loopListView;

    int SelectedColorIndex = -1;

    // (colour index, percent) when a colour's progress changed; the colour index of a new selection.
    Engine::EventSource<int, float>& UpdateColorPercentEvent() { return _updateColorPercentEvent; }
    Engine::EventSource<int>& UpdateSelectedColorEvent() { return _updateSelectedColorEvent; }

    void InitElement(const std::any& data) override;
    using GameFieldUIElement::InitElement;
    // Stops a running show animation, then hides as every element does.
    void Hide() override;
    // Moves the palette down by deltaY over animTime seconds after delay seconds.
    void Hide(float animTime, float deltaY, float delay);
    void OnDestroy() override;

    void Init(IColoringPattern& pattern);
    void SelectColor(int colorIndex, bool updateBttns, bool moveToColor, bool isClick);
    void SelectColorByColorIndex(int colorIndex) { SelectColor(colorIndex, true, false, true); }
    void CompleteColor(int colorIndex);
    // Called by a cell at the end of its completion.
    void RemoveColorView(int colorIndex);
    float GetColorCompletePercent(int colorIndex) const;
    int RemainsColorsCount() const { return static_cast<int>(_palletColorsToUse.size()); }
    // On the first call only, plays the show animation.
    void DoOnPanelShow();
    void OnScreenSizeChanged();

    // ---- for the cells, views and tests ----
    IColoringGameFieldController* Controller() const { return _gameFieldController.Get(); }
    const std::vector<int>& PalletColors() const { return _palletColors; }
    const std::vector<int>& PalletColorsToUse() const { return _palletColorsToUse; }
    const std::vector<int>& NumPallets() const { return _numPallets; }
    const std::shared_ptr<const DigitSprites>& DigitIcons() const { return _palletIcons; }
    const std::vector<Engine::Ref<PalletNumbersColorView>>& Pallets() const { return _pallets; }
    bool ShowAnimationPlaying() const { return _startAnimPlaying; }

    virtual void ConnectStitchedEvent(bool /*value*/) {}
    virtual int GetSortedColorIndex(int colorIndex) const;
    virtual int GetItemColorIndex(int index) const;
    // The colour order; none for an empty palette.
    virtual const std::vector<int>* GetSortedIndex() const { return nullptr; }

protected:
    IColoringPattern* _coloringPattern = nullptr;

private:
    void MoveToColor(int colorIndex);
    Engine::SceneObject& CreateCell(Engine::SceneObject& content);
    // The cell made from the themed template's address; null without one or when it fails.
    Engine::SceneObject* CreateThemedCell(Engine::SceneObject& content);
    void FollowThemedTemplate();
    // Makes every cell again from the template picked now.
    void RebuildCells();
    void BindCell(Engine::SceneObject& view, int index);
    Engine::Routine ShowAnimation();
    Engine::Routine RemoveAfterDelay();
    static int IndexOf(const std::vector<int>& list, int value);

    Engine::Ref<IColoringGameFieldController> _gameFieldController;
    Engine::Ref<Presentation::IVibrationService> _vibrationTapticService;
    std::vector<int> _palletColors;
    std::vector<int> _palletColorsToUse;
    std::vector<int> _numPallets;
    std::shared_ptr<const DigitSprites> _palletIcons;
    std::vector<Engine::Ref<PalletNumbersColorView>> _pallets;
    Engine::EventSource<int, float> _updateColorPercentEvent;
    Engine::EventSource<int> _updateSelectedColorEvent;
    Engine::SubscriptionId _screenSubscription = 0;
    Engine::SubscriptionId _templateSubscription = 0;
    Engine::RoutineHandle _showAnimation{};
    Engine::RoutineHandle _removeDelay{};
    bool _firstShow = false;
    bool _startAnimPlayed = false;
    bool _startAnimPlaying = false;
};

}  // namespace Tintora::Coloring
