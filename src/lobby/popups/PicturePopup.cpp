/*
 * Loads a picture for a popup, fades a cover away from it, replays its colouring and passes it on
 * to the colouring screen or to deletion. Two tasks start from StartShowingPicture: one puts the
 * saved preview on the cover, the other loads the picture once the show animation has ended. They
 * meet in FadeCover, through _coverPreviewSettled and _coverFadeStarted. The load brings a
 * reference that must be given back, so each path hands it to the replay, keeps it in _reference
 * or unloads it. Derived popups read the picture ID first and react through the prepare, arrived
 * and failed hooks.
 */
#include "lobby/popups/PicturePopup.h"

#include "content/ContentLoadHandler.h"
#include "content/PicturePreview.h"
#include "core/constants/Constants.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/popups/GenericPopups.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::Lobby {
namespace {

// Frames between the picture's arrival and the start of its replay.
constexpr int ReplayDelayFrames = 3;

// A picture loaded when no colour-by-number handler says what class pictures are.
class LoadedPicture final : public ContentApp::Content {
public:
    using Content::Content;
    float GetProgress() const override { return 0.0f; }
};

}  // namespace

// Null when there is no handler. Callers look the class up anew for each use instead of storing
// the pointer.
const ContentApp::PictureClass* HandlerPictureClass() {
    const auto* handler = Engine::FindObjectOfType<ContentApp::ContentLoadHandlerNumbers>(true);
    return handler ? &handler->GetPictureClass() : nullptr;
}

// The fallback also covers a handler whose Make is empty. Its pictures are no Coloring::Pattern,
// so they can be shown and opened but not replayed.
ContentApp::ContentFactory PictureFactory() {
    if (const ContentApp::PictureClass* pictures = HandlerPictureClass(); pictures && pictures->Make) return pictures->Make;
    return [](const std::string& id) -> ContentApp::ContentPtr { return std::make_shared<LoadedPicture>(id); };
}

bool PicturePopup::ReadPictureID(const std::any& data) {
    const auto* id = UI::PopupArgAs<std::string>(data, 0);
    // On failure the previous _patternID stays, and the caller has to stop.
    if (!id) return false;
    _patternID = *id;
    return true;
}

void PicturePopup::StartShowingPicture() {
    ShowSavedPreview().Forget();
    // Without an animator there is no show animation whose end could start the load, so it is
    // started here.
    if (!GetAnimator()) OnShowAnimationEnded();
}

Engine::Task<void> PicturePopup::ShowSavedPreview() {
    ContentApp::IContentLoadService* service = _contentLoadService.Get();
    if (!service) {
        // Nothing will be shown, so the flag is set at once; otherwise FadeCover would sit out its
        // whole wait.
        _coverPreviewSettled = true;
        co_return;
    }
    const Engine::Ref<PicturePopup> self = this;
    // The callback turns false once the popup is gone or the fade has begun, which marks a late
    // preview as no longer wanted.
    Engine::Task<void> shown = ContentApp::ShowPreviewAsCellShowsIt(
        *service, _contentCatalogService.Get(), _patternID, _hidePanel,
        [self] { return self && !self->_coverFadeStarted; });
    co_await shown;
    if (self) self->_coverPreviewSettled = true;
}

void PicturePopup::OnShowAnimationEnded() {
    // The load runs once however often this is called. An empty ID does not set the flag, so a
    // call made after the ID is known can still start it.
    if (_loadStarted || _patternID.empty()) return;
    _loadStarted = true;
    LoadPopupContent().Forget();
}

Engine::Task<void> PicturePopup::LoadPopupContent() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    ContentApp::IContentLoadService* service = _contentLoadService.Get();
    ContentApp::ContentPtr picture;
    if (service) {
        const Engine::Ref<PicturePopup> self = this;
        const Engine::Ref<ContentApp::IContentLoadService> serviceRef = service;
        Engine::Task<ContentApp::ContentPtr> load = service->LoadContentWithFactoryAsync(
            _patternID, PictureFactory(), std::make_shared<Engine::CancellationTokenSource>(), std::string());
        picture = co_await load;
        if (!self) {
            // The popup went while the picture loaded: nobody holds this reference.
            if (picture && serviceRef) serviceRef->UnloadContent(picture.get());
            co_return;
        }
        _picture = picture;
    }
    // Started before the result is checked, so the cover also fades when the load failed or there
    // was no service.
    StartRoutine(FadeCover());
    if (!picture) {
        Engine::Log::Warning("PicturePopup: " + _patternID + " did not load; its actions are hidden", this);
        _pictureFailed = true;
        OnPictureFailed();
        co_return;
    }
    // The order counts: the picture is prepared before the replay receives it, and the arrived
    // hook, which may enable actions, runs when _picture and its reference are settled.
    PreparePicture(*picture);
    if (ContentApp::IContentLoadService* live = _contentLoadService.Get()) HandPictureToReplay(*live);
    OnPictureArrived();
    // If _reference holds the picture, the replay did not take it and there is nothing to start.
    if (!_coloringControllerFillAnimation || _reference.Holds()) co_return;
    const Engine::Ref<PicturePopup> self = this;
    co_await Engine::Tasks::DelayFrames(ReplayDelayFrames);
    if (!self) co_return;
    // A popup closed in the meantime (Continue tapped at once) has put its stage away; it goes at
    // the end of the frame.
    Coloring::ColoringControllerFillAnimation* live = _coloringControllerFillAnimation.Get();
    if (live && live->IsActiveAndEnabled()) live->StartAnimation(0.0f);
}

std::shared_ptr<Coloring::Pattern> PicturePopup::ReplayedPicture() const {
    return std::dynamic_pointer_cast<Coloring::Pattern>(_picture);
}

// Settles who gives the load's reference back. If the replay holds the picture after Init, the
// reference is the replay's; in every other case _reference takes it and OnDestroy releases it.
void PicturePopup::HandPictureToReplay(ContentApp::IContentLoadService& service) {
    const std::shared_ptr<Coloring::Pattern> pattern = ReplayedPicture();
    Coloring::ColoringControllerFillAnimation* replay = _coloringControllerFillAnimation.Get();
    if (replay && pattern) {
        replay->Init(pattern, {}, {}, {});
        if (replay->HeldPicture() == pattern) return;
    } else if (replay) {
        Engine::Log::Warning("PicturePopup: " + _patternID + " is no colour-by-number picture; it is not replayed", this);
    }
    _reference = PictureReference(service, _picture);
}

Engine::Routine PicturePopup::FadeCover() {
    Engine::UI::Image* cover = _hidePanel.Get();
    if (!cover) co_return;
    // The cover shows the saved preview before it fades to the picture, so a picture that came in
    // first waits for the preview a little, never long.
    const double waitEnd = OwnerLoop().FrameTime().UnscaledTime() + CoverPreviewWaitSeconds;
    // Unscaled time keeps the wait and the fade running while game time is paused.
    while (!_coverPreviewSettled && OwnerLoop().FrameTime().UnscaledTime() < waitEnd) {
        co_await Engine::WaitForNextFrame{};
        if (!_hidePanel) co_return;
    }
    // Set before the first fading frame, so that the preview callback refuses a sprite from here
    // on.
    _coverFadeStarted = true;
    cover = _hidePanel.Get();
    cover->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    while (true) {
        co_await Engine::WaitForNextFrame{};
        Engine::UI::Image* live = _hidePanel.Get();
        if (!live) co_return;
        Engine::Color color = live->GetColor();
        // Each frame removes a share of the alpha that is left: with a step of 0.1 it goes 1, 0.9,
        // 0.81. That only approaches zero, so the snap below is what ends the loop.
        const float step = CoverFadeSpeed * static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime());
        color = {color.r + (1.0f - color.r) * step, color.g + (1.0f - color.g) * step,
                 color.b + (1.0f - color.b) * step, color.a - color.a * step};
        if (color.a <= CoverSnapAlpha) color.a = 0.0f;
        live->SetColor(color);
        if (color.a > 0.0f) continue;
        // Faded: the saved preview is no longer seen.
        live->SetSprite(nullptr);
        co_return;
    }
}

void PicturePopup::OpenColoring(bool restart) {
    // A local copy keeps the picture alive through the calls below, whatever they do to the
    // popup's members.
    const ContentApp::ContentPtr picture = _picture;
    ContentApp::IContentLoadService* service = _contentLoadService.Get();
    if (!picture || !service) {
        Close();
        return;
    }
    // The replay reads the history a restart empties.
    StopReplay();
    if (restart) service->DeleteLocalContentProgress(*picture);
    // The colouring screen gets a reference of its own, taken before Close, so the popup giving up
    // its own does not leave the screen without one.
    service->IncreaseReferences(picture->ID());
    if (UI::IScreenService* screens = _screenService.Get()) {
        screens->ShowScreenAsync(SCREEN::Coloring, std::any(picture), false, false);
    } else {
        // Nobody takes the colouring screen's reference over.
        service->UnloadContent(picture.get());
    }
    Close();
}

void PicturePopup::ConfirmDelete() {
    UI::IPopupsManager* popups = _popupsManager.Get();
    const Engine::Ref<ContentApp::IContentLoadService> service = _contentLoadService;
    if (!popups || !service) return;
    // The confirmation holds a reference of its own; whatever happens to it, it goes back once.
    auto held = std::make_shared<PictureReference>();
    // After a failed load there is no picture to hold, and the holder stays empty; deleting still
    // works by ID.
    if (_picture) {
        service->IncreaseReferences(_picture->ID());
        *held = PictureReference(*service, _picture);
    }
    const std::string id = _patternID;
    // Captures the holder, the service and the ID but not the popup, which the confirmation
    // replaces. The holder is shared because std::function copies its target, and all copies must
    // agree on whether the reference was already forgotten.
    auto accept = [held, service, id] {
        held->Forget();
        if (ContentApp::IContentLoadService* live = service.Get()) live->DeleteLocalContent(id);
    };
    popups
        ->ShowPopupAsync<UI::PopupConfirm>(
            POPUP::PopupConfirm, UI::PopupShow::REPLACE_CURRENT,
            std::function<void(UI::PopupConfirm&)>([accept](UI::PopupConfirm& confirm) {
                confirm.Init("", DeleteQuestionKey, DeleteQuestionHeight, DeleteKey, CancelKey, true, accept, {});
            }))
        .Forget();
}

void PicturePopup::StopReplay() {
    if (Coloring::ColoringControllerFillAnimation* replay = _coloringControllerFillAnimation.Get()) replay->StopAnimation(false);
}

void PicturePopup::Close() {
    // The replay stops before the base class starts closing, so it does not run on behind a
    // closing popup.
    StopReplay();
    UI::Popup::Close();
}

void PicturePopup::OnDestroy() {
    // Covers the case where the replay did not take the picture.
    _reference.Release();
    UI::Popup::OnDestroy();
}

}  // namespace Tintora::Lobby
