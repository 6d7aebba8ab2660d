#pragma once
// Decides when the open picture is written to the device. The play screen asks it to save at
// five kinds of moments (save places); it refuses to save too often, to save the same progress
// twice or to save while a save runs, logs every request and its outcome, and performs a save
// as: the controller writes its progress into the picture, a screenshot becomes its preview, the
// content load service writes the picture folder, and the save service writes the save file.
//
// States: Ready -> WaitingToSave (an accepted progress, close or completion request waits
// _saveWaitTime, 0 for completion) -> Saving (written; stays _savingTime) -> Ready, and then
// _minTimeBetweenSaves must pass before a progress, pause or quit request is accepted again. A
// pause or quit writes at once (an instant save, which cancels a waiting one). A completion
// request while Saving is remembered and written as soon as the state is Ready again; once the
// picture is saved as completed, every request is refused.
//
// What the player did is never lost to the throttle: the progress argument of every request is
// the controller's session progress (it grows with every fill), and a pause or quit whose
// progress differs from the one last written saves at once even inside the wait time or while a
// save runs. A write that fails (a full disk, an error on the way) keeps the device copy as it
// was (files are replaced atomically), is logged, and leaves the saver ready to write again at
// the next request: the same progress is not refused, the wait time does not hold back a pause
// or quit, and a failed completion is written again. A save still waiting when the saver is
// disabled (the screen closing) is written then, and so is the progress of a request that was
// refused while a save ran and has not been written since.
//
// While a picture is coloured the saver follows the session progress it is given
// (FollowProgress): once a frame, when a progress request would be taken (Ready, no wait time
// left) and the progress differs from the one last written or asked for, it asks for a progress
// save itself, with the same lines as any other request. So every fill reaches the device within
// the wait, write and saving times and the minimum time between saves, whatever else asks for
// saves, with one save at a time; a failed write is tried again the same way. After every write
// WrittenEvent says whether it was written, for the player to be told when it was not.

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "content/IContentLoadService.h"
#include "core/constants/EnumNames.h"
#include "core/save/ISaveService.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TimedCalls.h"
#include "engine/tasks/Task.h"

namespace Tintora::Coloring {

#define TINTORA_SAVE_PLACE_MEMBERS(X) \
    X(LevelComplete, 0) X(OnPause, 1) X(OnProgress, 2) X(OnApplicationQuit, 3) X(OnPressClose, 4)
TINTORA_ENUM(SavePlace, TINTORA_SAVE_PLACE_MEMBERS)

#define TINTORA_SAVING_STATE_MEMBERS(X) X(Ready, 0) X(WaitingToSave, 1) X(Saving, 2)
TINTORA_ENUM(SavingState, TINTORA_SAVING_STATE_MEMBERS)

class LevelSaveHandler : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(LevelSaveHandler, Core::LocatorMarks, TINTORA_INJECT(_saveService),
                            TINTORA_INJECT(_contentLoadService))
public:
    using SaveAction = std::function<void()>;
    using ScreenShotFunction = std::function<ContentApp::TexturePtr()>;
    using ProgressSource = std::function<float()>;

    // ---- scene values (seconds) ----
    // Wait time set when the handler is set up and after the first save of a new picture.
    float _delayAfterStart = 0.0f;
    // Wait time set after every save.
    float _minTimeBetweenSaves = 0.0f;
    float _savingTime = 1.0f;
    float _saveWaitTime = 0.5f;
    // The waited saves (progress, close, completion) encode and write the picture folder on the
    // content service's save thread; the state stays Saving until they are written, and the
    // saving time runs from then. Pause, quit and a save written as the screen closes always
    // write at once.
    bool _writeInBackground = false;

    void SetupHandler(std::shared_ptr<ContentApp::Content> content, bool completed, SaveAction doSaveAction,
                      ScreenShotFunction doScreenShoot, float curProgress);
    // A save request (see the header comment).
    void Save(SavePlace place, bool completed, float progress);
    // First save of a picture that has no device folder yet.
    void CheckStartSave();
    // Completion save of a picture that is complete but lacks the completion marker; true when
    // it lacked the marker (and the save was asked for).
    bool CheckForComplete();
    // Writes only the preview.
    void SavePreview();
    // The session progress to follow (see the header comment); empty: none.
    void FollowProgress(ProgressSource sessionProgress) { _followedProgress = std::move(sessionProgress); }
    // Raised after each write of the picture with whether everything was written.
    Engine::EventSource<bool>& WrittenEvent() { return _writtenEvent; }

    SavingState State() const { return _saveState; }
    float TimeFromLastSave() const { return _timeFromLastSave; }
    bool Completed() const { return _completed; }

    // The wait-time countdown, then the followed progress.
    void Update() override;
    // Writes a save that is still waiting.
    void OnDisable() override;

protected:
    Engine::Ref<Core::ISaveService> _saveService;
    Engine::Ref<ContentApp::IContentLoadService> _contentLoadService;

private:
    // The progress request of the followed progress, when one is due and would be taken.
    void RequestFollowedProgress();
    void DenyWaitTime(SavePlace place) const;
    void Deny(SavePlace place, std::string_view reason) const;
    void RequestCompletion();
    void RequestInstant(SavePlace place, float progress);
    void RequestDelayed(SavePlace place, float progress);
    void StartDelayedSave(float wait);
    Engine::Routine DelayedSave(float wait);
    void InstantSave();
    void StopSaveRoutines();
    void CheckForLevelComplete();
    // True when everything was written.
    bool SaveToLocal(bool completed, bool updatePreview, bool saveServiceSave);
    void WriteFiles(bool completed, bool updatePreview, bool saveServiceSave, bool& written);
    // The controller's progress and the screenshot are taken now, the picture folder is written
    // on the save thread; the task is done with whether everything was written. Logged like
    // SaveToLocal.
    Engine::Task<bool> SaveToLocalInBackground(bool completed);
    Engine::Task<bool> WriteFilesInBackground(bool completed);
    // After every write: what the next request is measured against.
    void NoteWrite(bool written, float progress);

    std::map<SavePlace, float> _waitToSave;
    SaveAction _saveLevelProgressEvent;
    ScreenShotFunction _levelScreenShootEvent;
    std::shared_ptr<ContentApp::Content> _content;
    bool _setuped = false;
    float _timeFromLastSave = 0.0f;
    bool _completed = false;
    float _oldProgress = -1.0f;
    SavingState _saveState = SavingState::Ready;

    // The session progress of the request whose save was written last.
    float _writtenProgress = 0.0f;
    // The progress of the delayed save that waits.
    float _waitingProgress = 0.0f;
    // The progress of the last request other than a completion, refused or not.
    float _latestProgress = 0.0f;
    // The progress of the background save being written; none (-1) while none is.
    float _inFlightProgress = -1.0f;
    // A completion was asked for but its write failed: requests are taken again to retry it.
    bool _completedUnwritten = false;
    ProgressSource _followedProgress;
    Engine::EventSource<bool> _writtenEvent;
    Engine::RoutineHandle _saveRoutine;
    Engine::TimedCallId _readyCall = Engine::TimedCalls::NoCall;
};

}  // namespace Tintora::Coloring
