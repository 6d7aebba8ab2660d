/*
 * Reports the first point above the stored count and stores it as the new count, one point per
 * start. With points 1 to 5 and a stored 2, it skips 1 and 2 and reports 3.
 */
#include "analytics/trackers/SessionNumberTracker.h"

#include <string>

#include "analytics/trackers/TrackerReports.h"
#include "core/contracts/AnalyticsEvents.h"
#include "core/contracts/SessionsCount.h"
#include "engine/io/Preferences.h"

namespace Tintora::Analytics {

void SessionNumberTracker::Start() {
    const int sessionsCount = Engine::Preferences::GetInt(SessionsCountPreferenceKey, 0);
    for (const int point : _trackSessionsPoints) {
        if (point <= sessionsCount) continue;
        ReportCustomEvent(EnumToString(AnalyticsEvents::tn_session_start_) + std::to_string(point), point);
        RememberOnDevice(SessionsCountPreferenceKey, point, this);
        return;
    }
}

}  // namespace Tintora::Analytics
