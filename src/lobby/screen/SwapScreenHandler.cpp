/*
 * Shows a picture's preview over a screen change and slides it to a target rect. ShowScreen
 * reaches the registered instance, whose Show starts an asynchronous load; OnPreviewArrived then
 * starts the move, and OnMoveEnded hides the overlay or leaves that to Update. The instance and
 * the CanHide switch live in state tied to the current run, not in the component. Each request
 * owns a cancellation source, and that source also identifies the latest request after the wait.
 */
#include "lobby/screen/SwapScreenHandler.h"

#include "core/services/ServiceLocator.h"
#include "engine/RunContext.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::Lobby {
namespace {

// canHide is kept apart from the instance, so SetCanHide works before an overlay has registered.
struct SwapScreenRunState {
    Engine::Ref<SwapScreenHandler> instance;
    bool canHide = true;
};

SwapScreenRunState& RunState() { return Engine::RunContext::Current().State<SwapScreenRunState>(); }

}  // namespace

SwapScreenHandler* SwapScreenHandler::Instance() { return RunState().instance.Get(); }

bool SwapScreenHandler::Visible() {
    const SwapScreenHandler* instance = Instance();
    return instance && instance->GameObject().ActiveSelf();
}

bool SwapScreenHandler::CanHide() { return RunState().canHide; }

void SwapScreenHandler::SetCanHide(bool canHide) { RunState().canHide = canHide; }

void SwapScreenHandler::ShowScreen(const std::string& contentID, std::function<void()> doOnPreviewLoad) {
    SwapScreenHandler* instance = Instance();
    if (!instance) return;
    // Stored before Show, so the callback is in place whenever the load that Show starts comes to
    // an end.
    instance->_doOnPreviewLoad = std::move(doOnPreviewLoad);
    instance->Show(contentID);
}

void SwapScreenHandler::Awake() {
    RunState().instance = this;
    GameObject().SetActive(false);
}

void SwapScreenHandler::OnDestroy() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    ClearPreview();
}

void SwapScreenHandler::Show(const std::string& contentID) {
    // Alpha goes to 0 before the object is activated, so nothing is seen until OnPreviewArrived
    // sets it to 1.
    if (Engine::UI::CanvasGroup* group = _canvas.Get()) group->SetAlpha(0.0f);
    GameObject().SetActive(true);
    LoadPreview(contentID).Forget();
}

// The ID is taken by value because the coroutine can outlive the caller's string while it waits
// for the load.
Engine::Task<void> SwapScreenHandler::LoadPreview(std::string contentID) {
    if (!_contentPreview) co_return;
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    auto source = std::make_shared<Engine::CancellationTokenSource>();
    _cancellationTokenSource = source;
    if (Engine::SceneObject* rect = _contentPreviewRect.Get()) UI::SetRectLocalPosition(*rect, {0.0f, 0.0f});
    ClearPreview();
    _contentPreview->GameObject().SetActive(false);
    _currentPreviewImageURL = contentID;
    if (!_contentLoadService) _contentLoadService = Core::ServiceLocator::Get<ContentApp::IContentLoadService>();
    ContentApp::IContentLoadService* service = _contentLoadService.Get();
    ContentApp::TexturePtr texture;
    const Engine::Ref<SwapScreenHandler> self = this;
    if (service) {
        Engine::Task<ContentApp::TexturePtr> load = service->LoadContentPreview(contentID, source);
        texture = co_await load;
    }
    // The overlay may be destroyed during the wait, so self is checked before any member is read,
    // the comparison below included.
    if (!self) co_return;
    // A newer request took over: its own result decides; this one is dropped.
    if (_cancellationTokenSource != source) co_return;
    OnPreviewArrived(std::move(texture));
}

void SwapScreenHandler::OnPreviewArrived(ContentApp::TexturePtr texture) {
    Engine::UI::RawImage* image = _contentPreview.Get();
    // The texture must carry the requested ID: if "a" was asked for and "b" arrives, it is handled
    // like a failed load.
    if (!image || !texture || texture->Name() != _currentPreviewImageURL) {
        CallPreviewLoaded(false);
        texture.reset();
        GameObject().SetActive(false);
        return;
    }
    CallPreviewLoaded(true);
    image->SetTexture(std::move(texture));
    image->GameObject().SetActive(true);
    if (Engine::UI::CanvasGroup* group = _canvas.Get()) group->SetAlpha(1.0f);
    Engine::SceneObject* rect = _contentPreviewRect.Get();
    const Engine::SceneObject* target = _previewInPopupRect.Get();
    if (!rect || !target) {
        OnMoveEnded();
        return;
    }
    // The target's position is read once, when the move starts, so a target that moves later is
    // not followed. World coordinates let the two rects have different parents. The completion
    // holds a Ref, since the tween may outlast this component.
    Engine::Tweens::Property(
        *rect, [](Engine::SceneObject& object) { return UI::RectWorldPosition(object); },
        [](Engine::SceneObject& object, Engine::Vector3 position) { UI::SetRectWorldPosition(object, position); },
        UI::RectWorldPosition(*target), _animTime)
        .OnComplete([self = Engine::Ref<SwapScreenHandler>(this)] {
            if (SwapScreenHandler* handler = self.Get()) handler->OnMoveEnded();
        });
}

void SwapScreenHandler::CallPreviewLoaded(bool clear) {
    if (!_doOnPreviewLoad) return;
    // The callback runs from a copy and after the clearing, so it may call ShowScreen itself:
    // replacing the member then neither destroys the function being run nor loses the new
    // callback.
    std::function<void()> callback = _doOnPreviewLoad;
    if (clear) _doOnPreviewLoad = nullptr;
    callback();
}

void SwapScreenHandler::ClearPreview() {
    Engine::UI::RawImage* image = _contentPreview.Get();
    if (image && image->GetTexture()) image->SetTexture(nullptr);
}

void SwapScreenHandler::OnMoveEnded() {
    if (CanHide()) {
        GameObject().SetActive(false);
    } else {
        // The object stays active here so that Update can finish the hiding. If the move ends
        // while CanHide is off and it is switched on a second later, the next Update hides the
        // overlay.
        NeedToHide = true;
    }
}

void SwapScreenHandler::Update() {
    if (NeedToHide && CanHide()) {
        NeedToHide = false;
        GameObject().SetActive(false);
    }
}

}  // namespace Tintora::Lobby
