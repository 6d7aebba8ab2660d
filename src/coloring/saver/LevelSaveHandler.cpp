/*
 * Turns save requests into writes of the open picture, with one state, one wait-time countdown and
 * a few remembered progress values deciding what is taken. Save sends each request down one of
 * three ways: completion and delayed requests share the DelayedSave routine, while an instant
 * request writes within the call and leaves the return to Ready to a timer. Every picture write
 * ends in NoteWrite, which sets what later requests are compared with. SetupHandler has to come
 * first, as Save denies everything until then.
 */
#include "coloring/saver/LevelSaveHandler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/TimedCalls.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"

namespace Tintora::Coloring {
namespace {

// The session progress never goes below 0, so this is never the progress of a request.
constexpr float NothingWritten = -1.0f;

std::string PlaceName(SavePlace place) { return EnumToString(place); }

}  // namespace

// ---- set-up ----

void LevelSaveHandler::SetupHandler(std::shared_ptr<ContentApp::Content> content, bool completed,
                                    SaveAction doSaveAction, ScreenShotFunction doScreenShoot, float /*curProgress*/) {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    // The session starts at progress 0, so the values compared with it do too: a delayed request
    // at 0 is refused as the same progress unless CheckStartSave has lowered _oldProgress.
    _oldProgress = 0.0f;
    _writtenProgress = 0.0f;
    _latestProgress = 0.0f;
    _inFlightProgress = NothingWritten;
    _levelScreenShootEvent = std::move(doScreenShoot);
    _content = std::move(content);
    _saveLevelProgressEvent = std::move(doSaveAction);
    _setuped = true;
    _timeFromLastSave = _delayAfterStart;
    _completed = completed;
    _completedUnwritten = false;
}

// The countdown stops at exactly 0 and runs before the request, so the frame that ends the wait
// can already save: with 0.01 seconds left and a frame of 0.016, the request goes out in this
// frame.
void LevelSaveHandler::Update() {
    if (_timeFromLastSave > 0.0f) {
        const auto delta = static_cast<float>(OwnerLoop().FrameTime().DeltaTime());
        _timeFromLastSave = std::max(0.0f, _timeFromLastSave - delta);
    }
    RequestFollowedProgress();
}

void LevelSaveHandler::RequestFollowedProgress() {
    if (!_followedProgress || !_setuped || (_completed && !_completedUnwritten)) return;
    // These are the conditions under which Save would refuse. Testing them here keeps a refused
    // request from being logged every frame.
    if (_saveState != SavingState::Ready || _timeFromLastSave > 0.0f) return;
    const float progress = _followedProgress();
    // Both values are needed: an accepted delayed request moves _oldProgress before anything is
    // written, and an instant save moves only _writtenProgress.
    if (progress == _oldProgress || progress == _writtenProgress) return;
    Save(SavePlace::OnProgress, _completed, progress);
}

void LevelSaveHandler::OnDisable() {
    const bool waiting = _saveState == SavingState::WaitingToSave;
    // A request refused while a save ran (a close just after a save) has fills that nothing else
    // writes once the screen has gone.
    const bool refusedUnwritten = _setuped && (!_completed || _completedUnwritten) && _latestProgress != _writtenProgress &&
                                  _latestProgress != _inFlightProgress;
    // With 3 written and 5 in flight on the save thread, a latest request of 7 is written here,
    // while a latest request of 5 is left to the write already running.
    if (!waiting && !refusedUnwritten) return;
    const float progress = waiting ? _waitingProgress : _latestProgress;
    StopSaveRoutines();
    _saveState = SavingState::Saving;
    _waitToSave.clear();
    Engine::Log::Info("LevelSave: Saving Files");
    NoteWrite(SaveToLocal(_completed, true, true), progress);
    _saveState = SavingState::Ready;
}

// ---- requests ----

void LevelSaveHandler::Save(SavePlace place, bool completed, float progress) {
    Engine::Log::Info(Engine::Format("LevelSave: {0} try save. Progress: {1}", PlaceName(place), _oldProgress));
    if (!_setuped || (_completed && !_completedUnwritten)) {
        Deny(place, "Completed");
        return;
    }
    // Noted before the request can be refused, so that OnDisable can still find it. A completion
    // is left out because its progress argument is no session progress: CheckForComplete passes 0.
    if (place != SavePlace::LevelComplete) _latestProgress = progress;
    switch (place) {
        case SavePlace::LevelComplete:
            if (completed) RequestCompletion();
            break;
        case SavePlace::OnPause:
        case SavePlace::OnApplicationQuit:
            RequestInstant(place, progress);
            break;
        case SavePlace::OnProgress:
        case SavePlace::OnPressClose:
            RequestDelayed(place, progress);
            break;
    }
}

void LevelSaveHandler::Deny(SavePlace place, std::string_view reason) const {
    Engine::Log::Info("LevelSave: " + PlaceName(place) + " denied. Reason: " + std::string(reason));
}

void LevelSaveHandler::DenyWaitTime(SavePlace place) const {
    Engine::Log::Info(
        Engine::Format("LevelSave: {0} denied. Reason: Wait Time {1}", PlaceName(place), _timeFromLastSave));
}

void LevelSaveHandler::RequestCompletion() {
    // Set when completion is asked for, not when it is written. From here Save refuses further
    // requests unless the write fails, and whichever save runs next writes the picture as
    // completed.
    _completed = true;
    if (_saveState == SavingState::Saving) {
        // Only the presence of the key counts; CheckForLevelComplete looks for it and the value is
        // not read.
        _waitToSave[SavePlace::LevelComplete] = 0.0f;
        Engine::Log::Info("LevelSave: " + PlaceName(SavePlace::LevelComplete) + " added to Wait");
        return;
    }
    StopSaveRoutines();
    // A completion brings no session progress of its own, so a successful write leaves
    // _writtenProgress as it was.
    _waitingProgress = _writtenProgress;
    StartDelayedSave(0.0f);
}

void LevelSaveHandler::RequestInstant(SavePlace place, float progress) {
    // Fills made since the last write, and a write still waiting for its delay, are written
    // whatever the throttle says: a pause or a quit may be the last chance to keep them, and after
    // a quit the picture is unloaded before a waiting write would run.
    const bool unwritten =
        progress != _writtenProgress || _completedUnwritten || _saveState == SavingState::WaitingToSave;
    if (_saveState == SavingState::Saving && !unwritten) {
        Deny(place, "Saving in Process");
        return;
    }
    if (_timeFromLastSave > 0.0f && !unwritten) {
        DenyWaitTime(place);
        return;
    }
    StopSaveRoutines();
    _saveState = SavingState::Saving;
    // A remembered completion can be dropped here because _completed is already set and goes into
    // this write.
    _waitToSave.clear();
    Engine::Log::Info("LevelSave: Saving Files Instant");
    NoteWrite(SaveToLocal(_completed, true, true), progress);
    // The wait time starts at the write and overlaps the saving time, unlike in DelayedSave. With
    // a saving time of 1 second and a minimum of 10, the next progress save can start 10 seconds
    // after this write, but 11 after a delayed one.
    _timeFromLastSave = _minTimeBetweenSaves;
    _readyCall = OwnerLoop().Timers().Schedule(*this, _savingTime, Engine::TimeMode::Scaled, [this] {
        _readyCall = Engine::TimedCalls::NoCall;
        CheckForLevelComplete();
    });
}

void LevelSaveHandler::RequestDelayed(SavePlace place, float progress) {
    // A waiting save takes the controller's progress when it writes, so fills made during the wait
    // are included although their request is refused here.
    if (_saveState == SavingState::WaitingToSave || _saveState == SavingState::Saving) {
        Deny(place, "Saving in Process");
        return;
    }
    // Only a progress request is held back by the wait time; a close goes on to the comparison
    // below.
    if (place == SavePlace::OnProgress && _timeFromLastSave > 0.0f) {
        DenyWaitTime(place);
        return;
    }
    if (progress == _oldProgress) {
        Deny(place, "Same Progress");
        return;
    }
    _oldProgress = progress;
    Engine::Log::Info(Engine::Format("LevelSave: {0} start save. Progress: {1}", PlaceName(place), _oldProgress));
    _waitingProgress = progress;
    StartDelayedSave(_saveWaitTime);
}

// ---- saving ----

void LevelSaveHandler::StartDelayedSave(float wait) { _saveRoutine = StartRoutine(DelayedSave(wait)); }

Engine::Routine LevelSaveHandler::DelayedSave(float wait) {
    _saveState = SavingState::WaitingToSave;
    if (wait > 0.0f) co_await Engine::WaitForGameSeconds{wait};
    _saveState = SavingState::Saving;
    _waitToSave.clear();
    Engine::Log::Info("LevelSave: Saving Files");
    if (_writeInBackground) {
        // Named: the routine's frame keeps the task while the save thread writes.
        Engine::Task<bool> save = SaveToLocalInBackground(_completed);
        _inFlightProgress = _waitingProgress;
        co_await Engine::WaitUntil([&save] { return save.IsCompleted(); });
        _inFlightProgress = NothingWritten;
        // The result is read only after a success; a task that failed counts as not written.
        NoteWrite(save.IsSucceeded() && save.Result(), _waitingProgress);
    } else {
        NoteWrite(SaveToLocal(_completed, true, true), _waitingProgress);
    }
    co_await Engine::WaitForGameSeconds{_savingTime};
    _saveState = SavingState::Ready;
    _timeFromLastSave = _minTimeBetweenSaves;
    CheckForLevelComplete();
}

// Ends whichever of the two holds the current state, the routine or the timer. The state itself is
// left alone, so the caller has to set it or start a new save next.
void LevelSaveHandler::StopSaveRoutines() {
    if (_saveRoutine.IsValid()) StopRoutine(_saveRoutine);
    _saveRoutine = {};
    if (_readyCall != Engine::TimedCalls::NoCall) OwnerLoop().Timers().Cancel(_readyCall);
    _readyCall = Engine::TimedCalls::NoCall;
}

void LevelSaveHandler::CheckForLevelComplete() {
    _saveState = SavingState::Ready;
    // The set was cleared before the write, so a completion found here was asked for while the
    // state was Saving.
    if (_waitToSave.contains(SavePlace::LevelComplete)) StartDelayedSave(0.0f);
}

bool LevelSaveHandler::SaveToLocal(bool completed, bool updatePreview, bool saveServiceSave) {
    bool written = false;
    try {
        WriteFiles(completed, updatePreview, saveServiceSave, written);
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), this);
        // WriteFiles may have set this to true before a later step threw, so it is reset: a
        // partial write counts as none and is tried again.
        written = false;
    }
    return written;
}

void LevelSaveHandler::WriteFiles(bool completed, bool updatePreview, bool saveServiceSave, bool& written) {
    if (completed) _waitToSave.erase(SavePlace::LevelComplete);
    // The progress goes into the picture first, because the folder is written from that content.
    if (_saveLevelProgressEvent) _saveLevelProgressEvent();
    written = true;
    if (updatePreview) {
        ContentApp::TexturePtr screenshot = _levelScreenShootEvent ? _levelScreenShootEvent() : nullptr;
        ContentApp::IContentLoadService* service = _contentLoadService.Get();
        if (!service || !_content) {
            Engine::Log::Error("LevelSave: no content load service or picture, the picture folder is not written");
            written = false;
        } else {
            written = service->SaveContentLocal(*_content, completed, screenshot);
        }
        if (screenshot) screenshot->Destroy();
    }
    if (Core::ISaveService* saveService = _saveService.Get(); saveService && saveServiceSave) saveService->Save(false);
}

Engine::Task<bool> LevelSaveHandler::SaveToLocalInBackground(bool completed) {
    bool written = false;
    try {
        Engine::Task<bool> write = WriteFilesInBackground(completed);
        written = co_await write;
    } catch (...) {
        // No context: the saver may have gone while the save thread wrote.
        Engine::Log::Exception(std::current_exception());
        written = false;
    }
    co_return written;
}

Engine::Task<bool> LevelSaveHandler::WriteFilesInBackground(bool completed) {
    if (completed) _waitToSave.erase(SavePlace::LevelComplete);
    if (_saveLevelProgressEvent) _saveLevelProgressEvent();
    ContentApp::TexturePtr screenshot = _levelScreenShootEvent ? _levelScreenShootEvent() : nullptr;
    ContentApp::IContentLoadService* service = _contentLoadService.Get();
    if (!service || !_content) {
        Engine::Log::Error("LevelSave: no content load service or picture, the picture folder is not written");
    }
    // The save takes what it writes from the content and the screenshot before it returns.
    Engine::Task<bool> save = service && _content ? service->SaveContentLocalInBackground(*_content, completed, screenshot)
                                                  : Engine::Tasks::FromResult(false);
    if (screenshot) screenshot->Destroy();
    if (Core::ISaveService* saveService = _saveService.Get()) saveService->Save(false);
    // Past this point only locals are used, because the saver may be gone when the save thread
    // finishes.
    const bool written = co_await save;
    co_return written;
}

void LevelSaveHandler::NoteWrite(bool written, float progress) {
    if (written) {
        _writtenProgress = progress;
        _completedUnwritten = false;
    } else {
        Engine::Log::Error("LevelSave: the picture was not written, the next save tries again");
        // Both go to -1, which no session progress equals. If progress 5 failed and _oldProgress
        // stayed 5, the next delayed request at 5 would be refused as the same progress.
        _oldProgress = NothingWritten;
        _writtenProgress = NothingWritten;
        _completedUnwritten = _completed;
    }
    // Raised last, so that a listener sees the updated values.
    _writtenEvent.Raise(written);
}

// ---- first and completion saves ----

void LevelSaveHandler::CheckStartSave() {
    ContentApp::IContentLoadService* service = _contentLoadService.Get();
    if (!service || !_content) return;
    if (service->IsLocalContentExist(_content->ID())) {
        Engine::Log::Info("LevelSave: Local Content: " + _content->ID() + " exist");
        return;
    }
    // A request at progress 0 would fail both the wait-time and the same-progress test, so both
    // are lifted for this one call. The wait time set afterwards covers the start; DelayedSave
    // replaces it once the save is done.
    _timeFromLastSave = 0.0f;
    _oldProgress = NothingWritten;
    Save(SavePlace::OnProgress, false, 0.0f);
    _timeFromLastSave = _delayAfterStart;
}

bool LevelSaveHandler::CheckForComplete() {
    Engine::Log::Info("LevelSave: Check Complete save");
    ContentApp::IContentLoadService* service = _contentLoadService.Get();
    if (!service || !_content || service->IsLocalContentCompleted(_content->ID())) return false;
    // The write itself follows through RequestCompletion, so the true returned below does not say
    // that it succeeded.
    Save(SavePlace::LevelComplete, true, 0.0f);
    return true;
}

// Works beside the save states: it neither checks nor changes the state, the wait time or the
// remembered progress. The screenshot belongs to this method, which destroys it after the service
// call.
void LevelSaveHandler::SavePreview() {
    ContentApp::IContentLoadService* service = _contentLoadService.Get();
    if (!service || !_content || !_levelScreenShootEvent) return;
    ContentApp::TexturePtr screenshot = _levelScreenShootEvent();
    if (!screenshot) return;
    service->SaveContentPreviewLocal(_content->ID(), screenshot);
    screenshot->Destroy();
}

}  // namespace Tintora::Coloring
