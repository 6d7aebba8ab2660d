#pragma once
// The hint element of the play screen (the UI controller's Hint role) in its kinds: a text with
// an icon; a speech bubble that fits its text and points at a booster button; a plate at the top
// with a close button; a plate that hides itself after a time.

#include <memory>
#include <optional>
#include <string>

#include "coloring/fieldui/GameFieldUIElement.h"
#include "core/contracts/ILocalisationManager.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UiEvent.h"

namespace Engine {
class Sprite;
namespace UI {
class Button;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Tintora::UI {
class IconLoader;
class UniversalText;
}  // namespace Tintora::UI

namespace Tintora::Booster {
class IBoosterController;
}

namespace Tintora::Coloring {

class HintViewHandler : public GameFieldUIElement {
public:
    // ---- scene values, each optional ----
    Engine::Ref<UI::UniversalText> _hintText;
    Engine::Ref<Engine::UI::Image> _hintIcon;
    Engine::Ref<UI::IconLoader> _iconLoader;

    // With useLocalisation the text is the translation of message (the message itself without a
    // localisation service).
    void SetText(const std::string& message, bool useLocalisation);
    void SetImage(std::shared_ptr<Engine::Sprite> sprite);
    // Loads the icon at the address into the icon loader; nothing for an empty address.
    void SetImageByLoader(const std::string& imagePath);
    // Releases the loaded icon, then hides.
    void HideObject() override;
    // Where the hint points (world position); nothing here.
    virtual void SetPointer(std::optional<Engine::Vector3> /*position*/) {}

private:
    Engine::Ref<Localisation::ILocalisationManager> _localisationManager;
    bool _localisationLookedUp = false;
};

// A speech bubble: its height follows its text and its arrow points at the stored x.
class BubbleHintViewHandler : public HintViewHandler {
public:
    static constexpr double FitDelaySeconds = 0.01;

    Engine::Ref<Engine::SceneObject> _pointer;
    // Height added to the text's height.
    float _deltaY = 0.0f;

    void Awake() override;
    void SetPointer(std::optional<Engine::Vector3> position) override;
    // Always shows again (replays), then fits the bubble.
    void Show(bool rePlay) override;

private:
    Engine::Routine FitBubble();

    Engine::Ref<Engine::SceneObject> _textRect;
    Engine::Ref<Engine::SceneObject> _rect;
    std::optional<float> _pointerPos;
};

// A plate at the top whose close button uses (so turns off) the selected booster.
class TopPlateHintViewHandler : public HintViewHandler {
public:
    Engine::Ref<Engine::UI::Button> _buttonCloseHint;

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Booster::IBoosterController> _boosterController;
    Engine::UI::ListenerId _closeListener = 0;
};

// A plate that hides itself _showTime seconds after it was shown or got its last message.
class TopPlateMessageHintViewHandler : public HintViewHandler {
public:
    static constexpr const char* ShowTrigger = "Show";

    float _showTime = 0.0f;

    void Show(bool rePlay) override;
    // A second message while visible restarts the timer and replays the "Show" trigger.
    void ShowMessage(const std::string& message, bool useLocalization);
    void Update() override;

    float RemainingTime() const { return _timer; }

private:
    float _timer = 0.0f;
};

}  // namespace Tintora::Coloring
