/*
 * Fills and drives the hint widgets of the colouring field: a shared base for text and icon, a
 * speech bubble sized to its text, a plate whose close button goes to the booster controller, and
 * a timed message plate. The variants build on the base's showing and hiding, adding a layout
 * routine, a click listener or a countdown.
 */
#include "coloring/hint/HintViewHandlers.h"

#include "coloring/boosters/IBoosterController.h"
#include "core/services/ServiceLocator.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformSpace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/IconLoader.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Coloring {

// ---- HintViewHandler ----

void HintViewHandler::SetText(const std::string& message, bool useLocalisation) {
    UI::UniversalText* text = _hintText.Get();
    if (!text) return;
    // The lookup happens once, at the first text that needs translating. The separate flag also
    // remembers a lookup that found nothing, so it is not repeated for each text.
    if (useLocalisation && !_localisationLookedUp) {
        _localisationManager = Core::ServiceLocator::Get<Localisation::ILocalisationManager>();
        _localisationLookedUp = true;
    }
    const Localisation::ILocalisationManager* localisation = _localisationManager.Get();
    // Without a localisation service the message itself is shown, even when a translation was
    // asked for.
    text->SetText(useLocalisation && localisation ? localisation->GetTranslation(message) : message);
}

void HintViewHandler::SetImage(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::UI::Image* icon = _hintIcon.Get()) icon->SetSprite(std::move(sprite));
}

void HintViewHandler::SetImageByLoader(const std::string& imagePath) {
    UI::IconLoader* loader = _iconLoader.Get();
    // An empty path leaves the current icon alone; the loader is cleared only when a new image is
    // about to be requested.
    if (!loader || imagePath.empty()) return;
    loader->Clear();
    loader->LoadAsync(imagePath);
}

void HintViewHandler::HideObject() {
    if (UI::IconLoader* loader = _iconLoader.Get()) loader->Clear();
    GameFieldUIElement::HideObject();
}

// ---- BubbleHintViewHandler ----

void BubbleHintViewHandler::Awake() {
    _rect = GameObject();
    if (UI::UniversalText* text = _hintText.Get()) _textRect = text->GameObject();
}

// Only the x is kept, since FitBubble moves the arrow sideways and leaves its height. Without a
// position the arrow stays where it is.
void BubbleHintViewHandler::SetPointer(std::optional<Engine::Vector3> position) {
    _pointerPos = position ? std::optional<float>(position->x) : std::nullopt;
}

// The argument is ignored and the base is always shown with true. Stopping the routines first
// keeps a fit left over from an earlier Show from running beside the new one.
void BubbleHintViewHandler::Show(bool) {
    GameFieldUIElement::Show(true);
    StopAllRoutines();
    StartRoutine(FitBubble());
}

Engine::Routine BubbleHintViewHandler::FitBubble() {
    // Text and pointer are read after this wait, so values set shortly after Show still count for
    // this fit.
    co_await Engine::WaitForGameSeconds{FitDelaySeconds};
    Engine::SceneObject* bubble = _rect.Get();
    Engine::SceneObject* textObject = _textRect.Get();
    const Engine::UI::Text* text = textObject ? textObject->GetComponent<Engine::UI::Text>() : nullptr;
    if (bubble && text) {
        // The width stays fixed and the height follows the wrapped text: a preferred height of 120
        // with a _deltaY of 40 gives a bubble 160 high.
        const float textHeight = text->PreferredHeightForWidth(textObject->GetRectTransform().sizeDelta.x);
        bubble->GetRectTransform().sizeDelta.y = textHeight + _deltaY;
    }
    if (Engine::SceneObject* arrow = _pointer.Get(); arrow && _pointerPos) {
        Engine::Vector3 position = Engine::WorldPosition(*arrow);
        position.x = *_pointerPos;
        Engine::SetWorldPosition(*arrow, position);
    }
}

// ---- TopPlateHintViewHandler ----

void TopPlateHintViewHandler::Start() {
    _boosterController = Core::ServiceLocator::Get<Booster::IBoosterController>();
    if (Engine::UI::Button* button = _buttonCloseHint.Get()) {
        // The booster controller is fetched again at the click, so a click does nothing once it is
        // gone. The listener id is kept because OnDestroy needs it to remove this callback, which
        // captures the plate.
        _closeListener = button->OnClick().AddListener([this] {
            if (Booster::IBoosterController* boosters = _boosterController.Get()) boosters->UseBooster("");
        });
    }
}

void TopPlateHintViewHandler::OnDestroy() {
    if (Engine::UI::Button* button = _buttonCloseHint.Get(); button && _closeListener != 0) {
        button->OnClick().RemoveListener(_closeListener);
    }
    _closeListener = 0;
}

// ---- TopPlateMessageHintViewHandler ----

void TopPlateMessageHintViewHandler::Show(bool rePlay) {
    HintViewHandler::Show(rePlay);
    _timer = _showTime;
}

// Each message sets the timer back to the full _showTime. A hidden plate goes through Show, while
// a visible one only has its animation triggered again, so the new text is noticed without a
// second Show.
void TopPlateMessageHintViewHandler::ShowMessage(const std::string& message, bool useLocalization) {
    SetText(message, useLocalization);
    _timer = _showTime;
    if (!IsVisible()) {
        Show(true);
        return;
    }
    if (Engine::Animator* animator = GameObject().GetComponent<Engine::Animator>()) animator->SetTrigger(ShowTrigger);
}

void TopPlateMessageHintViewHandler::Update() {
    if (_timer <= 0.0f) return;
    _timer -= static_cast<float>(OwnerLoop().FrameTime().DeltaTime());
    if (_timer < 0.0f) Hide();
}

}  // namespace Tintora::Coloring
