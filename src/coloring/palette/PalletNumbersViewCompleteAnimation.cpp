/*
 * Fills in a completion effect and starts the timer that ends it. Init of either class finishes in
 * DestroyAfterTime, whose routine waits _destroyTime game seconds, sets CanHide and destroys the
 * object. In the derived class OnJump may set CanHide earlier, but the destruction still waits for
 * the timer.
 */
#include "coloring/palette/PalletNumbersViewCompleteAnimation.h"

#include <string>

#include "engine/SceneObject.h"

namespace Tintora::Coloring {

void PalletNumberItemViewCompleteAnimation::Init(std::shared_ptr<const DigitSprites> /*colorDigitSprite*/,
                                                 Engine::Color /*colorDigit*/, Engine::Color /*color*/,
                                                 Engine::Vector3 /*scale*/, int /*index*/) {
    CanHide = true;
    DestroyAfterTime();
}

void PalletNumberItemViewCompleteAnimation::DestroyAfterTime() { StartRoutine(DestroyLater()); }

Engine::Routine PalletNumberItemViewCompleteAnimation::DestroyLater() {
    co_await Engine::WaitForGameSeconds{_destroyTime};
    CanHide = true;
    Engine::Destroy(GameObject());
}

void PalletNumbersViewCompleteAnimation::Awake() {
    RegisterMessage("OnJump", &PalletNumbersViewCompleteAnimation::OnJump);
}

void PalletNumbersViewCompleteAnimation::Init(std::shared_ptr<const DigitSprites> colorDigitSprite,
                                              Engine::Color colorDigit, Engine::Color color, Engine::Vector3 scale,
                                              int index) {
    if (_imageComponent) _imageComponent->SetColor(color);
    // Sprite digits need both the icon and a digit set; lacking either, the text shows the number.
    // Each branch switches the other display off, so the number does not appear twice.
    if (_colorIndexIcon && colorDigitSprite) {
        _colorIndexIcon->SetDigits(std::move(colorDigitSprite));
        _colorIndexIcon->SetNumber(index);
        _colorIndexIcon->SetColor(colorDigit);
        _colorIndexIcon->GameObject().SetActive(true);
        if (_textNum) _textNum->GameObject().SetActive(false);
    } else if (_textNum) {
        _textNum->SetText(std::to_string(index));
        _textNum->SetColor(colorDigit);
        if (_colorIndexIcon) _colorIndexIcon->GameObject().SetActive(false);
    }
    if (_doneSymbol) _doneSymbol->SetColor(colorDigit);
    if (_circleAnchor) _circleAnchor->GetTransform().scale = scale;
    // The base Init, which sets this to true, is not called here: the flag stays false until
    // OnJump or the timer.
    CanHide = false;
    DestroyAfterTime();
}

}  // namespace Tintora::Coloring
