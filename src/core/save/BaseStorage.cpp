/*
 * Supplies the default behaviour of a save storage, which stores nothing, and the shared end of
 * synchronisation. Synchronize keeps the callback; a derived storage later calls
 * SynchronizeComplete, which records the result and passes it on once.
 */
#include "core/save/BaseStorage.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"

namespace Tintora::Core {

void BaseStorage::Synchronize(SynchronizeCallback callbackComplete) {
    _callbackLoadingComplete = std::move(callbackComplete);
}

Engine::OperationResult BaseStorage::Save(const std::string& /*json*/) { return Engine::OperationResult::Success(); }

std::optional<JsonValue> BaseStorage::Load() { return std::nullopt; }

Engine::Task<void> BaseStorage::Delete() { co_return; }

Engine::OperationResult BaseStorage::KeepDocumentAside(std::string_view /*reason*/) {
    return Engine::OperationResult::Failure(Description() + " keeps no copies of its document");
}

std::string BaseStorage::Description() const {
    return GameObject().Name() + " (" + std::string(TypeName()) + ")";
}

void BaseStorage::SynchronizeComplete(bool success) {
    Engine::Log::Info(Engine::Format("{0}: SynchronizeComplete success = {1}", GameObject().Name(), success), this);
    if (_isInit) return;
    _isInit = true;
    _isSynchronize = success;
    // Done before the callback, so routines the callback starts on this storage are not stopped
    // with the old ones.
    StopAllRoutines();
    // Taken out first: the callback may start another synchronisation.
    SynchronizeCallback callback = std::move(_callbackLoadingComplete);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    _callbackLoadingComplete = nullptr;
    if (callback) callback(*this, success);
}

}  // namespace Tintora::Core
