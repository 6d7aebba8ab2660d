#pragma once
// Two ways back into a picture started and not finished.
//
// PopupContinueColoring (POPUP PopupContinueColoring): the content handler shows it for a tapped
// picture saved on the device but not completed, when its continue setting is on. It replays the
// colouring so far and offers continue, colour again from scratch, and delete. Show data:
// [picture ID, category].
//
// ContinueColoring: a panel on a lobby page that, a few seconds after it starts, slides in with
// the preview of the most recently saved unfinished picture and hides again a few seconds later;
// a tap takes the player to the lobby's progress page. Leaving its page hides it at once.

#include <memory>
#include <string>
#include <vector>

#include "content/IContentLoadService.h"
#include "content/catalog/IContentCatalogService.h"
#include "content/unlock/ContentUnlockerService.h"
#include "core/services/LocatorMarks.h"
#include "engine/Routine.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/UiEvent.h"
#include "lobby/pages/Page.h"
#include "lobby/popups/PicturePopup.h"

namespace Engine {
class Animator;
}
namespace Engine::UI {
class RawImage;
}

namespace Tintora::Lobby {

class PopupContinueColoring : public PicturePopup {
public:
    Engine::Ref<Engine::UI::Button> _continueColorBtn;
    Engine::Ref<Engine::UI::Button> _colorAgainBtn;
    Engine::Ref<Engine::UI::Button> _deleteBtn;

    void Show(const std::any& data) override;
    void Start() override;
    void OnClickContinueColor() { OpenColoring(false); }
    void OnClickColorAgain() { OpenColoring(true); }
    void OnClickDelete() { ConfirmDelete(); }

    const std::string& Category() const { return _category; }

protected:
    void OnPictureArrived() override;
    void OnPictureFailed() override;
    void PreparePicture(ContentApp::Content& picture) override;

private:
    std::string _category = "All";
};

class ContinueColoring : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ContinueColoring, Core::LocatorMarks, TINTORA_INJECT(_contentLoadService),
                            TINTORA_INJECT(_contentUnlockerService), TINTORA_INJECT(_contentCatalogService))
public:
    static constexpr const char* ShowState = "Show";
    static constexpr const char* HideState = "Hide";
    static constexpr const char* QuickHideState = "QuickHide";
    static constexpr float ParkedOffset = 1000.0f;

    float _secondsBeforeShow = 5.0f;
    float _secondsBeforeClose = 5.0f;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::UI::RawImage> _contentPreview;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Page> _page;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CheckFocus(Page& page);
    void GoToPage();
    void Close();

    // The picture the panel shows; empty before it shows or when nothing is started.
    const std::string& ShownPicture() const { return _shownPicture; }

private:
    Engine::Routine ShowPanel();
    Engine::Task<void> LoadPreview(std::string contentID, bool hidden);
    void Play(const char* state);
    void Unsubscribe();

    Engine::Ref<ContentApp::IContentLoadService> _contentLoadService;
    Engine::Ref<ContentApp::ContentUnlockerService> _contentUnlockerService;
    Engine::Ref<ContentApp::IContentCatalogService> _contentCatalogService;
    std::vector<std::string> _localContentList;
    std::string _shownPicture;
    Engine::SubscriptionId _focusSubscription = 0;
    Engine::UI::ListenerId _clickListener = 0;
};

}  // namespace Tintora::Lobby
