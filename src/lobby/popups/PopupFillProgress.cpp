/*
 * Sets up the popup's buttons from the picture's state, then leaves them unusable until the
 * picture and its stickers are in place. Sharing an image forces the replay to its end and shoots
 * the result; sharing a video restarts the replay with callbacks that lock the buttons, move the
 * loader and finally stop the recorder. Both routes end in Share. Work that outlasts a call holds
 * a Ref to the popup and checks it on return, since the popup can close meanwhile.
 */
#include "lobby/popups/PopupFillProgress.h"

#include "coloring/Pattern.h"
#include "core/constants/EnumNames.h"
#include "core/contracts/AnalyticsNames.h"
#include "core/files/ImageUtils.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/io/PersistentFolder.h"
#include "engine/render/Texture2D.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "platform/ShareSheet.h"

namespace Tintora::Lobby {
namespace {

// Like the two helpers below, this skips a reference that is not set, so a popup may come without
// some of its buttons.
void SetShown(const Engine::Ref<Engine::UI::Button>& button, bool shown) {
    if (Engine::UI::Button* target = button.Get()) target->GameObject().SetActive(shown);
}

void SetUsable(const Engine::Ref<Engine::UI::Button>& button, bool usable) {
    if (Engine::UI::Button* target = button.Get()) target->SetInteractable(usable);
}

void Bind(const Engine::Ref<Engine::UI::Button>& button, std::function<void()> action) {
    if (Engine::UI::Button* target = button.Get()) target->OnClick().AddListener(std::move(action));
}

}  // namespace

void PopupFillProgress::Show(const std::any& data) {
    // Comes before anything that needs a service, such as the completed check below.
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    UI::Popup::Show(data);
    if (!data.has_value() || !ReadPictureID(data)) return;
    // The second show value may be missing, which counts as not just completed.
    const bool* just = UI::PopupArgAs<bool>(data, 1);
    _justCompleted = just && *just;
    const ContentApp::IContentLoadService* service = _contentLoadService.Get();
    _completed = service && service->IsLocalContentCompleted(_patternID);
    const bool c = _completed, j = _justCompleted;
    if (Engine::SceneObject* share = _sharePanel.Get()) share->SetActive(c || j);
    SetShown(_continueColorBtn, !c && !j);
    SetShown(_completeBtn, j);
    SetShown(_colorAgainBtn, c && !j);
    SetShown(_deleteBtn, !j);
    SetShown(_loadingBtn, false);
    // The picture's own actions wait for the picture.
    SetPictureActions(true, false);
    ShowNextLeves(j);
    if (Engine::UI::Image* loader = _createVideoLoaderImage.Get()) loader->GameObject().SetActive(false);
    // Comes last because the picture's arrival or failure changes the button states set above;
    // started earlier, the load could have its result overwritten by them.
    StartShowingPicture();
}

void PopupFillProgress::Start() {
    Bind(_shareImageBtn, [this] { OnClickShareImage(); });
    Bind(_shareVideoBtn, [this] { OnClickShareVideo(); });
    Bind(_continueColorBtn, [this] { OnClickContinueColor(); });
    Bind(_colorAgainBtn, [this] { OnClickColorAgain(); });
    Bind(_deleteBtn, [this] { OnClickDelete(); });
    Bind(_completeBtn, [this] { OnClickComplete(); });
}

bool PopupFillProgress::ShowNextLevels() {
    // The flag is cleared for good here: a panel set afterwards stays hidden until
    // SetShowNextLevels(true) is called.
    if (!_nextLevelsPanel) _showNextLevels = false;
    return _showNextLevels;
}

void PopupFillProgress::ShowNextLeves(bool state) {
    INextLevelsPanel* panel = _nextLevelsPanel.Get();
    if (!panel) return;
    if (state && ShowNextLevels()) {
        panel->Init();
    } else {
        panel->Hide();
    }
}

// Passing true for shown reveals nothing; it leaves the visibility chosen by Show. Only false
// changes it, hiding continue, colour again and the share panel, while done and delete are not
// touched.
void PopupFillProgress::SetPictureActions(bool shown, bool usable) {
    for (const Engine::Ref<Engine::UI::Button>* button : {&_continueColorBtn, &_colorAgainBtn, &_shareImageBtn, &_shareVideoBtn}) {
        SetUsable(*button, usable);
    }
    if (!shown) {
        SetShown(_continueColorBtn, false);
        SetShown(_colorAgainBtn, false);
        if (Engine::SceneObject* share = _sharePanel.Get()) share->SetActive(false);
    }
}

void PopupFillProgress::OnPictureArrived() { PlaceStickersThenOfferActions().Forget(); }

Engine::Task<void> PopupFillProgress::PlaceStickersThenOfferActions() {
    const Engine::Ref<PopupFillProgress> self = this;
    const std::shared_ptr<Coloring::Pattern> pattern = ReplayedPicture();
    Coloring::IStickerPanel* stickers = _stickersPanel.Get();
    // Without a sticker panel, or for a picture that is not colour-by-number, the wait is skipped
    // and the actions become usable at once.
    if (stickers && pattern) {
        stickers->Init(true, {}, {});
        Engine::Task<void> placing = stickers->LoadStickers(pattern->StickersAddedToPattern());
        co_await placing;
        // The popup may have been destroyed while the stickers loaded, so no member is touched
        // before this test.
        if (!self) co_return;
        // The stickers stay on the stage's recording layer, all shown, while the popup is up.
        if (Coloring::IStickersAnimation* animation = _stickersAnimation.Get()) {
            animation->SetupForRecord(true);
            animation->StopAnimation(true);
        }
    }
    SetPictureActions(true, true);
    // Without a camera or a recorder that share has nothing to share.
    if (!_quadCamera) SetShown(_shareImageBtn, false);
    if (!_videoMaker) SetShown(_shareVideoBtn, false);
    // The share buttons' row lays out what is still shown.
    if (Engine::UI::Button* share = _shareImageBtn.Get()) {
        if (Engine::SceneObject* row = share->GameObject().Parent()) Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*row);
    }
}

void PopupFillProgress::OnPictureFailed() { SetPictureActions(false, false); }

void PopupFillProgress::OnClickContinueColor() {
    // A picture finished a moment ago has nothing left to colour, so this only closes the popup.
    if (_justCompleted) {
        Close();
        return;
    }
    OpenColoring(false);
}

void PopupFillProgress::OnClickColorAgain() { OpenColoring(true); }

Engine::Task<void> PopupFillProgress::ShareImageAsync() {
    IPictureSnapshot* camera = _quadCamera.Get();
    if (!camera || !Pattern()) co_return;
    const Engine::Ref<PopupFillProgress> self = this;
    // The forced replay fills what is left when it next runs: the shot waits for its end, so
    // that the shared image is the whole picture.
    if (Coloring::ColoringControllerFillAnimation* replay = _coloringControllerFillAnimation.Get()) {
        replay->ForceEndAnimation();
        // Ends on the first frame the replay is no longer running. If it still runs after 120
        // frames, the shot is taken as the picture then stands.
        for (int frame = 0; frame < ShareWaitFrames; ++frame) {
            // The replay is looked up again each frame, and self is tested first because the
            // lookup reads a member of the popup.
            Coloring::ColoringControllerFillAnimation* live = self ? _coloringControllerFillAnimation.Get() : nullptr;
            if (!live || !live->IsReplaying()) break;
            co_await Engine::Tasks::NextFrame();
        }
        if (!self) co_return;
    }
    co_await Engine::Tasks::EndOfFrame();
    // The pointer fetched at the start may be stale after the waits, so the camera is looked up
    // again.
    if (!self || !(camera = _quadCamera.Get())) co_return;
    const ContentApp::TexturePtr shot = camera->TakeScreenShoot(_screenshotResolution);
    const std::filesystem::path path = Engine::PersistentFolder::At(ScreenshotFile);
    // A missing shot is caught before it is dereferenced; a failed shot or a failed write ends
    // here and opens no share sheet.
    if (!shot || !Core::Files::ImageUtils::SaveTextureToJPG(*shot, path, ScreenshotQuality)) {
        Engine::Log::Error("PopupFillProgress: the picture's image could not be made for sharing", this);
        co_return;
    }
    Share(path.string(), PhotoType);
}

void PopupFillProgress::OnClickShareVideo() {
    Coloring::ColoringControllerFillAnimation* replay = _coloringControllerFillAnimation.Get();
    IVideoMaker* video = _videoMaker.Get();
    const std::shared_ptr<Coloring::Pattern> pattern = ReplayedPicture();
    if (!replay || !video || !pattern) return;
    // The replay on view is stopped before Init gives it the callbacks of the recording.
    replay->StopAnimation(false);
    const Engine::Ref<PopupFillProgress> self = this;
    // The buttons are locked when the replay reports its start, not on the click itself.
    auto started = [self] {
        if (PopupFillProgress* popup = self.Get()) {
            popup->EnabledButtons(false);
            if (Coloring::IStickersAnimation* stickers = popup->_stickersAnimation.Get()) stickers->RestartAnimation();
            if (Engine::UI::Image* loader = popup->_createVideoLoaderImage.Get()) loader->GameObject().SetActive(true);
        }
    };
    auto progress = [self](float fill) {
        if (PopupFillProgress* popup = self.Get()) {
            if (Engine::UI::Image* loader = popup->_createVideoLoaderImage.Get()) loader->SetFillAmount(fill);
        }
    };
    auto ended = [self] {
        if (PopupFillProgress* popup = self.Get()) popup->OnVideoReplayEnded();
    };
    replay->Init(pattern, started, progress, ended);
    replay->StartAnimation(VideoSeconds);
    // The recorder hands over the file's path through this callback, apart from the replay's own
    // callbacks, which only decide when to stop it.
    video->Run([self](const std::string& path) {
        if (PopupFillProgress* popup = self.Get()) popup->Share(path, VideoType);
    });
}

void PopupFillProgress::OnVideoReplayEnded() {
    Coloring::IStickersAnimation* stickers = _stickersAnimation.Get();
    // With no stickers to bring in, the end of the replay is also the end of the recording.
    if (!stickers || !_stickersPanel || _stickersPanel->GetStickersData().empty()) {
        EndVideo();
        return;
    }
    const Engine::Ref<PopupFillProgress> self = this;
    // Set before the animation plays, so that even an end reported at once reaches EndVideo.
    stickers->SetOnAnimationEnd([self] {
        if (PopupFillProgress* popup = self.Get()) popup->EndVideo();
    });
    stickers->PlayAnimation(false);
}

void PopupFillProgress::EndVideo() {
    if (Coloring::IStickersAnimation* stickers = _stickersAnimation.Get()) {
        // The handler is removed before the stop, so that stopping the animation cannot lead back
        // into this method.
        stickers->SetOnAnimationEnd({});
        stickers->StopAnimation(true);
    }
    EnabledButtons(true);
    if (IVideoMaker* maker = _videoMaker.Get()) maker->Stop();
    if (Engine::UI::Image* loader = _createVideoLoaderImage.Get()) loader->GameObject().SetActive(false);
}

// Locks the buttons for a recording and restores them after it. For a picture just completed,
// false disables the share buttons, hides done and shows the loading button; true brings done back
// but keeps colour again hidden. Continue is left out because the share panel is shown only for
// completed pictures, where continue is already hidden.
void PopupFillProgress::EnabledButtons(bool value) {
    SetUsable(_shareImageBtn, value);
    SetUsable(_shareVideoBtn, value);
    SetShown(_justCompleted ? _completeBtn : _deleteBtn, value);
    SetShown(_colorAgainBtn, value && !_justCompleted && _completed);
    SetShown(_loadingBtn, !value);
}

void PopupFillProgress::Share(const std::string& path, const char* shareType) {
    Engine::Log::Info("Share filepath = " + path, this);
    // An empty path means there is no file, so it returns before the analytics event and no share
    // is counted.
    if (path.empty()) return;
    // Without an analytics manager the event is skipped and the file is still shared.
    if (auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true)) {
        analytics->CustomEvent(ShareCheckoutEvent, 0,
                               {{Analytics::Properties::ContentId, std::string(ShareId)},
                                {Analytics::Properties::Placement, EnumToString(PLACE::Progress)}});
    }
    Core::Platform::CurrentShareSheet().ShareFile(path, shareType);
}

}  // namespace Tintora::Lobby
