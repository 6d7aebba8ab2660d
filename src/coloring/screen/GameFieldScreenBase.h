#pragma once
// The full screen on which one picture is coloured, and what is the same for any play field: it
// opens a picture (UI, controller, palette, start events, saver, progress rewards), answers the
// back key with the exit popup (saving first), runs the completion sequence when the last segment
// is coloured, and publishes the leave event when it closes. Its exit popup comes one at a time:
// a back press while the one asked for is on its way, stacked away or leaving asks for no other,
// and the popup goes when the screen closes. It binds itself under
// IGameFieldScreen (and as the source of completions) when created, and keeps the lobby's main
// camera off while it is shown: the play field has its own camera.
//
// The completion sequence is one task whose waits let the game run: touch is locked from the
// lock to its unlock, the final save marks the picture completed, then the completion events,
// the last progress reward, the zoom-out and the completion popup follow, and once no popup is
// open the screen asks to be closed. An exception on the way is logged whole and ends the
// sequence there (a cancellation, as the game ends while it waits, only with an info line); the
// touch lock it took is always given back, also when the screen goes away while the sequence
// waits. A picture that opens with every segment coloured but without the completion marker
// (the game ended before its completion reached the device) runs the completion sequence once
// its field has loaded.
//
// The saver follows the controller's session progress, so what the player colours reaches the
// device within seconds while the picture is open. When a write of the picture fails (a full
// disk), the player is told so with a message popup; the device keeps its previous state. The
// message comes once for a run of failed writes, and once more if the finished picture's write
// fails; a write that succeeds ends the run.

#include <memory>
#include <string>

#include "coloring/FieldCollaborators.h"
#include "coloring/GameFieldControllerBase.h"
#include "coloring/PatternContent.h"
#include "coloring/camera/CameraController.h"
#include "coloring/fieldui/GameFieldUIController.h"
#include "coloring/saver/LevelSaveHandler.h"
#include "coloring/screen/ExitPopupRequest.h"
#include "coloring/screen/IGameFieldScreen.h"
#include "core/contracts/IContentAlbumsService.h"
#include "core/contracts/IContentProgressRewardService.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/contracts/IRewardGrant.h"
#include "core/save/ISaveService.h"
#include "core/services/LocatorMarks.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tasks/Task.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/screens/IScreenService.h"
#include "ui/screens/Screen.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Tintora::Coloring {

class GameFieldScreenBase : public UI::Screen,
                            public Core::LocatorMarks,
                            public IGameFieldScreen,
                            public IPatternCompletionSource {
    TINTORA_INJECT_SERVICES(GameFieldScreenBase, Core::LocatorMarks, TINTORA_INJECT(_popupsManager),
                            TINTORA_INJECT(_screenService), TINTORA_INJECT(_saveService),
                            TINTORA_INJECT(_currencyManager), TINTORA_INJECT(_rewardGrant),
                            TINTORA_INJECT(_rewardService), TINTORA_INJECT(_cameraController))
public:
    static constexpr float PlacePercent10Value = 0.1f;
    static constexpr float DefaultZoomOutSize = 9.4f;
    static constexpr const char* CompletePatternPlace = "Coloring Screen: CompletePattern";
    static constexpr const char* MessageEffectAwasome = "MessageEffectAwasome";
    static constexpr double CompletionMessageSeconds = 1.0;
    static constexpr double BeforeZoomOutSeconds = 0.5;
    static constexpr float ZoomOutSeconds = 0.5f;
    static constexpr double BeforePopupSeconds = 0.3;
    // The text keys of the message shown when the picture could not be written.
    static constexpr const char* SaveFailedTitleKey = "SaveFailedTitle";
    static constexpr const char* SaveFailedMessageKey = "SaveFailedMessage";

    // ---- scene values ----
    Engine::Ref<LevelSaveHandler> _saveHandler;
    Engine::Ref<GameFieldControllerBase> _gameController;
    Engine::Ref<GameFieldUIController> _uiController;
    // Hidden when the completion popup is ready.
    Engine::Ref<Engine::SceneObject> _patternObject;
    float _zoomOutSize = DefaultZoomOutSize;
    // Seconds; 0 or less: none.
    float _popupCompleteShowDelay = 0.0f;

    // Milliseconds; the setter stores its value as it is.
    float PopupCompleteShowDelay() const { return _popupCompleteShowDelay * 1000.0f; }
    void SetPopupCompleteShowDelay(float value) { _popupCompleteShowDelay = value; }

    // ---- IGameFieldScreen and the completion source ----
    Engine::EventSource<PatternContent&>& OnInitPattern() override { return _onInitPattern; }
    Engine::EventSource<PatternContent&>& OnCompletedPattern() override { return _onCompletedPattern; }
    Engine::EventSource<const PatternContent&>& CompletedPatternEvent() override { return _completedPatternEvent; }

    // ---- the screen ----
    bool CanClose() const override;
    // data: the picture (a content pointer holding a PatternContent).
    void Show(const std::any& data, bool returnedShow) override;
    Engine::Task<void> Close() override;
    // The completion sequence.
    Engine::Task<void> CompleteLevel();
    virtual void SendEventsOnLevelComplete();
    virtual void DoOnScreenClose() {}
    // Tweens the camera's size (and, unless onlyChangeZoom, its x and y) there, linearly.
    virtual void CameraZoomOut(float zoom, Engine::Vector3 position, float time, bool onlyChangeZoom);
    // The progress-reward service checked a stage reward: the picture is saved.
    void OnOpenReward(int stage);

    const std::shared_ptr<PatternContent>& CurrentContent() const { return _currentContent; }
    bool IsCompleted() const { return _completed; }
    bool IsShowingComplete() const { return _showingComplete; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    virtual void OnPause(bool paused);
    // The 10 % promo placement, once per opening; at the start it only notes a progress there.
    void CheckProgressPlaces(bool start);
    float SessionProgress() const;
    void ShowMessageEffect(const char* effectName) const;
    void Publish(const std::string& id, const std::string& description, float count = 0.0f) const;

    Engine::Ref<UI::IPopupsManager> _popupsManager;
    Engine::Ref<UI::IScreenService> _screenService;
    Engine::Ref<Core::ISaveService> _saveService;
    // Read for the balance of finished pictures; the completion's grant goes through _rewardGrant.
    Engine::Ref<Economy::ICurrencyManager> _currencyManager;
    Engine::Ref<Economy::IRewardGrant> _rewardGrant;
    Engine::Ref<Economy::IContentProgressRewardService> _rewardService;
    Engine::Ref<CameraController> _cameraController;

    std::shared_ptr<PatternContent> _currentContent;

private:
    void SetupEventsOnLevelStart(float progress) const;
    void SetupSaveHandler(float progress);
    // After each write of the picture: tells the player when it failed (see the header comment).
    void OnPictureWritten(bool written);
    void SetupContentProgressReward();
    void DoOnGameFieldLoad();
    bool ShowPopupContentExit() const;
    // A picture the controller can't show (its meta can't be used, its key texture is wrong):
    // nothing of it is saved, the player is told it could not be loaded, and the screen goes
    // back to the one it came from.
    Engine::Routine LeaveUnshownPicture();
    // The steps of the completion; false when the screen went while a wait ran.
    Engine::Task<void> CompletionSteps(Engine::Ref<GameFieldScreenBase> self, bool& touchLocked);

    Engine::EventSource<PatternContent&> _onInitPattern;
    Engine::EventSource<PatternContent&> _onCompletedPattern;
    Engine::EventSource<const PatternContent&> _completedPatternEvent;
    Engine::Ref<Engine::Camera> _mainCamera;
    // The exit popup the back key asked for; the back key's question (CanClose) asks for it.
    mutable ExitPopupRequest _exitPopup;
    Engine::SubscriptionId _checkRewardSubscription = 0;
    bool _closingStarted = false;
    bool _pictureUnshown = false;
    bool _completed = false;
    bool _showingComplete = false;
    bool _placePercent10 = false;
    bool _openRewardBind = false;
    bool _writtenBind = false;
    // What the failed-write message was last shown for, since the last write that succeeded.
    enum class FailureTold { Nothing, Progress, Completion };
    FailureTold _failureTold = FailureTold::Nothing;
};

}  // namespace Tintora::Coloring
