#pragma once
// The cloud storage. Its connection is empty: nothing fills the cloud document, so its
// synchronisation always ends by the time-out, with failure, after `_loadingTimeout` seconds of
// game time. A store entry that lists it beside the device storage holds the save service
// unloaded that long, and then the device file is read and written alone.

#include <string>

#include "core/save/BaseStorage.h"
#include "engine/Routine.h"

namespace Tintora::Core {

class GooglePlaySaveStorage : public BaseStorage {
public:
    // The name reserved for the cloud document.
    static constexpr std::string_view SAVE_DATA_KEY = "saveDataKey";
    static constexpr float DefaultLoadingTimeout = 5.0f;

    explicit GooglePlaySaveStorage(float loadingTimeout = DefaultLoadingTimeout) : _loadingTimeout(loadingTimeout) {}

    // Starts the time-out. Save is the base's: the empty connection stores nothing.
    void Synchronize(SynchronizeCallback callbackComplete) override;
    std::optional<JsonValue> Load() override;

    void SignIn() {}
    void CheckQueueSaved() {}

    std::string_view TypeName() const override { return "Tintora.Core.GooglePlaySaveStorage"; }
    float LoadingTimeout() const { return _loadingTimeout; }

private:
    Engine::Routine SynchronizeTimeout();

    float _loadingTimeout;
    // The cloud document's text once read; the empty connection never fills it.
    std::string _savedJson;
    // State of a real connection; the empty one neither reads nor writes it.
    [[maybe_unused]] bool _isSavedProgress = false;
    [[maybe_unused]] bool _queueSavedJson = false;
    [[maybe_unused]] bool _isSaveDeleted = false;
};

}  // namespace Tintora::Core
