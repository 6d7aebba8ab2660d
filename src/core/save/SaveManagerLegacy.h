#pragma once
// Deprecated. Use SaveService.
//
// The older form of the save service: the same interface and the same document in the same file,
// "save.json" in the persistent folder, but no storages, no config and no wait for the other
// services. The document is read at the first LoadSave and kept for the rest of the run. A scene
// places it in place of SaveService; it binds under ISaveService.
//
// As with SaveService, after DeleteSaveData nothing more is written in this run, a save file
// that can't be read is moved aside before the first write, members no object claims are written
// back unchanged, and an entry that does not fit its object is kept in a copy of the file.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/save/ISaveService.h"
#include "core/save/SaveRegistry.h"
#include "core/save/SaveWriteHolds.h"
#include "core/services/Service.h"
#include "engine/Routine.h"

namespace Tintora::Core {

class SaveManagerLegacy : public Service, public ISaveService {
    TINTORA_LOCATOR_CLASS(Tintora::Core::SaveManagerLegacy)
    TINTORA_SERVICE_BIND(ISaveService)
    TINTORA_SERVICE_INTERFACES(ISaveService)
public:
    static constexpr double SaveDelaySeconds = 0.5;

    static std::filesystem::path SaveFilePath();

    // Any key already registered, even with the same object, is refused (logged, failure).
    Engine::OperationResult RegisterAndLoadObject(const std::string& uniqueKey,
                                                  std::shared_ptr<ISaveObject> saveVO) override;
    void Save(bool forceSaveNow) override;
    void SaveNow() override;
    void HoldWrites() override { _writeHolds.Hold(); }
    void ReleaseWrites() override;
    Engine::Task<void> DeleteSaveData() override;
    std::optional<JsonValue> LoadSave(const std::string& saveId) override;
    void Register(ISaveable& saveable) override;
    std::string LoadKeyAsJson(const ISaveable& saveable, const std::string& key) override;

private:
    // The kept document, read from the file at the first call that finds it.
    const std::optional<JsonValue>& LoadedSave();
    // Before the first write: a file that can't be read is moved aside, not replaced, and the
    // members of one that can are kept for the written document.
    void CheckFileBeforeFirstWrite();
    // A copy of the file, once until the next write, before an entry that does not fit is replaced.
    void KeepFileAside(const std::string& reason);
    Engine::Routine DelayedSave();
    void InvokedSave();
    bool RefuseAfterDeletion() const;

    SaveRegistry _registry;
    std::optional<JsonValue> _loadedSave;
    bool _fileChecked = false;
    bool _fileKeptAside = false;
    bool _needBeSaved = false;
    bool _saveDataDeleted = false;
    Engine::RoutineHandle _delayedSave;
    SaveWriteHolds _writeHolds;
};

}  // namespace Tintora::Core
