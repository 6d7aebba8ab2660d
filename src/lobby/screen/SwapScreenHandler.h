#pragma once
// An overlay that shows a picture's preview and slides it into place while a screen change runs.
// One instance registers itself at its creation and hides its object. ShowScreen(contentID, ...)
// shows it faded out, loads the preview and, when it arrives for the latest request (the
// texture is named after the picture), shows it and moves it to _previewInPopupRect over
// _animTime seconds; at the end of the move it hides itself unless CanHide is off, in which case
// it hides on the first frame CanHide is on again. A preview that fails to load, or arrives
// under another picture's name, still calls the callback, is destroyed, and the overlay hides.
// The result of a request superseded by a newer one is dropped without a word: it neither
// calls the newer request's callback nor hides the overlay the newer request shows.

#include <functional>
#include <memory>
#include <string>

#include "content/IContentLoadService.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Engine::UI {
class CanvasGroup;
class RawImage;
}  // namespace Engine::UI

namespace Tintora::Lobby {

class SwapScreenHandler : public Engine::Component {
public:
    Engine::Ref<ContentApp::IContentLoadService> _contentLoadService;
    Engine::Ref<Engine::UI::CanvasGroup> _canvas;
    Engine::Ref<Engine::UI::RawImage> _contentPreview;
    Engine::Ref<Engine::SceneObject> _contentPreviewRect;
    Engine::Ref<Engine::SceneObject> _previewInPopupRect;
    float _animTime = 2.0f;
    bool NeedToHide = false;

    static SwapScreenHandler* Instance();
    // An instance is registered and its object is active.
    static bool Visible();
    static bool CanHide();
    static void SetCanHide(bool canHide);
    // Without a registered instance nothing happens.
    static void ShowScreen(const std::string& contentID, std::function<void()> doOnPreviewLoad);

    void Show(const std::string& contentID);

    void Awake() override;
    void OnDisable() override { ClearPreview(); }
    void OnDestroy() override;
    void Update() override;

private:
    Engine::Task<void> LoadPreview(std::string contentID);
    void OnPreviewArrived(ContentApp::TexturePtr texture);
    void CallPreviewLoaded(bool clear);
    void ClearPreview();
    void OnMoveEnded();

    std::shared_ptr<Engine::CancellationTokenSource> _cancellationTokenSource;
    std::string _currentPreviewImageURL;
    std::function<void()> _doOnPreviewLoad;
};

}  // namespace Tintora::Lobby
