/*
 * Runs a cloud storage that holds no document of its own: synchronising hands the callback to the
 * base class and starts a game-time wait, and the end of that wait reports failure through
 * SynchronizeComplete. Load parses the text held in _savedJson and gives no document while that
 * text is empty.
 */
#include "core/save/GooglePlaySaveStorage.h"

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/records/BoundedJson.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"

namespace Tintora::Core {

void GooglePlaySaveStorage::Synchronize(SynchronizeCallback callbackComplete) {
    BaseStorage::Synchronize(std::move(callbackComplete));
    StartRoutine(SynchronizeTimeout());
}

Engine::Routine GooglePlaySaveStorage::SynchronizeTimeout() {
    co_await Engine::WaitForGameSeconds{_loadingTimeout};
    Engine::Log::Info(Engine::Format("{0}: SynchronizeTimeout is end,   game time = {1}", GameObject().Name(),
                                     OwnerLoop().FrameTime().RealTimeSinceStartup()),
                      this);
    SynchronizeComplete(false);
}

std::optional<JsonValue> GooglePlaySaveStorage::Load() {
    if (!IsSynchronize() || _savedJson.empty()) {
        Engine::Log::Info("GooglePlaySaveStorage: Load failed - not synchronize", this);
        return std::nullopt;
    }
    Engine::Log::Info("GooglePlaySaveStorage: Load", this);
    JsonValue document;
    std::string error;
    // A parse failure is logged and ends like a missing document; the root's type is not checked
    // here.
    if (Engine::BoundedJson::ParseText(_savedJson, document, error)) return document;
    Engine::Log::Error("GooglePlaySaveStorage: " + error, this);
    return std::nullopt;
}

}  // namespace Tintora::Core
