/*
 * Fills an empty key with the object's name before the base listener starts, and reports each
 * click after the base class has handled it.
 */
#include "analytics/trackers/ButtonClickTracker.h"

#include "analytics/trackers/TrackerReports.h"
#include "core/contracts/AnalyticsNames.h"
#include "engine/SceneObject.h"

namespace Tintora::Analytics {

void ButtonClickTracker::Start() {
    if (_buttonNameKey.empty()) _buttonNameKey = GameObject().Name();
    UI::ButtonClickListener::Start();
}

void ButtonClickTracker::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    ReportCustomEvent(Events::ButtonClick, 0, {{Properties::ContentId, _buttonNameKey}});
}

}  // namespace Tintora::Analytics
