#pragma once
// PalletNumbersColorView: one cell of the palette strip. It shows its colour's swatch, its
// number (digit sprites when there are, else text, in the digit colour that stands out more
// against the swatch), the colour's progress and whether it is the selected colour; a click selects it. When
// its colour is finished it plays the completion (the completion effect when there is one, else
// a punch of the swatch, the completed mark and a shrink) and asks the palette to remove it.
//
// The strip re-binds a cell to another colour as it scrolls or shrinks; each Init binds it
// anew. A completion already under way goes on for the colour it began with.

#include <memory>

#include "coloring/IColoringGameFieldController.h"
#include "coloring/numbers/DigitSprites.h"
#include "coloring/palette/DigitsImage.h"
#include "engine/Color.h"
#include "engine/Prefabs.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "ui/ButtonClickListener.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Coloring {

class PalletNumbersView;

class PalletNumbersColorView : public UI::ButtonClickListener {
public:
    static constexpr const char* SelectedParameter = "Selected";
    static constexpr const char* StartTrigger = "Start";
    static constexpr const char* CompleteSuffix = "_Complete";

    // ---- scene values ----
    Engine::Ref<Engine::UI::Image> _imageComponent;
    Engine::Ref<Engine::SceneObject> _itemBody;
    float _completedAnimationSpeed = 1.0f;
    Engine::Ref<DigitsImage> _colorIndexIcon;
    Engine::Color _colorIndexTextDark{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color _colorIndexTextLight{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::UI::Image> _progressBar;
    Engine::Ref<Engine::UI::Image> _progressBarImage;
    Engine::Ref<Engine::UI::Image> _progressCompleted;
    Engine::Ref<Engine::Animator> _animator;
    // The completion effect, made over the strip (an object with a PalletNumberItemViewCompleteAnimation).
    Engine::PrefabBuilder _completeAnimationObject;
    Engine::Ref<UI::UniversalText> _textNum;
    Engine::Ref<Engine::SceneObject> _protectIcon;
    Engine::Color _progressStartColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _progressHideColor{1.0f, 1.0f, 1.0f, 0.0f};

    virtual void Init(int colorIndex, int sortedColorIndex, float percent,
                      std::shared_ptr<const DigitSprites> colorDigitSprite, Engine::Color32 color,
                      PalletNumbersView& palletView);
    virtual void OnColorSelected(int selectedColorIndex);
    // Starts the completion (a routine of the palette, which outlives the cell's re-binding).
    virtual Engine::RoutineHandle CompleteColor();
    void UpdateColorPercent(int colorIndex, float percent);

    void OnButtonClick() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int ColorIndex() const { return _colorIndex; }
    int Number() const { return _sortedColorIndex; }
    bool SelectedStatus() const { return _selectedStatus; }
    bool Completed() const { return _completed; }
    Engine::Color32 SwatchColor() const { return _color; }
    // The digit colour for the swatch: of the dark and the light digit colour, the one that
    // stands out more against it (the higher contrast ratio of their relative luminances), so
    // a white or yellow swatch gets dark digits and a deep blue one light digits.
    Engine::Color DigitColor() const;

private:
    // Routines of the palette: they end on their own when the cell goes.
    static Engine::Routine Completion(Engine::Ref<PalletNumbersColorView> cell, Engine::Ref<PalletNumbersView> palette,
                                      int colorIndex);
    Engine::Routine PlayCompleteEffect();
    Engine::Routine PlayFallbackCompletion();
    void SubscribePalette();
    void UnsubscribePalette();
    void ShowProtection();
    IColoringGameFieldController* Controller() const;

    Engine::Ref<PalletNumbersView> _palletView;
    std::shared_ptr<const DigitSprites> _digits;
    Engine::SubscriptionId _percentSubscription = 0;
    Engine::SubscriptionId _selectedSubscription = 0;
    Engine::SubscriptionId _activeColorSubscription = 0;
    Engine::SubscriptionId _protectSubscription = 0;
    Engine::Ref<IColoringGameFieldController> _subscribedController;
    Engine::Color32 _color{};
    Engine::Vector3 _swatchScale = Engine::Vector3::One();
    int _colorIndex = -1;
    int _sortedColorIndex = 0;
    bool _selectedStatus = false;
    bool _completed = false;
    bool _setuped = false;
};

}  // namespace Tintora::Coloring
