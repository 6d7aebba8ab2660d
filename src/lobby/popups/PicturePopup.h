#pragma once
// What the fill-progress popup and the continue popup share: the show data [picture ID, ...],
// loading the picture for the replay once the show animation has ended (the popup holds that
// reference until it goes), the white cover over the replay that fades out, and the actions on
// the picture: open it on the colouring screen (with a reference of its own), restart it, and
// delete it after a confirmation.
//
// The cover shows the picture's saved preview (the picture as the player left it, as its cell
// in the lobby shows it) from the moment the popup shows, so the popup has the picture at once
// while the picture itself loads; the cover then fades into the replay, which colours it again
// from the blank picture. A preview that arrives once the fade has begun is not shown, and the
// cover lets its preview go when it has faded.
//
// The picture's actions do nothing until the picture has arrived; after a failed load they are
// hidden, so the popup never acts on no picture.
//
// The popup's reference on the picture is held by its replay controller, which gives it back
// when the popup goes (the popup holds it itself when there is no replay to take it). Deleting
// takes one reference more for the confirmation: accepted, the deletion gives it back; declined
// or closed, it is given back then. So every reference taken goes back exactly once.
//
// Pictures load as the class the colour-by-number content handler loads them as.

#include <any>
#include <memory>
#include <string>

#include "coloring/replay/ColoringControllerFillAnimation.h"
#include "content/ContentLoadHandler.h"
#include "content/IContentLoadService.h"
#include "content/catalog/IContentCatalogService.h"
#include "core/services/LocatorMarks.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tasks/Task.h"
#include "lobby/contracts/PicturePopupServices.h"
#include "lobby/popups/PictureReference.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/Popup.h"
#include "ui/screens/IScreenService.h"

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI

namespace Tintora::Lobby {

class PicturePopup : public UI::Popup, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(PicturePopup, Core::LocatorMarks, TINTORA_INJECT(_contentLoadService),
                            TINTORA_INJECT(_screenService), TINTORA_INJECT(_popupsManager),
                            TINTORA_INJECT(_contentCatalogService))
public:
    static constexpr const char* DeleteQuestionKey = "AskDeleteMessage";
    static constexpr float DeleteQuestionHeight = 230.0f;
    static constexpr const char* DeleteKey = "Delete";
    static constexpr const char* CancelKey = "Cancel";
    // The cover's fade speed (per unscaled second) and where it snaps to transparent.
    static constexpr float CoverFadeSpeed = 4.0f;
    static constexpr float CoverSnapAlpha = 0.05f;
    // Whether the cover has begun to fade to the picture (after the saved preview settled, or
    // its short wait ran out).
    bool CoverFadeStarted() const { return _coverFadeStarted; }
    // How long (unscaled seconds) a picture that is in waits for its saved preview to reach the
    // cover before the cover fades anyway; a device preview loads in a frame or two.
    static constexpr double CoverPreviewWaitSeconds = 3.0;

    Engine::Ref<Engine::UI::Image> _hidePanel;
    Engine::Ref<Coloring::ColoringControllerFillAnimation> _coloringControllerFillAnimation;

    void OnShowAnimationEnded() override;
    // The replay stops as the popup starts to leave: it lives with the popup on the screen, and
    // what the popup's actions do to the picture (a restart empties its history) must not meet a
    // replay still running through the hide animation.
    void Close() override;
    void OnDestroy() override;

    const std::string& PatternID() const { return _patternID; }
    // The loaded picture; null before it arrives and after a failed load.
    const ContentApp::ContentPtr& Pattern() const { return _picture; }
    // The loaded picture as the replay plays it; null when it is no colour-by-number picture.
    std::shared_ptr<Coloring::Pattern> ReplayedPicture() const;
    bool PictureFailed() const { return _pictureFailed; }

protected:
    // Reads the picture ID of the show data; false without one.
    bool ReadPictureID(const std::any& data);
    // Puts the picture's saved preview on the cover, and starts the load when the popup has no
    // show animation (otherwise its end starts it).
    void StartShowingPicture();
    // The picture's own actions: usable once it has arrived, hidden after a failed load.
    virtual void OnPictureArrived() {}
    virtual void OnPictureFailed() {}
    // Opens the colouring screen with the picture (restarted first when asked) and closes.
    void OpenColoring(bool restart);
    // Asks to delete the picture; the accepted deletion gives the popup's reference back.
    void ConfirmDelete();
    // Called on the picture once it has arrived, before the replay starts.
    virtual void PreparePicture(ContentApp::Content&) {}

    Engine::Ref<ContentApp::IContentLoadService> _contentLoadService;
    Engine::Ref<UI::IScreenService> _screenService;
    Engine::Ref<UI::IPopupsManager> _popupsManager;
    Engine::Ref<ContentApp::IContentCatalogService> _contentCatalogService;
    std::string _patternID;
    ContentApp::ContentPtr _picture;
    // The popup's reference while no replay holds it.
    PictureReference _reference;

private:
    Engine::Task<void> LoadPopupContent();
    // The replay takes the popup's reference with the picture; without one the popup keeps it.
    void HandPictureToReplay(ContentApp::IContentLoadService& service);
    Engine::Task<void> ShowSavedPreview();
    Engine::Routine FadeCover();
    void StopReplay();

    bool _loadStarted = false;
    bool _coverFadeStarted = false;
    bool _coverPreviewSettled = false;
    bool _pictureFailed = false;
};

// The picture class of the colour-by-number content handler in the scene; null without one.
const ContentApp::PictureClass* HandlerPictureClass();
// The factory of the picture class pictures are loaded as.
ContentApp::ContentFactory PictureFactory();

}  // namespace Tintora::Lobby
