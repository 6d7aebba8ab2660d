/*
 * Adds the trackers as components of one scene object and keeps no reference to them. None is
 * configured here: the session points, the play screen and the least number of finished pictures
 * stay as their classes set them, so a different value belongs in the class or on the added
 * component.
 */
#include "app/AnalyticsTrackers.h"

#include "analytics/trackers/AdsOptimisationTracker.h"
#include "analytics/trackers/AnalyticsTimerTracker.h"
#include "analytics/trackers/CurrencyCountTracker.h"
#include "analytics/trackers/DeviceOrientationTracker.h"
#include "analytics/trackers/NewPlayerTracker.h"
#include "analytics/trackers/PlatformTracker.h"
#include "analytics/trackers/SceneTracker.h"
#include "analytics/trackers/SessionNumberTracker.h"
#include "engine/SceneObject.h"

namespace Tintora::App {

void AddAnalyticsTrackers(Engine::SceneObject& object) {
    object.AddComponent<Analytics::SessionNumberTracker>();
    object.AddComponent<Analytics::AnalyticsTimerTracker>();
    object.AddComponent<Analytics::CurrencyCountTracker>();
    object.AddComponent<Analytics::DeviceOrientationTracker>();
    object.AddComponent<Analytics::NewPlayerTracker>();
    object.AddComponent<Analytics::AdsOptimisationTracker>();
    object.AddComponent<Analytics::PlatformTracker>();
    object.AddComponent<Analytics::SceneTracker>();
}

}  // namespace Tintora::App
