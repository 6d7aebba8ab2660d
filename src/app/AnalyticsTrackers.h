#pragma once
// The analytics trackers that follow the player for the whole run (session number, play time,
// level counter, orientation, first launch, rewarded ads, store, scene changes), on one object
// of the start-up loader: the loader activates it with the services, so what they report from
// their start waits in the analytics service's queue until it can send.

namespace Engine {
class SceneObject;
}

namespace Tintora::App {

void AddAnalyticsTrackers(Engine::SceneObject& object);

}  // namespace Tintora::App
