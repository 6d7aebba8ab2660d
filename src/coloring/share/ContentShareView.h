#pragma once
// The share panel of the completion popup: a share button that shares an image, a video, or
// opens the panel to choose when both are offered; the panel hides itself _hideTime seconds after
// it opened when its timer is used. While a video is made the buttons are off, a busy indicator
// shows and the continue button is hidden.

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"

namespace Engine {
class Animator;
class SceneObject;
namespace UI {
class Button;
}
}  // namespace Engine

namespace Tintora::Coloring {

class ContentShareHandler;

class ContentShareView : public Engine::Component {
public:
    static constexpr const char* HideTrigger = "Hide";

    // ---- scene values ----
    bool _shareVideo = true;
    bool _shareImage = true;
    Engine::Ref<Engine::Animator> _anim;
    Engine::Ref<Engine::SceneObject> _sharePanel;
    Engine::Ref<Engine::UI::Button> _shareBtn;
    Engine::Ref<Engine::UI::Button> _shareImageBtn;
    Engine::Ref<Engine::UI::Button> _shareVideoBtn;
    Engine::Ref<ContentShareHandler> _contentShareHandler;
    Engine::Ref<Engine::UI::Button> _bttnContinue;
    Engine::Ref<Engine::SceneObject> _shareLoading;
    float _hideTime = 2.0f;
    bool _isUseTiver = false;

    Engine::EventSource<>& OnClickShareVideoEvent() { return _onClickShareVideoEvent; }
    Engine::EventSource<>& OnClickShareImageEvent() { return _onClickShareImageEvent; }

    void SetActive(bool state);
    void SetVisible(bool state);
    void EnabledButtons(bool value);
    // The end of the hide animation.
    void OnAnimEnd();
    bool PanelShown() const;
    float HideTimer() const { return hideTimer; }

    void OnShareButton();
    void OnShareImageButton();
    void OnShareVideoButton();

    void Start() override;
    void OnDestroy() override;
    // The auto-hide timer.
    void Update() override;

private:
    float hideTimer = 0.0f;
    Engine::EventSource<> _onClickShareVideoEvent;
    Engine::EventSource<> _onClickShareImageEvent;
    Engine::UI::ListenerId _shareListener = 0;
    Engine::UI::ListenerId _imageListener = 0;
    Engine::UI::ListenerId _videoListener = 0;
};

}  // namespace Tintora::Coloring
