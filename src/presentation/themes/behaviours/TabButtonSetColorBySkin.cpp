/*
 * Moves the colour of a carrier image into a tab button and hides the carrier. The subscription id
 * doubles as the "subscribed" flag: 0 means none, so enabling does not subscribe twice and
 * OnDestroy can repeat OnDisable.
 */
#include "presentation/themes/behaviours/TabButtonSetColorBySkin.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "lobby/tabs/PagesScrollTabButton.h"
#include "presentation/themes/engine/SkinsManager.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Themes {

void TabButtonSetColorBySkin::OnEnable() {
    if (_subscription == 0) _subscription = SkinsManager::SkinActivatedEvent().Subscribe([this] { ChangeColor(); });
    ChangeColor();
}

void TabButtonSetColorBySkin::OnDisable() {
    if (_subscription != 0) SkinsManager::SkinActivatedEvent().Unsubscribe(_subscription);
    _subscription = 0;
}

void TabButtonSetColorBySkin::ChangeColor() {
    Engine::UI::Image* image = _image.Get();
    Lobby::PagesScrollTabButton* button = _button.Get();
    if (!image || !button) return;
    _imageColor = image->GetColor();
    // The previous run left the carrier at alpha 0. Hiding keeps its red, green and blue, so
    // restoring alpha to 1 makes a repeated call give the same colour.
    _imageColor.a = 1.0f;
    const bool focusShown = _buttonFocus && _buttonFocus->ActiveSelf();
    if (_focusedColor) {
        button->_focusedColor = _imageColor;
    } else {
        button->_defaultColor = _imageColor;
    }
    // The title shows the colour of the state the tab is in.
    if (_buttonText && focusShown == _focusedColor) _buttonText->SetColor(_imageColor);
    Engine::Color hidden = _imageColor;
    hidden.a = 0.0f;
    image->SetColor(hidden);
}

}  // namespace Tintora::Themes
