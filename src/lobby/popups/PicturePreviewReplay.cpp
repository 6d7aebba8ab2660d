/*
 * Fetches a picture's preview for a raw image and runs a timed routine that reports its course
 * through the stored callbacks. Init keeps the callbacks that a later StartAnimation, Play and End
 * use, so it has to come first for anything to be reported. An end by time and a forced end both
 * go through End; StopAnimation leaves it out and so reports nothing.
 */
#include "lobby/popups/PicturePreviewReplay.h"

#include "core/services/ServiceLocator.h"
#include "engine/Cancellation.h"
#include "engine/LoopServices.h"
#include "engine/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

namespace Tintora::Lobby {

void PicturePreviewReplay::Init(const ContentApp::ContentPtr& picture, ReplayCallbacks callbacks) {
    StopAnimation();
    _callbacks = std::move(callbacks);
    if (!picture || picture->ID() == _shownID) return;
    _shownID = picture->ID();
    ShowPreview(_shownID).Forget();
}

Engine::Task<void> PicturePreviewReplay::ShowPreview(std::string contentID) {
    auto* service = Core::ServiceLocator::Get<ContentApp::IContentLoadService>(true);
    if (!service) co_return;
    const Engine::Ref<PicturePreviewReplay> self = this;
    Engine::Task<ContentApp::TexturePtr> load =
        service->LoadContentPreview(contentID, std::make_shared<Engine::CancellationTokenSource>());
    ContentApp::TexturePtr texture = co_await load;
    // The popup may have gone during the load, and a later Init may have asked for another
    // picture: only a texture named after the latest ID reaches the view.
    if (!self || !texture || texture->Name() != _shownID) co_return;
    if (Engine::UI::RawImage* view = _view.Get()) view->SetTexture(std::move(texture));
}

void PicturePreviewReplay::StartAnimation(float seconds) {
    StopAnimation();
    _playing = true;
    if (_callbacks.started) _callbacks.started();
    _play = StartRoutine(Play(seconds));
}

Engine::Routine PicturePreviewReplay::Play(float seconds) {
    float elapsed = 0.0f;
    // With 2 seconds and frames of 0.5 this reports 0, 0.25, 0.5 and 0.75, and End adds the 1.
    // Zero seconds skip the loop, so nothing is divided by zero.
    while (elapsed < seconds) {
        if (_callbacks.progress) _callbacks.progress(elapsed / seconds);
        co_await Engine::WaitForNextFrame{};
        elapsed += static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime());
    }
    End();
}

void PicturePreviewReplay::End() {
    if (!_playing) return;
    // Cleared before the callbacks run, so a callback that forces the end again finds nothing
    // playing and the end is reported once.
    _playing = false;
    if (_callbacks.progress) _callbacks.progress(1.0f);
    if (_callbacks.ended) _callbacks.ended();
}

void PicturePreviewReplay::ForceEndAnimation() {
    StopRoutine(_play);
    End();
}

void PicturePreviewReplay::StopAnimation() {
    StopRoutine(_play);
    _playing = false;
}

void PicturePreviewReplay::OnDestroy() { _callbacks = {}; }

}  // namespace Tintora::Lobby
