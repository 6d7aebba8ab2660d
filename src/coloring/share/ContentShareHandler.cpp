/*
 * Turns the replay preview into a file to share, either a still image or a recorded video. The
 * image path awaits a screenshot, writes it as a JPEG and shares it. The video path starts the
 * preview and the recorder together, stops the recorder when the replay ends, and shares the path
 * the recorder reports. Both paths end in the same sharing step.
 */
#include "coloring/share/ContentShareHandler.h"

#include "coloring/ColoringUtils.h"
#include "core/contracts/AnalyticsNames.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/io/PersistentFolder.h"
#include "engine/tasks/TaskWaits.h"
#include "platform/ShareSheet.h"

namespace Tintora::Coloring {

void ContentShareHandler::Awake() {
    if (Engine::SceneObject* loader = _createVideoLoaderImage.Get()) loader->SetActive(false);
}

Engine::Task<std::shared_ptr<Engine::Texture2D>> ContentShareHandler::GetScreenShootTexture(int resolution) {
    const Engine::Ref<ContentShareHandler> self(*this);
    // The preview and camera are copied into locals, so the code after the waits reads no member
    // of a component that may be gone by then.
    const Engine::Ref<PatternViewAnimation> animation = _patternAnimation;
    const Engine::Ref<IPreviewShotCamera> camera = _quadCamera;
    if (IPreviewShotCamera* shots = camera.Get()) shots->ResetPreviewTexture();
    if (PatternViewAnimation* preview = animation.Get()) preview->StartRecord(true);
    co_await Engine::Tasks::EndOfFrame();
    std::function<bool()> filled = [animation] {
        // A preview that has gone counts as filled; otherwise this wait would never end.
        const PatternViewAnimation* preview = animation.Get();
        return !preview || preview->PatternFilled();
    };
    co_await Engine::Tasks::WaitUntil(filled);
    std::shared_ptr<Engine::Texture2D> shot;
    if (IPreviewShotCamera* shots = camera.Get()) shot = shots->TakeScreenShoot(resolution);
    if (PatternViewAnimation* preview = animation.Get()) preview->StopRecord(false);
    co_return shot;
}

Engine::Task<void> ContentShareHandler::ShareImageAsync() {
    const Engine::Ref<ContentShareHandler> self(*this);
    Engine::Task<std::shared_ptr<Engine::Texture2D>> taking = GetScreenShootTexture(_screenshotResolution);
    const std::shared_ptr<Engine::Texture2D> shot = co_await taking;
    // The component may have been destroyed while the screenshot was taken, and the lines below
    // use its members.
    if (!self) co_return;
    if (!shot) {
        Engine::Log::Error("ContentShareHandler: no screenshot of the picture, nothing is shared", this);
        co_return;
    }
    const std::filesystem::path path = Engine::PersistentFolder::At(ScreenshotFileName);
    if (!ColoringUtils::SaveTextureToJPG(*shot, path, ScreenshotJpegQuality)) co_return;
    Share(path.string(), PhotoType);
}

void ContentShareHandler::ShareVideo(std::function<void()> onShareEndAction) {
    _onShareEndAction = std::move(onShareEndAction);
    IVideoMaker* maker = _videoMaker.Get();
    PatternViewAnimation* preview = _patternAnimation.Get();
    if (!maker || !preview) {
        Engine::Log::Error("ContentShareHandler: no video recorder or preview, no video is made", this);
        // The empty path shares nothing but still runs the end action, so a caller that locked its
        // buttons for the recording gets them back.
        OnCreateVideoComplete("");
        return;
    }
    preview->StartRecord(false);
    // A nonzero id means an earlier call is still subscribed; a second subscription would run
    // OnEndRecord twice for one replay.
    if (_endRecordSubscription == 0) {
        _endRecordSubscription = preview->DoActionOnAnimationEnd().Subscribe([this] { OnEndRecord(); });
    }
    // The recorder may report after this component has gone, so the callback holds a checked
    // reference instead of a bare pointer.
    maker->Run([self = Engine::Ref<ContentShareHandler>(*this)](const std::string& path) {
        if (ContentShareHandler* handler = self.Get()) handler->OnCreateVideoComplete(path);
    });
}

void ContentShareHandler::OnEndRecord() {
    if (PatternViewAnimation* preview = _patternAnimation.Get()) {
        // Unsubscribing and clearing the id lets the next ShareVideo subscribe again.
        preview->DoActionOnAnimationEnd().Unsubscribe(_endRecordSubscription);
    }
    _endRecordSubscription = 0;
    if (IVideoMaker* maker = _videoMaker.Get()) maker->Stop();
    if (Engine::SceneObject* loader = _createVideoLoaderImage.Get()) loader->SetActive(false);
    if (PatternViewAnimation* preview = _patternAnimation.Get()) preview->StopRecord(true);
}

void ContentShareHandler::OnCreateVideoComplete(const std::string& path) {
    if (!path.empty()) Share(path, VideoType);
    // The action is moved out and the member cleared before the call, so it runs once, and a new
    // share started from inside it keeps its own action.
    std::function<void()> endAction = std::move(_onShareEndAction);
    _onShareEndAction = {};
    if (endAction) endAction();
}

void ContentShareHandler::Share(const std::string& path, const std::string& shareType) {
    Engine::Log::Info("Share filepath = " + path);
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    if (Analytics::IAnalyticsManager* analytics = _analyticsService.Get()) {
        analytics->ShareCheckout("Progress", PLACE::Progress, {});
        analytics->CustomEvent(Analytics::Events::ShareCheckout, 0, {{Analytics::Properties::Content, shareType}});
    }
    Core::Platform::CurrentShareSheet().ShareFile(path, shareType);
}

}  // namespace Tintora::Coloring
