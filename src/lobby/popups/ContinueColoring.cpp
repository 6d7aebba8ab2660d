/*
 * Drives the buttons of a popup around a picture's load, and runs a timed panel that previews a
 * locally stored picture. The popup disables the actions that need the picture, starts the load,
 * and lets the arrival or failure hook settle them. The panel runs as one routine: wait, read the
 * local list, play the show state, start the preview load, wait again, hide. Losing page focus
 * stops that routine wherever it stands, while the preview load runs apart from it and checks for
 * itself that the panel still exists.
 */
#include "lobby/popups/ContinueColoring.h"

#include "content/ContentAppConstants.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/pages/PagesScrollList.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::Lobby {
namespace {

void SetShown(const Engine::Ref<Engine::UI::Button>& button, bool shown) {
    if (Engine::UI::Button* target = button.Get()) target->GameObject().SetActive(shown);
}

void SetUsable(const Engine::Ref<Engine::UI::Button>& button, bool usable) {
    if (Engine::UI::Button* target = button.Get()) target->SetInteractable(usable);
}

}  // namespace

// ---- PopupContinueColoring ----

void PopupContinueColoring::Show(const std::any& data) {
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    UI::Popup::Show(data);
    // Without a picture ID no load starts and the buttons keep the state they had.
    if (!data.has_value() || !ReadPictureID(data)) return;
    // An absent category leaves the previous value, at first "All".
    if (const auto* category = UI::PopupArgAs<std::string>(data, 1)) _category = *category;
    for (const Engine::Ref<Engine::UI::Button>* button : {&_continueColorBtn, &_colorAgainBtn, &_deleteBtn}) {
        SetShown(*button, true);
    }
    // The picture's own actions wait for the picture.
    SetUsable(_continueColorBtn, false);
    SetUsable(_colorAgainBtn, false);
    // Has to follow the disabling above: without an animator this call goes straight on to the
    // load, whose hooks set the same buttons.
    StartShowingPicture();
}

void PopupContinueColoring::Start() {
    if (Engine::UI::Button* button = _continueColorBtn.Get()) button->OnClick().AddListener([this] { OnClickContinueColor(); });
    if (Engine::UI::Button* button = _colorAgainBtn.Get()) button->OnClick().AddListener([this] { OnClickColorAgain(); });
    if (Engine::UI::Button* button = _deleteBtn.Get()) button->OnClick().AddListener([this] { OnClickDelete(); });
}

void PopupContinueColoring::OnPictureArrived() {
    SetUsable(_continueColorBtn, true);
    SetUsable(_colorAgainBtn, true);
}

// Only the two actions that need the loaded picture go; delete stays, since it works from the
// picture ID alone.
void PopupContinueColoring::OnPictureFailed() {
    SetShown(_continueColorBtn, false);
    SetShown(_colorAgainBtn, false);
}

// Runs before the picture is handed to the replay, so the category is set by then. Without a
// handler, or without its SetCategory, the picture is left as loaded.
void PopupContinueColoring::PreparePicture(ContentApp::Content& picture) {
    const ContentApp::PictureClass* pictures = HandlerPictureClass();
    if (pictures && pictures->SetCategory) pictures->SetCategory(picture, _category);
}

// ---- ContinueColoring ----

void ContinueColoring::Start() {
    if (Page* page = _page.Get()) {
        _focusSubscription = page->PageUnFocusedEvent.Subscribe([this](Page& left) { CheckFocus(left); });
    }
    StartRoutine(ShowPanel());
}

// Called on disable and again on destroy. Zeroing _clickListener also matters to ShowPanel, which
// adds a click listener only while it is 0.
void ContinueColoring::Unsubscribe() {
    if (Page* page = _page.Get()) page->PageUnFocusedEvent.Unsubscribe(_focusSubscription);
    _focusSubscription = 0;
    if (Engine::UI::Button* button = _button.Get()) button->OnClick().RemoveListener(_clickListener);
    _clickListener = 0;
}

void ContinueColoring::OnDisable() {
    Unsubscribe();
    // Parked out of sight: nothing brings it back.
    Engine::Vector3 position = UI::RectWorldPosition(GameObject());
    position.x += ParkedOffset;
    UI::SetRectWorldPosition(GameObject(), position);
}

void ContinueColoring::OnDestroy() { Unsubscribe(); }

void ContinueColoring::CheckFocus(Page&) {
    // Ends ShowPanel at whichever wait it is in, so a panel still waiting does not slide in later
    // and one on show does not play its timed hide after the quick one.
    StopAllRoutines();
    Play(QuickHideState);
}

void ContinueColoring::GoToPage() {
    PagesScrollList::GoToPageGlobal(EnumToString(ContentApp::ContentAppConstants::Pages::Progress));
    Close();
}

void ContinueColoring::Close() { Play(HideState); }

void ContinueColoring::Play(const char* state) {
    if (Engine::Animator* animator = _animator.Get()) animator->Play(state);
}

Engine::Routine ContinueColoring::ShowPanel() {
    co_await Engine::WaitForGameSeconds{_secondsBeforeShow};
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    ContentApp::IContentLoadService* service = _contentLoadService.Get();
    _localContentList = service ? service->GetLocalContentList(true, false) : std::vector<std::string>{};
    // With nothing stored the routine ends before any state is played, so the panel does not
    // appear and no click listener is added.
    if (_localContentList.empty()) co_return;
    Play(ShowState);
    if (Engine::UI::Button* button = _button.Get(); button && !_clickListener) {
        _clickListener = button->OnClick().AddListener([this] { GoToPage(); });
    }
    _shownPicture = _localContentList.back();
    const ContentApp::IContentCatalogService* catalog = _contentCatalogService.Get();
    const ContentApp::ContentInfo* entry = catalog ? catalog->GetContentByID(_shownPicture) : nullptr;
    // Not awaited, so a slow preview does not delay the closing timer: with the default times the
    // panel shows after 5 s and starts hiding 5 s later, loaded or not. A picture without a
    // catalog entry counts as not hidden.
    LoadPreview(_shownPicture, entry && entry->IsHiddenPattern).Forget();
    co_await Engine::WaitForGameSeconds{_secondsBeforeClose};
    Close();
}

Engine::Task<void> ContinueColoring::LoadPreview(std::string contentID, bool hidden) {
    // The component can be destroyed while a load is awaited; this reference lets the code after
    // the await find out before it touches a member.
    const Engine::Ref<ContinueColoring> self = this;
    ContentApp::TexturePtr texture;
    // A stored preview larger than the image decodes at the size it is shown at.
    const Engine::UI::RawImage* shownIn = _contentPreview.Get();
    const Engine::PixelSize shown = shownIn ? UI::ShownPixelSize(shownIn->GameObject()) : Engine::PixelSize{};
    if (hidden) {
        ContentApp::IContentLoadService* service = _contentLoadService.Get();
        if (!service) co_return;
        // The cancellation source is kept nowhere in this class, so closing the panel does not
        // cancel the load; a result that comes too late is dropped by the check at the end.
        Engine::Task<ContentApp::TexturePtr> load =
            service->LoadHiddenContentPreview(contentID, std::make_shared<Engine::CancellationTokenSource>(), shown);
        texture = co_await load;
    } else {
        ContentApp::ContentUnlockerService* unlocker = _contentUnlockerService.Get();
        if (!unlocker) co_return;
        Engine::Task<ContentApp::TexturePtr> load = unlocker->LoadContentPreviewTexture(contentID, shown);
        texture = co_await load;
    }
    if (!self || !texture) co_return;
    if (Engine::UI::RawImage* image = _contentPreview.Get()) image->SetTexture(std::move(texture));
}

}  // namespace Tintora::Lobby
