#pragma once
// AnalyticsTimerTracker: play time since the first launch, counted in unscaled frame time and
// kept in the save document under "TimerTrackerSave". Once a second it reports each minute point
// the play time has passed ("tn_lifetime_" + the point) and each minute of the per-minute series
// ("tn_lifetime" with the minute as the amount), each once, saving after every report; with
// _trackMistplay it also sends the partner's play-time report during every fifth minute.
//
// It starts counting once the save service is there and loaded, and only while a minute point
// is still to be reported. Play time counted before it kept the save document (older versions
// kept it in preferences) is moved into the save document and the preferences are deleted. It
// also saves when the game is paused while it counts.
//
// The save service keeps the registered save object by reference: the tracker stands on an
// object that lives for the whole run.

#include <vector>

#include "core/save/ISaveService.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/records/Record.h"

namespace Tintora::Analytics {

struct TimerTrackerSaveVO {
    int TrackedMinutes = 0;  // the last minute point reported
    int EveryMinutes = 0;    // the last minute of the per-minute series reported
    float SecondsFromFirstLaunch = 0.0f;
    TINTORA_RECORD(TimerTrackerSaveVO, TrackedMinutes, EveryMinutes, SecondsFromFirstLaunch)
};

class AnalyticsTimerTracker final : public Engine::Component {
public:
    static constexpr const char* SaveKey = "TimerTrackerSave";
    // Where older versions kept the same facts.
    static constexpr const char* OlderTrackedMinutesKey = "trackedMinutes";
    static constexpr const char* OlderEveryMinutesKey = "trackedEveryMinutes";
    static constexpr const char* OlderSecondsKey = "secondsFromFirstLaunch";
    // The points are examined when more than this has passed since the last check.
    static constexpr float TRACK_TIME = 1.0f;
    static constexpr int MistplayEveryMinutes = 5;

    std::vector<int> _trackMinutePoints{1, 3, 5, 10, 15, 20, 30, 40, 60, 120, 180};
    std::vector<int> _trackEveryMinutePoints = DefaultEveryMinutePoints();
    bool _trackMistplay = false;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    bool IsRunning() const { return _running; }
    float PlayTime() const { return _playTime; }

private:
    static std::vector<int> DefaultEveryMinutePoints();

    Engine::Routine StartWhenSaveServiceLoaded();
    // Moves each older preference there is into the save object; true when one was there.
    bool TakeOlderPreferences();
    bool AnyMinutePointLeft() const;
    void CheckPoints();
    void Save();

    float _checkTimer = 0.0f;
    float _playTime = 0.0f;
    int _trackedMinutes = 0;
    int _trackedEveryMinutes = 0;
    bool _running = false;
    TimerTrackerSaveVO _saveVO;
    Engine::Ref<Core::ISaveService> _saveService;
};

}  // namespace Tintora::Analytics
