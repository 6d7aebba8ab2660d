/*
 * Reports once per device, guarded only by the presence of a stored key, which is set after the
 * report is handed over.
 */
#include "analytics/trackers/NewPlayerTracker.h"

#include "analytics/trackers/TrackerReports.h"
#include "content/ContentAppConstants.h"
#include "engine/io/Preferences.h"

namespace Tintora::Analytics {

void NewPlayerTracker::Start() {
    if (Engine::Preferences::HasKey(FirstLoginKey)) return;
    ReportCustomEvent(EnumToString(ContentApp::ContentAppConstants::AnalyticsEvents::tn_new_player), 0);
    RememberOnDevice(FirstLoginKey, 1, this);
}

}  // namespace Tintora::Analytics
