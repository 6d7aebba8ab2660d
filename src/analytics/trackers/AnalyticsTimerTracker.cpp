/*
 * Adds up play time frame by frame and turns it into minute reports. Start runs a routine that
 * waits for the save service, registers _saveVO, takes over older preferences and copies the
 * numbers into the working fields; Update does nothing until that routine has set _running. From
 * then on the working fields lead, and Save copies them back into _saveVO before it asks the
 * service to store it.
 */
#include "analytics/trackers/AnalyticsTimerTracker.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "analytics/trackers/MistplayTimeTrackingAppsFlyer.h"
#include "analytics/trackers/TrackerReports.h"
#include "core/contracts/AnalyticsEvents.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/io/Preferences.h"
#include "engine/time/Time.h"

namespace Tintora::Analytics {
namespace {

constexpr int FirstEveryMinute = 1;
constexpr int LastEveryMinute = 50;
constexpr float SecondsPerMinute = 60.0f;

}  // namespace

std::vector<int> AnalyticsTimerTracker::DefaultEveryMinutePoints() {
    std::vector<int> points(LastEveryMinute - FirstEveryMinute + 1);
    std::iota(points.begin(), points.end(), FirstEveryMinute);
    return points;
}

void AnalyticsTimerTracker::Start() { StartRoutine(StartWhenSaveServiceLoaded()); }

Engine::Routine AnalyticsTimerTracker::StartWhenSaveServiceLoaded() {
    Core::ISaveService* save = nullptr;
    while (!(save = Core::ServiceLocator::Get<Core::ISaveService>(true)) || !save->IsLoaded()) {
        co_await Engine::WaitForNextFrame{};
    }
    _saveService = save;
    // A failed registration is only logged; counting still starts with whatever _saveVO holds.
    if (const Engine::OperationResult loaded = save->RegisterAndLoad(SaveKey, _saveVO); !loaded) {
        Engine::Log::Error("AnalyticsTimerTracker: the play time can't be kept in the save: " + loaded.error, this);
    }
    // The older preferences are gone once moved: the save document holds them from now on.
    if (TakeOlderPreferences()) save->Save(false);
    _trackedMinutes = _saveVO.TrackedMinutes;
    _trackedEveryMinutes = _saveVO.EveryMinutes;
    // Only _trackMinutePoints decides this. With the default lists, a save whose last point is 180
    // never starts counting again, and the per-minute series, which ends at 50, is long finished
    // by then.
    _running = AnyMinutePointLeft();
    if (_running) _playTime = _saveVO.SecondsFromFirstLaunch;
}

bool AnalyticsTimerTracker::TakeOlderPreferences() {
    bool moved = false;
    // Each key is handled on its own and overwrites the loaded value; deleting it keeps a later
    // launch from overwriting newer progress.
    if (Engine::Preferences::HasKey(OlderTrackedMinutesKey)) {
        _saveVO.TrackedMinutes = Engine::Preferences::GetInt(OlderTrackedMinutesKey);
        Engine::Preferences::DeleteKey(OlderTrackedMinutesKey);
        moved = true;
    }
    if (Engine::Preferences::HasKey(OlderEveryMinutesKey)) {
        _saveVO.EveryMinutes = Engine::Preferences::GetInt(OlderEveryMinutesKey);
        Engine::Preferences::DeleteKey(OlderEveryMinutesKey);
        moved = true;
    }
    if (Engine::Preferences::HasKey(OlderSecondsKey)) {
        _saveVO.SecondsFromFirstLaunch = Engine::Preferences::GetFloat(OlderSecondsKey);
        Engine::Preferences::DeleteKey(OlderSecondsKey);
        moved = true;
    }
    return moved;
}

bool AnalyticsTimerTracker::AnyMinutePointLeft() const {
    return std::any_of(_trackMinutePoints.begin(), _trackMinutePoints.end(),
                       [this](int point) { return point > _saveVO.TrackedMinutes; });
}

void AnalyticsTimerTracker::Update() {
    if (!_running) return;
    const auto frameSeconds = static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime());
    _checkTimer += frameSeconds;
    _playTime += frameSeconds;
    if (_checkTimer <= TRACK_TIME) return;
    // The excess over TRACK_TIME is dropped, which only shifts the next check; _playTime keeps
    // every frame.
    _checkTimer = 0.0f;
    CheckPoints();
}

void AnalyticsTimerTracker::CheckPoints() {
    // Rounded up, and a point must be below the result: at exactly 60 seconds this is 1 and point
    // 1 waits, at 61 seconds it is 2 and point 1 is reported.
    const int minutes = static_cast<int>(std::ceil(_playTime / SecondsPerMinute));
    for (const int point : _trackMinutePoints) {
        // The list must ascend: the mark moves to each reported point, so a smaller point placed
        // after a larger one would be skipped.
        if (point >= minutes || point <= _trackedMinutes) continue;
        ReportCustomEvent(EnumToString(AnalyticsEvents::tn_lifetime_) + std::to_string(point), point);
        _trackedMinutes = point;
        Save();
    }
    for (const int point : _trackEveryMinutePoints) {
        if (point >= minutes || point <= _trackedEveryMinutes) continue;
        ReportCustomEvent(EnumToString(AnalyticsEvents::tn_lifetime), point);
        _trackedEveryMinutes = point;
        Save();
    }
    // The rounded-up minute is 5 from just past 240 up to 300 seconds, and SendEvent is called at
    // each check in that span.
    if (_trackMistplay && minutes % MistplayEveryMinutes == 0) MistplayTimeTrackingAppsFlyer::SendEvent();
}

void AnalyticsTimerTracker::OnApplicationPause(bool paused) {
    // Before _running is set the working fields are still 0, and saving them would overwrite the
    // stored progress.
    if (paused && _running) Save();
}

void AnalyticsTimerTracker::Save() {
    _saveVO.TrackedMinutes = _trackedMinutes;
    _saveVO.EveryMinutes = _trackedEveryMinutes;
    _saveVO.SecondsFromFirstLaunch = _playTime;
    if (Core::ISaveService* save = _saveService.Get()) save->Save(false);
}

}  // namespace Tintora::Analytics
