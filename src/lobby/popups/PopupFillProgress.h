#pragma once
// The popup of a picture the player has coloured (POPUP PopupFillProgress): it replays the
// colouring and, by the picture's state, offers continue, colour again, delete, done, sharing
// an image or a recorded video of the replay, and for a picture finished a moment ago a panel of
// next pictures. Show data: [picture ID, justCompleted].
//
//   control              shown when (C: completed on the device, J: just completed)
//   share panel          C or J
//   continue             neither C nor J
//   done                 J
//   colour again         C and not J
//   delete               not J
//   next-pictures panel  J
//
// A shared image is the picture shot square at _screenshotResolution and written as
// "screenshot.jpg" in the persistent folder (overwritten by every share); a video is the replay
// recorded over 5 s, the buttons disabled while it records.
//
// With a sticker panel the picture's saved stickers lie on the replay's stage once the picture
// has arrived (the picture's actions wait for them), so the view and the shared image show them.
// A video shows them as the completion popup's does: hidden while the replay colours the
// picture, then appearing one by one; the recording ends after the last.

#include <string>

#include "coloring/complete/CompletionParts.h"
#include "coloring/complete/IStickersAnimation.h"
#include "core/contracts/AnalyticsNames.h"
#include "core/contracts/IAnalyticsManager.h"
#include "lobby/popups/PicturePopup.h"

namespace Tintora::Lobby {

class PopupFillProgress : public PicturePopup {
public:
    static constexpr int DefaultScreenshotResolution = 2048;
    static constexpr int ScreenshotQuality = 100;
    static constexpr const char* ScreenshotFile = "screenshot.jpg";
    static constexpr float VideoSeconds = 5.0f;
    static constexpr const char* ShareCheckoutEvent = Analytics::Events::ShareCheckout;
    static constexpr const char* ShareId = "Progress";
    static constexpr const char* PhotoType = "photo";
    static constexpr const char* VideoType = "video";
    // Frames an image share waits at most for the forced end of the replay (which still waits
    // out its first half second).
    static constexpr int ShareWaitFrames = 120;

    int _screenshotResolution = DefaultScreenshotResolution;
    Engine::Ref<Engine::SceneObject> _sharePanel;
    Engine::Ref<Engine::UI::Button> _shareImageBtn;
    Engine::Ref<Engine::UI::Button> _shareVideoBtn;
    Engine::Ref<Engine::UI::Button> _continueColorBtn;
    Engine::Ref<Engine::UI::Button> _completeBtn;
    Engine::Ref<Engine::UI::Button> _colorAgainBtn;
    Engine::Ref<Engine::UI::Button> _deleteBtn;
    Engine::Ref<Engine::UI::Button> _loadingBtn;
    Engine::Ref<IPictureSnapshot> _quadCamera;
    Engine::Ref<IVideoMaker> _videoMaker;
    Engine::Ref<Engine::UI::Image> _createVideoLoaderImage;
    Engine::Ref<INextLevelsPanel> _nextLevelsPanel;
    Engine::Ref<Coloring::IStickerPanel> _stickersPanel;
    Engine::Ref<Coloring::IStickersAnimation> _stickersAnimation;

    void Show(const std::any& data) override;
    void Start() override;

    // _showNextLevels while a panel is set; false (and cleared) without one.
    bool ShowNextLevels();
    void SetShowNextLevels(bool value) { _showNextLevels = _nextLevelsPanel ? value : false; }
    void ShowNextLeves(bool state);

    void OnClickContinueColor();
    void OnClickColorAgain();
    void OnClickDelete() { ConfirmDelete(); }
    void OnClickComplete() { Close(); }
    void OnClickShareImage() { ShareImageAsync().Forget(); }
    void OnClickShareVideo();
    void EnabledButtons(bool value);

    bool JustCompleted() const { return _justCompleted; }
    bool Completed() const { return _completed; }

protected:
    void OnPictureArrived() override;
    void OnPictureFailed() override;

private:
    Engine::Task<void> ShareImageAsync();
    // Places the picture's saved stickers on the stage, then makes the picture's actions usable.
    Engine::Task<void> PlaceStickersThenOfferActions();
    // The end of a video's replay: the stickers' appearance when there are stickers, then the end.
    void OnVideoReplayEnded();
    void EndVideo();
    void Share(const std::string& path, const char* shareType);
    void SetPictureActions(bool shown, bool usable);

    bool _showNextLevels = true;
    bool _justCompleted = false;
    bool _completed = false;
};

}  // namespace Tintora::Lobby
