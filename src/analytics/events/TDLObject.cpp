/*
 * Ties the event library to the engine's object lifetime: a component on a kept scene object
 * forwards pause and end notices to the facade through a weak reference, so the object itself
 * never keeps the library alive.
 */
#include "analytics/events/TDLObject.h"

#include "analytics/events/TDL.h"
#include "analytics/events/TDLInstance.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace Tintora::TintoraDL {

bool TDLObject::MakeFor(const std::shared_ptr<TDL>& library) {
    Engine::Loop* loop = Engine::Loop::Current();
    if (!loop) {
        Engine::Log::Error("TDLObject: no running loop; the event library gets no pause notices in this run");
        return false;
    }
    Engine::SceneObject& object = loop->Scenes().ActiveScene().CreateObject(ObjectName);
    object.AddComponent<TDLObject>(library);
    Engine::DontDestroyOnLoad(object);
    return true;
}

void TDLObject::OnApplicationPause(bool paused) {
    if (const std::shared_ptr<TDL> library = _library.lock()) library->ApplicationPaused(paused);
}

void TDLObject::OnDestroy() {
    if (const std::shared_ptr<TDL> library = _library.lock()) library->ObjectDestroyed();
    // Runs even when the facade is already gone, because the mark does not go through the weak
    // reference.
    MarkTDLQuitting();
}

}  // namespace Tintora::TintoraDL
