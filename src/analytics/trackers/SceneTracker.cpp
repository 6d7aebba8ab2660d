/*
 * Subscribes to the scene manager's active-scene event in Start and turns each change into a
 * custom event. The handler captures this, so OnDestroy has to end the subscription; _sceneChanged
 * carries its id between the two, with 0 meaning none.
 */
#include "analytics/trackers/SceneTracker.h"

#include "analytics/trackers/TrackerReports.h"
#include "core/contracts/AnalyticsEvents.h"
#include "core/contracts/AnalyticsNames.h"
#include "engine/LoopServices.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace Tintora::Analytics {

void SceneTracker::Start() {
    _sceneChanged = OwnerLoop().Scenes().ActiveSceneChanged().Subscribe(
        [this](const Engine::Scene&, const Engine::Scene& activeScene) { OnActiveSceneChanged(activeScene); });
}

void SceneTracker::OnDestroy() {
    if (_sceneChanged != 0) OwnerLoop().Scenes().ActiveSceneChanged().Unsubscribe(_sceneChanged);
    _sceneChanged = 0;
}

void SceneTracker::OnActiveSceneChanged(const Engine::Scene& activeScene) const {
    ReportCustomEvent(EnumToString(AnalyticsEvents::tn_scene_changed), 0,
                      {{Properties::ContentId, activeScene.Name()}});
}

}  // namespace Tintora::Analytics
