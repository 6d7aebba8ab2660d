#pragma once
// SceneTracker: from its start on, reports every change of the active scene as
// "tn_scene_changed" with the new scene's name as "pr_content_id".

#include "engine/Component.h"
#include "engine/EventSource.h"

namespace Engine {
class Scene;
}

namespace Tintora::Analytics {

class SceneTracker final : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    void OnActiveSceneChanged(const Engine::Scene& activeScene) const;

    Engine::SubscriptionId _sceneChanged = 0;
};

}  // namespace Tintora::Analytics
