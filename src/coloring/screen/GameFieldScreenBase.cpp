/*
 * Runs one picture's session on a play screen, from loading through saving to completion or
 * leaving. Show takes the picture out of its data, starts the controller, UI, save handler and
 * rewards, and derives _completed from the progress. The flags _completed, _showingComplete,
 * _closingStarted and _pictureUnshown are reset there and decide what CanClose and Close permit.
 * CompleteLevel drives the finishing sequence as a coroutine that checks after its waits that the
 * screen still lives. The save handler is called on a reward, a back press, completion, pause and
 * quit.
 */
#include "coloring/screen/GameFieldScreenBase.h"

#include <cmath>
#include <exception>
#include <functional>

#include "content/ContentAppConstants.h"
#include "core/constants/EnumNames.h"
#include "core/contracts/PlaceEvents.h"
#include "core/events/EventsManager.h"
#include "core/events/ProfileEvents.h"
#include "core/screen/UITouchBlockerHandler.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTweens.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/tween/TweenShortcuts.h"
#include "ui/popups/GenericPopups.h"
#include "ui/popups/PopupShow.h"
#include "core/contracts/IMusicService.h"

namespace Tintora::Coloring {

using ContentApp::ContentAppConstants::PatternEvents;
using ContentApp::ContentAppConstants::ProfileDataType;
using ContentApp::ContentAppConstants::QuestsKeys;

namespace {

// The text keys of the message that a picture could not be loaded.
constexpr const char* NotLoadedTitleKey = "PictureNotLoadedTitle";
constexpr const char* NotLoadedMessageKey = "PictureNotLoaded";

}  // namespace

// ---- creation, enabling, disabling ----

void GameFieldScreenBase::Awake() {
    Screen::Awake();
    _mainCamera = Engine::Camera::Main();
    Core::ServiceLocator::Bind<IGameFieldScreen>(this);
    Core::ServiceLocator::Bind<IPatternCompletionSource>(this);
}

void GameFieldScreenBase::OnEnable() {
    // A main camera inside this screen's own hierarchy is left on; one outside is switched off
    // here and on again in OnDisable.
    if (Engine::Camera* camera = _mainCamera.Get(); camera && !camera->GameObject().IsChildOf(GameObject())) {
        camera->GameObject().SetActive(false);
    }
}

void GameFieldScreenBase::OnDisable() {
    if (Engine::Camera* camera = _mainCamera.Get()) camera->GameObject().SetActive(true);
    if (Economy::IContentProgressRewardService* rewards = _rewardService.Get(); rewards && _openRewardBind) {
        rewards->OnCheckReward().Unsubscribe(_checkRewardSubscription);
        // Dropping the flag along with the subscription lets the next Show subscribe again.
        _openRewardBind = false;
    }
}

// ---- helpers ----

float GameFieldScreenBase::SessionProgress() const {
    const GameFieldControllerBase* controller = _gameController.Get();
    return controller ? controller->GetLevelSessionProgress() : 0.0f;
}

void GameFieldScreenBase::ShowMessageEffect(const char* effectName) const {
    const GameFieldUIController* ui = _uiController.Get();
    if (GameFieldUIEffectsHandler* effects = ui ? ui->EffectsHandler.Get() : nullptr) effects->ShowMessage(effectName);
}

void GameFieldScreenBase::Publish(const std::string& id, const std::string& description, float count) const {
    Core::ProfileEvents::Instance().Publish(EnumToString(ProfileDataType::ForProfile), {id, description, count});
}

// ---- opening ----

void GameFieldScreenBase::Show(const std::any& data, bool returnedShow) {
    Screen::Show(data, returnedShow);
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    Presentation::StartMusicPlaylist(Presentation::Playlists::Coloring);
    const auto* content = std::any_cast<ContentApp::ContentPtr>(&data);
    _currentContent = content ? std::dynamic_pointer_cast<PatternContent>(*content) : nullptr;
    _completed = _showingComplete = _closingStarted = _pictureUnshown = false;
    if (!_currentContent) {
        Engine::Log::Error("ColoringScreen : Show : the data is no picture", this);
        return;
    }
    if (GameFieldUIController* ui = _uiController.Get()) ui->Init();
    if (GameFieldControllerBase* controller = _gameController.Get()) {
        if (!controller->Init(_currentContent)) {
            // Set before the routine starts, so that CanClose answers true without asking for an
            // exit popup. The rest of Show is skipped for such a picture: no save handler, start
            // events or rewards.
            _pictureUnshown = true;
            StartRoutine(LeaveUnshownPicture());
            return;
        }
        // The action already set on the controller is kept and run first. The Ref, in place of a
        // bare this, makes a load that ends after the screen has gone do nothing here.
        std::function<void()> previous = controller->OnGameFieldLoadAction();
        const Engine::Ref<GameFieldScreenBase> self(*this);
        controller->SetOnGameFieldLoadAction([previous, self] {
            if (previous) previous();
            if (GameFieldScreenBase* screen = self.Get()) screen->DoOnGameFieldLoad();
        });
    }
    if (GameFieldUIController* ui = _uiController.Get()) {
        if (GameFieldUIElement* pallet = ui->UIElement(BaseElement::Pallet)) pallet->InitElement(std::any(_currentContent));
        ui->ShowUIOnStart();
    }
    const float progress = _currentContent->GetProgress();
    SetupEventsOnLevelStart(progress);
    SetupSaveHandler(progress);
    // Compared exactly, so a picture at 0.99 is still unfinished and CanClose will ask before
    // leaving it.
    _completed = progress == 1.0f;
    CheckProgressPlaces(true);
    SetupContentProgressReward();
    Core::EventsManager::Instance().Publish<float>(ProgressEvents::PlayScreenOpen, progress);
    _onInitPattern.Raise(*_currentContent);
    if (Core::ISaveService* save = _saveService.Get()) save->Save(false);
    Places::Reach(PLACE::EnterContent);
}

void GameFieldScreenBase::SetupEventsOnLevelStart(float progress) const {
    const std::string& category = _currentContent->Category();
    if (progress == 0.0f) Publish(EnumToString(REASON::StartPattern), category);
    Publish(EnumToString(PLACE::EnterContent), category);
}

void GameFieldScreenBase::SetupSaveHandler(float progress) {
    LevelSaveHandler* saver = _saveHandler.Get();
    if (!saver) return;
    // The callbacks hold a Ref to the controller, which may be gone when the handler calls them;
    // they then save nothing, give no picture and report progress 0.
    const Engine::Ref<GameFieldControllerBase> controller = _gameController;
    saver->SetupHandler(
        _currentContent, false,
        [controller] {
            if (GameFieldControllerBase* live = controller.Get()) live->SaveCurrentProgress();
        },
        [controller]() -> ContentApp::TexturePtr {
            GameFieldControllerBase* live = controller.Get();
            return live ? live->TakeScreenShoot() : nullptr;
        },
        progress);
    saver->FollowProgress([controller] {
        const GameFieldControllerBase* live = controller.Get();
        return live ? live->GetLevelSessionProgress() : 0.0f;
    });
    _failureTold = FailureTold::Nothing;
    // The handler is set up anew by each Show, but the subscription to its result is made once;
    // without this guard a reopened screen would handle one failed write several times.
    if (_writtenBind) return;
    const Engine::Ref<GameFieldScreenBase> self(*this);
    saver->WrittenEvent().Subscribe([self](bool written) {
        if (GameFieldScreenBase* screen = self.Get()) screen->OnPictureWritten(written);
    });
    _writtenBind = true;
}

// Tells the player of a failed save without repeating it at each further failure. A success resets
// what was told; otherwise a popup comes only when the failure ranks above the last one told. Two
// failed progress saves in a row give one popup, and a failure after a success gives another.
void GameFieldScreenBase::OnPictureWritten(bool written) {
    if (written) {
        _failureTold = FailureTold::Nothing;
        return;
    }
    const LevelSaveHandler* saver = _saveHandler.Get();
    const FailureTold failure = saver && saver->Completed() ? FailureTold::Completion : FailureTold::Progress;
    if (failure <= _failureTold) return;
    _failureTold = failure;
    UI::IPopupsManager* popups = _popupsManager.Get();
    if (!popups) return;
    std::function<void(UI::MessagePopup&)> init = [](UI::MessagePopup& popup) {
        popup.Init(SaveFailedTitleKey, SaveFailedMessageKey);
    };
    popups->ShowPopupAsync<UI::MessagePopup>(POPUP::Message, UI::PopupShow::STACK, std::move(init)).Forget();
}

void GameFieldScreenBase::SetupContentProgressReward() {
    Economy::IContentProgressRewardService* rewards = _rewardService.Get();
    if (!rewards) return;
    const GameFieldControllerBase* controller = _gameController.Get();
    rewards->SetProgressRewardState(controller ? controller->Dificulty() : 0);
    rewards->SetProgressRewardContent(_currentContent ? _currentContent->ID() : std::string());
    // Show can run again with no OnDisable in between; the flag then keeps OnOpenReward from being
    // subscribed twice.
    if (!_openRewardBind) {
        _checkRewardSubscription = rewards->OnCheckReward().Subscribe([this](int stage) { OnOpenReward(stage); });
    }
    _openRewardBind = true;
}

// Runs as part of the controller's load action and relies on the _completed that Show derived from
// the progress. A picture at 0 gets its start save check; one partly coloured needs neither
// branch.
void GameFieldScreenBase::DoOnGameFieldLoad() {
    LevelSaveHandler* saver = _saveHandler.Get();
    if (!saver || !_currentContent) return;
    if (_completed) {
        // Every segment is coloured but the device has no completion marker: the game ended
        // before the completion was written. It is finished now, as when the last segment is
        // coloured: the marker first, then the events and the popup.
        if (saver->CheckForComplete()) CompleteLevel().Forget();
    } else if (_currentContent->GetProgress() == 0.0f) {
        saver->CheckStartSave();
    }
}

// Reports the place once and then returns early while _placePercent10 stays set. Opening a picture
// that is already past the threshold, or passing it with a booster in use, sets the flag without
// reporting, so the place is not reported later either.
void GameFieldScreenBase::CheckProgressPlaces(bool start) {
    if (_placePercent10 || !_currentContent || _currentContent->GetProgress() < PlacePercent10Value) return;
    _placePercent10 = true;
    const GameFieldControllerBase* controller = _gameController.Get();
    if (start || (controller && controller->GetUseBooster())) return;
    Places::Reach(PLACE::ContentPercent10);
}

void GameFieldScreenBase::OnOpenReward(int) {
    const GameFieldControllerBase* controller = _gameController.Get();
    if (controller && controller->CheatModeEnabled()) return;
    if (LevelSaveHandler* saver = _saveHandler.Get()) saver->Save(SavePlace::OnProgress, _completed, SessionProgress());
}

// ---- the back key ----

Engine::Routine GameFieldScreenBase::LeaveUnshownPicture() {
    Engine::Log::Warning("ColoringScreen : Show : " + _currentContent->ID() + " could not be loaded; back to the last screen",
                         this);
    // The screen service is still showing this screen when Show runs: the close waits a frame.
    co_await Engine::WaitForNextFrame{};
    if (UI::IScreenService* screens = _screenService.Get()) screens->CloseCurrentScreen().Forget();
    if (UI::IPopupsManager* popups = _popupsManager.Get()) {
        popups
            ->ShowPopupAsync<UI::MessagePopup>(POPUP::Message, UI::PopupShow::STACK,
                                               std::function<void(UI::MessagePopup&)>([](UI::MessagePopup& message) {
                                                   message.Init(NotLoadedTitleKey, NotLoadedMessageKey);
                                               }))
            .Forget();
    }
}

// The order of the tests matters. A running completion has to hold the screen although _completed
// is already true by then, so _showingComplete is asked first; swapped, the two would let the
// screen close in the middle of the sequence.
bool GameFieldScreenBase::CanClose() const {
    if (_pictureUnshown) return true;
    if (_showingComplete) return false;
    if (_completed) return true;
    return ShowPopupContentExit();
}

// Answers false on the press that asks for the popup; the screen goes on a later call, made while
// the player can choose in it. The save is requested before the popup, so it does not depend on
// the choice.
bool GameFieldScreenBase::ShowPopupContentExit() const {
    UI::IPopupsManager* popups = _popupsManager.Get();
    // Only the exit popup the player can choose in lets the screen go; one still on its way,
    // stacked away or leaving keeps it, and no second one is asked for.
    if (_exitPopup.IsOpen()) return popups && _exitPopup.IsChoosing(*popups);
    if (popups && popups->IsPopupShowing(POPUP::PopupContentExit)) return true;
    if (LevelSaveHandler* saver = _saveHandler.Get()) saver->Save(SavePlace::OnPressClose, _completed, SessionProgress());
    if (popups && _currentContent) _exitPopup.Ask(*popups, _currentContent->GetProgress());
    return false;
}

// ---- completion ----

Engine::Task<void> GameFieldScreenBase::CompleteLevel() {
    const Engine::Ref<GameFieldScreenBase> self(*this);
    bool touchLocked = false;
    try {
        co_await CompletionSteps(self, touchLocked);
    } catch (const Engine::OperationCanceledException&) {
        // The run ended while the sequence waited (the game quit): nothing went wrong. A picture
        // left without its marker finishes its completion when it is opened again.
        Engine::Log::Info("ColoringScreen : CompletePatternColoringAsync cancelled: the game is ending");
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
    }
    // The lock is given back whatever happened on the way.
    if (touchLocked) Core::UITouchBlockerHandler::UnlockTouch(CompletePatternPlace);
}

// Each wait is followed by a check of self, because the screen can be destroyed meanwhile and its
// members must not be touched then. Returning early with the lock held is allowed: CompleteLevel
// reads touchLocked and gives it back.
Engine::Task<void> GameFieldScreenBase::CompletionSteps(Engine::Ref<GameFieldScreenBase> self, bool& touchLocked) {
    const std::shared_ptr<PatternContent> content = _currentContent;
    if (!content) co_return;
    // Raised before the events go out: from here until the completion popup step is done, CanClose
    // refuses.
    _showingComplete = true;
    _onCompletedPattern.Raise(*content);
    _completedPatternEvent.Raise(*content);
    Places::Reach(PLACE::PatternCompleted);
    Engine::Log::Info("ColoringScreen : CompletePatternColoringAsync");
    _completed = true;
    Core::UITouchBlockerHandler::LockTouch(CompletePatternPlace);
    touchLocked = true;

    co_await Engine::Tasks::EndOfFrame();
    if (!self) co_return;
    ShowMessageEffect(MessageEffectAwasome);
    co_await Engine::Tasks::DelayRealSeconds(CompletionMessageSeconds);
    if (!self) co_return;
    // The save is asked for before the grant and the events, and passes _completed as true, set
    // before the first wait.
    if (LevelSaveHandler* saver = _saveHandler.Get()) saver->Save(SavePlace::LevelComplete, _completed, 0.0f);
    SendEventsOnLevelComplete();
    if (_popupCompleteShowDelay > 0.0f) {
        // The fraction of a millisecond is dropped: 1250.8 becomes 1250, a wait of 1.25 seconds.
        const double wholeMilliseconds = std::floor(PopupCompleteShowDelay());
        co_await Engine::Tasks::DelayGameSeconds(wholeMilliseconds / 1000.0);
        if (!self) co_return;
    }
    Core::UITouchBlockerHandler::UnlockTouch(CompletePatternPlace);
    // Cleared with the unlock, or CompleteLevel would unlock a second time.
    touchLocked = false;

    if (Economy::IContentProgressRewardService* rewards = _rewardService.Get()) {
        Engine::Task<bool> finalReward = rewards->GiveProgressFinalReward();
        co_await finalReward;
        if (!self) co_return;
    }
    if (GameFieldUIController* ui = _uiController.Get()) {
        ui->HideHint();
        ui->HideUIPanels();
    }
    co_await Engine::Tasks::DelayGameSeconds(BeforeZoomOutSeconds);
    if (!self) co_return;
    CameraZoomOut(_zoomOutSize, {}, ZoomOutSeconds, false);
    co_await Engine::Tasks::DelayGameSeconds(BeforePopupSeconds);
    if (!self) co_return;

    if (UI::IPopupsManager* popups = _popupsManager.Get()) {
        // The callback holds Refs to what it hides and not the screen, so it still works if the
        // screen goes first.
        const Engine::Ref<Engine::SceneObject> pattern = _patternObject;
        const Engine::Ref<GameFieldControllerBase> controller = _gameController;
        std::function<void()> hidePattern = [pattern, controller] {
            if (Engine::SceneObject* object = pattern.Get()) object->SetActive(false);
            if (GameFieldControllerBase* field = controller.Get()) field->OnPictureHidden();
        };
        Engine::Task<void> shown = popups->ShowPopupAsyncWithParams(
            POPUP::PopupContentComplete, UI::PopupShow::STACK, UI::PopupArgs{content->ID(), std::move(hidePattern)});
        co_await shown;
        if (!self) co_return;
    }
    // Lowered before the wait below, so that CanClose can answer true through _completed from here
    // on.
    _showingComplete = false;
    const Engine::Ref<UI::IPopupsManager> popupsRef = _popupsManager;
    std::function<bool()> noPopup = [popupsRef] {
        // A popups manager that has gone also ends the wait, which could otherwise never finish.
        const UI::IPopupsManager* popups = popupsRef.Get();
        return !popups || !popups->IsPopupShowing();
    };
    co_await Engine::Tasks::WaitUntil(noPopup);
    if (!self) co_return;
    if (UI::IScreenService* screens = _screenService.Get()) screens->CloseCurrentScreen().Forget();
}

// Called from CompletionSteps as a virtual, so a derived screen can add its own events to these. A
// missing picture gives an empty category and skips the event that carries its id.
void GameFieldScreenBase::SendEventsOnLevelComplete() {
    const std::string category = _currentContent ? _currentContent->Category() : std::string();
    if (Economy::IRewardGrant* grants = _rewardGrant.Get()) {
        const std::string counter = EnumToString(CURRENCY::ContentCompleted);
        grants->Grant({{{counter, 1}}, REASON::ContentComplete, PLACE::Progress, counter});
    }
    Publish(EnumToString(CURRENCY::ContentCompleted), category);
    Publish(EnumToString(QuestsKeys::CloseContent), category);
    if (_currentContent) {
        Core::EventsManager::Instance().Publish<std::string>(PatternEvents::CompletePattern, _currentContent->ID());
    }
}

// Eases the camera's size to zoom and, unless onlyChangeZoom is set, moves the camera in the same
// time. The z of position is ignored: (2, 3, 0) with a camera at z -10 aims at (2, 3, -10).
void GameFieldScreenBase::CameraZoomOut(float zoom, Engine::Vector3 position, float time, bool onlyChangeZoom) {
    const CameraController* controller = _cameraController.Get();
    Engine::Camera* camera = controller ? controller->TargetCamera() : nullptr;
    if (!camera) return;
    Engine::Tweens::CameraSize(*camera, zoom, time).SetEase(Engine::Ease::Linear);
    if (onlyChangeZoom) return;
    Engine::SceneObject& object = camera->GameObject();
    const Engine::Vector3 target{position.x, position.y, object.GetTransform().position.z};
    Engine::Tweens::MoveLocal(object, target, time).SetEase(Engine::Ease::Linear);
}

// ---- leaving, pause and quit ----

Engine::Task<void> GameFieldScreenBase::Close() {
    Engine::Log::Info("ColoringScreen : Close");
    if (_closingStarted) return Engine::Tasks::CompletedTask();
    try {
        if (_currentContent) {
            Publish(EnumToString(PatternEvents::SavePatternProgress), _currentContent->ID(),
                    _currentContent->GetProgress());
        }
        // Raised only after the progress event went out: if publishing throws, the flag stays down
        // and a later Close can try again. Once it is up, a second call returns at once.
        _closingStarted = true;
        _exitPopup.CloseWithTheScreen();
        DoOnScreenClose();
        Screen::Close().Forget();
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), this);
    }
    return Engine::Tasks::CompletedTask();
}

void GameFieldScreenBase::OnApplicationPause(bool paused) { OnPause(paused); }

// Saves on the way into a pause and does nothing on the way back. An override has to call it to
// keep that save.
void GameFieldScreenBase::OnPause(bool paused) {
    if (!paused) return;
    if (LevelSaveHandler* saver = _saveHandler.Get()) saver->Save(SavePlace::OnPause, _completed, SessionProgress());
}

void GameFieldScreenBase::OnApplicationQuit() {
    if (LevelSaveHandler* saver = _saveHandler.Get()) {
        saver->Save(SavePlace::OnApplicationQuit, _completed, SessionProgress());
    }
}

}  // namespace Tintora::Coloring
