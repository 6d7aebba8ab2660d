#pragma once
// The save service: keeps the whole game state in one JSON document held by its storages (see
// BaseStorage.h), created from the prefab addresses its config lists for the build's store.
//
// Loaded once every storage has finished synchronising and the one with the most progress is
// chosen to read from. Save requests are refused until the loader reports every service loaded
// (a routine then makes one request on its own); an accepted request writes at once when forced,
// else half a second of game time later, and requests while a write is pending are dropped, so a
// burst of changes costs one write. Every write goes to every storage that synchronised.
//
// Beyond the basic contract: a registration that comes before the storages are ready is loaded
// as soon as they are; nothing is ever written while the service is not loaded; after
// DeleteSaveData nothing more is written in this run, so the deleted state can't come back;
// when the app is paused or quits, the document is written at once (a pending delayed write
// too), so neither the last changes nor the counters of this run are lost. Nothing stored is
// lost unseen either: members of the stored document that nothing registered claims are written
// back unchanged, and before an entry that does not fit its object is replaced by the object's
// values the storage keeps the stored document aside (BaseStorage::KeepDocumentAside).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/loading/Loader.h"
#include "core/save/BaseStorage.h"
#include "core/save/ISaveService.h"
#include "core/save/SaveRegistry.h"
#include "core/save/SaveServiceConfig.h"
#include "core/save/SaveWriteHolds.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tintora::Core {

class SaveService : public ServiceWithConfig<SaveServiceConfig>, public ISaveService {
    TINTORA_LOCATOR_CLASS(Tintora::Core::SaveService)
    TINTORA_SERVICE_BIND(ISaveService)
    TINTORA_SERVICE_INTERFACES(ISaveService)
    TINTORA_INJECT_SERVICES(SaveService, ServiceWithConfig<SaveServiceConfig>, TINTORA_INJECT(_loader))
public:
    // Game seconds between an accepted request and its write.
    static constexpr double SaveDelaySeconds = 0.5;
    // Real seconds between two checks of the loader while requests are refused.
    static constexpr double WaitServicesPollSeconds = 0.5;

    void Load() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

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

    // Adds the object when the key is not yet held; loads nothing.
    void Register(const std::string& uniqueKey, std::shared_ptr<ISaveObject> saveVO);
    // Only overwrites the object from the stored document.
    void Load(const std::string& uniqueKey, ISaveObject& objectToOverwrite);

    // Raised with the document text at each write and at deletion.
    Engine::EventSource<const std::string&>& OnDebug() { return _onDebug; }

    const std::vector<Engine::Ref<BaseStorage>>& Storages() const { return _storages; }
    BaseStorage* CurrentStorage() const { return _currentStorage.Get(); }

protected:
    Engine::Ref<Loading::Loader> _loader;

private:
    void CreateStorages();
    void OnStorageSynchronized(BaseStorage& storage, bool success);
    // The synchronised storage with the most progress; null when none synchronised.
    BaseStorage* GetCurrencyStorage();
    int64_t GetJsonCurrency(const std::optional<JsonValue>& jsonNode) const;
    void LoadDeferredRegistrations();

    // Whether every service, this one included, is loaded; else the first one that is not.
    bool AllServicesLoaded(std::string& notLoadedService);
    void RefuseUntilLoaded(const std::string& notLoadedService);
    Engine::Routine WaitServiceAndSave();
    Engine::Routine DelayedSave();
    void InvokedSave();
    bool RefuseAfterDeletion() const;
    // Writes now, in place of a pending delayed write, once every service is loaded.
    void SaveBeforeLeaving(std::string_view reason);
    void WriteInPlaceOfPending();

    SaveRegistry _registry;
    // Registered before the storages were ready; loaded once they are.
    std::vector<SaveRegistry::Entry> _deferredLoads;
    bool _needBeSaved = false;
    std::vector<Engine::Ref<BaseStorage>> _storages;
    Engine::Ref<BaseStorage> _currentStorage;
    Engine::EventSource<const std::string&> _onDebug;
    Engine::RoutineHandle _waitServiceAndSave;
    Engine::RoutineHandle _delayedSave;
    bool _saveDataDeleted = false;
    SaveWriteHolds _writeHolds;
};

}  // namespace Tintora::Core
