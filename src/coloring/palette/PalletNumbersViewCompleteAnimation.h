#pragma once
// The completion effect of a palette cell, shown over the strip while the cell goes. The base
// may hide at once (CanHide true) and destroys itself after _destroyTime seconds;
// PalletNumbersViewCompleteAnimation shows the cell's swatch, its number and a done mark, may
// not hide before _destroyTime has passed or its animation's "OnJump" event came, and is then
// destroyed.

#include <memory>

#include "coloring/numbers/DigitSprites.h"
#include "coloring/palette/DigitsImage.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Coloring {

class PalletNumberItemViewCompleteAnimation : public Engine::Component {
public:
    // ---- scene values ----
    float _destroyTime = 1.0f;

    bool CanHide = false;

    virtual void Init(std::shared_ptr<const DigitSprites> colorDigitSprite, Engine::Color colorDigit,
                      Engine::Color color, Engine::Vector3 scale, int index);

protected:
    void DestroyAfterTime();

private:
    Engine::Routine DestroyLater();
};

class PalletNumbersViewCompleteAnimation : public PalletNumberItemViewCompleteAnimation {
public:
    // ---- scene values ----
    Engine::Ref<Engine::UI::Image> _imageComponent;
    Engine::Ref<DigitsImage> _colorIndexIcon;
    Engine::Ref<Engine::UI::Image> _doneSymbol;
    Engine::Ref<Engine::SceneObject> _circleAnchor;
    Engine::Ref<UI::UniversalText> _textNum;

    void Awake() override;
    void Init(std::shared_ptr<const DigitSprites> colorDigitSprite, Engine::Color colorDigit, Engine::Color color,
              Engine::Vector3 scale, int index) override;
    // The animation's event: the cell may go now.
    void OnJump() { CanHide = true; }
};

}  // namespace Tintora::Coloring
