/*
 * Sends one event at every start, with no stored guard, its name joined from a prefix and the
 * current store.
 */
#include "analytics/trackers/PlatformTracker.h"

#include "analytics/trackers/TrackerReports.h"
#include "core/constants/StoreConstants.h"
#include "core/contracts/AnalyticsEvents.h"

namespace Tintora::Analytics {

void PlatformTracker::Start() {
    ReportCustomEvent(EnumToString(AnalyticsEvents::tn_store_) + EnumToString(StoreConstants::GetCurrentStore()), 0);
}

}  // namespace Tintora::Analytics
