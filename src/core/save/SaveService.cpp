/*
 * Brings the stored document into the registered objects and writes it back. Load creates the
 * storages and starts their synchronisation; the callback that finds them all ready picks the one
 * to read from, hands its document to _registry and then runs the loads that came too early. Save,
 * SaveNow, pause and quit all end in InvokedSave, which builds one text and gives it to the
 * synchronised storages. _needBeSaved marks a write that is still due, _writeHolds can put it off,
 * and _saveDataDeleted, once set, stops every later write.
 */
#include "core/save/SaveService.h"

#include <charconv>
#include <exception>
#include <ranges>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/text/NumberText.h"

namespace Tintora::Core {
namespace {

constexpr size_t ProgressPathParts = 3;

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    for (const auto part : std::views::split(path, '/')) parts.emplace_back(part.begin(), part.end());
    return parts;
}

// The whole text must be a number that fits size_t: "12" gives 12, while "1x", "-1" and the empty
// text give nothing.
std::optional<size_t> ParseIndex(const std::string& text) {
    size_t index = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return index;
}

// A JSON number as an integer (a fraction is cut toward zero); 0 for anything else.
int64_t AsInteger(const JsonValue& value) {
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number_float()) return static_cast<int64_t>(value.get<double>());
    return 0;
}

}  // namespace

void SaveService::Load() {
    Engine::Log::Info("SaveService: Load", this);
    // The config names the storages, and all of them must be in _storages before the first
    // Synchronize: OnStorageSynchronized completes loading once no listed storage is still
    // unready, so one added later would not be waited for.
    LoadServiceConfig();
    CreateStorages();
    const Engine::Ref<SaveService> self(this);
    for (size_t i = 0; i < _storages.size(); ++i) {
        BaseStorage* storage = _storages[i].Get();
        if (!storage) continue;
        storage->Synchronize([self](BaseStorage& finished, bool success) {
            if (SaveService* service = self.Get()) service->OnStorageSynchronized(finished, success);
        });
    }
    if (_storages.empty()) Engine::Log::Error("SaveService: No save storages", this);
}

void SaveService::CreateStorages() {
    const SaveServiceConfig::SaveServiceStoreConfig* store = Config().CurrentStore();
    if (!store) return;
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    for (const std::string& address : store->StorageTemplates) {
        const Engine::Ref<Engine::SceneObject> instance = prefabs.Instantiate(address, &GameObject());
        BaseStorage* storage = instance ? instance->GetComponent<BaseStorage>() : nullptr;
        if (!storage) {
            Engine::Log::Error("SaveService: storage template " + address + " is missing or holds no storage", this);
            if (instance) Engine::Destroy(*instance.Get());
            continue;
        }
        _storages.emplace_back(storage);
    }
}

void SaveService::OnStorageSynchronized(BaseStorage& storage, bool success) {
    if (!success) Engine::Log::Error(Engine::Format("SaveService: Failed loading storage {0}", storage.Description()), this);
    // Loading completes once; a callback after that must not switch the storage being read.
    if (IsLoaded()) return;
    for (const auto& each : _storages) {
        // A failed storage counts as finished too, as long as it reports IsInit, so one failure
        // does not block loading.
        if (each && !each->IsInit()) return;
    }
    BaseStorage* chosen = GetCurrencyStorage();
    // When none synchronised, the first storage still serves reads, though InvokedSave does not
    // write to it until it reports itself synchronised.
    if (!chosen && !_storages.empty()) chosen = _storages.front().Get();
    _currentStorage = Engine::Ref<BaseStorage>(chosen);
    // Kept before loading completes, since completion opens the way for writes, and a write
    // without these members would drop them from the stored document.
    _registry.KeepStoredMembers(chosen ? chosen->Load() : std::nullopt);
    ServiceLoadingComplete();
    LoadDeferredRegistrations();
}

// Walks the list with the best storage so far: stored values 10, 25 and 25 choose the second,
// since only a strictly greater value replaces it. A storage whose number can't be read ranks as
// 0, and a single synchronised storage is chosen without reading its document.
BaseStorage* SaveService::GetCurrencyStorage() {
    BaseStorage* chosen = nullptr;
    for (const auto& ref : _storages) {
        BaseStorage* candidate = ref.Get();
        if (!candidate || !candidate->IsInit() || !candidate->IsSynchronize()) continue;
        if (!chosen) {
            chosen = candidate;
            continue;
        }
        const int64_t currencyValue = GetJsonCurrency(chosen->Load());
        const int64_t storageValue = GetJsonCurrency(candidate->Load());
        Engine::Log::Info("SaveService.GetCurrencyStorage: currencyValue = " + Engine::NumberText::FromInt64(currencyValue), this);
        Engine::Log::Info("SaveService.GetCurrencyStorage: storageValue = " + Engine::NumberText::FromInt64(storageValue), this);
        if (currencyValue < storageValue) chosen = candidate;
    }
    Engine::Log::Info("SaveService: current storage = " + (chosen ? chosen->Description() : std::string()), this);
    return chosen;
}

// With the path "Currencies/currency_values/0", the document
// {"Currencies":{"currency_values":[120,5]}} gives 120. Every failure, from a missing document to
// an exception, gives 0, so the comparison in GetCurrencyStorage goes on.
int64_t SaveService::GetJsonCurrency(const std::optional<JsonValue>& jsonNode) const {
    if (!jsonNode) {
        Engine::Log::Info("SaveService: GetJsonCurrency jsonNode is null", this);
        return 0;
    }
    try {
        Engine::Log::Info("jsonNode = " + SaveJson::ConvertToJsonString(*jsonNode), this);
        const std::vector<std::string> parts = SplitPath(Config().CompareProgressKey);
        if (parts.size() != ProgressPathParts) {
            Engine::Log::Error("SaveService: currencyKey wrong path", this);
            return 0;
        }
        const auto root = jsonNode->is_object() ? jsonNode->find(parts[0]) : jsonNode->end();
        if (root == jsonNode->end()) {
            Engine::Log::Error("SaveService: currencyKey not find key " + parts[0], this);
            return 0;
        }
        const std::optional<size_t> index = ParseIndex(parts[2]);
        const auto member = root->is_object() ? root->find(parts[1]) : root->end();
        if (!index || member == root->end() || !member->is_array() || *index >= member->size()) {
            Engine::Log::Error("SaveService: currencyKey not find key " + parts[1] + " or not array", this);
            return 0;
        }
        return AsInteger((*member)[*index]);
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("SaveService: GetJsonCurrency exception - ") + exception.what(), this);
        return 0;
    }
}

// Success means that the object is registered, not that stored values were found: Load deals with
// an entry that is missing or does not fit. An object already held is not added again, but is
// still loaded.
Engine::OperationResult SaveService::RegisterAndLoadObject(const std::string& uniqueKey,
                                                           std::shared_ptr<ISaveObject> saveVO) {
    if (!saveVO) {
        const std::string error = "SaveService: can't register " + uniqueKey + ": no object given";
        Engine::Log::Error(error, this);
        return Engine::OperationResult::Failure(error);
    }
    const ISaveObject* holder = _registry.HolderOf(uniqueKey);
    if (holder && holder->Identity() != saveVO->Identity()) {
        const std::string error = "SaveService: can't register " + uniqueKey + ": the key is held by another object";
        Engine::Log::Error(error, this);
        return Engine::OperationResult::Failure(error);
    }
    if (!_registry.Holds(*saveVO)) _registry.Add(uniqueKey, saveVO);
    if (!IsLoaded()) {
        // Loading now would find nothing, and the defaults would overwrite the stored state.
        Engine::Log::Warning("SaveService: " + uniqueKey +
                                 " is registered before the save storages are ready; it is loaded as soon as they are",
                             this);
        _deferredLoads.push_back({uniqueKey, std::move(saveVO)});
        return Engine::OperationResult::Success();
    }
    Load(uniqueKey, *saveVO);
    return Engine::OperationResult::Success();
}

// The list is moved out first, so a registration made while an object is being overwritten can't
// change the vector this loop walks.
void SaveService::LoadDeferredRegistrations() {
    std::vector<SaveRegistry::Entry> deferred = std::move(_deferredLoads);
    _deferredLoads.clear();
    for (const SaveRegistry::Entry& entry : deferred) Load(entry.key, *entry.object);
}

void SaveService::Register(const std::string& uniqueKey, std::shared_ptr<ISaveObject> saveVO) {
    if (saveVO && !_registry.HolderOf(uniqueKey)) _registry.Add(uniqueKey, std::move(saveVO));
}

void SaveService::Load(const std::string& uniqueKey, ISaveObject& objectToOverwrite) {
    const Engine::OperationResult read =
        OverwriteFromStored(LoadSave(uniqueKey), uniqueKey, objectToOverwrite, "SaveService", this);
    BaseStorage* storage = _currentStorage.Get();
    if (read || !storage) return;
    // The next write replaces the entry with the object's values: the stored document is kept first.
    const Engine::OperationResult kept = storage->KeepDocumentAside(read.error);
    if (!kept) Engine::Log::Error("SaveService: the stored document is not kept aside: " + kept.error, this);
}

std::optional<JsonValue> SaveService::LoadSave(const std::string& saveId) {
    BaseStorage* storage = _currentStorage.Get();
    if (!storage) {
        Engine::Log::Error("SaveService: CurrentStorage is null", this);
        return std::nullopt;
    }
    return MemberOf(storage->Load(), saveId);
}

void SaveService::Register(ISaveable& saveable) { _registry.AddSaveable(saveable, "SaveService", this); }

// Looks two levels down, at document[SaveId][key], and gives the text unescaped, or empty when
// either level is missing.
std::string SaveService::LoadKeyAsJson(const ISaveable& saveable, const std::string& key) {
    return StoredKeyAsJson(LoadSave(saveable.SaveId()), key, this);
}

// ---- Save requests ----

bool SaveService::RefuseAfterDeletion() const {
    if (!_saveDataDeleted) return false;
    Engine::Log::Warning("SaveService: save refused: the save data was deleted, saving resumes after a restart", this);
    return true;
}

// Callers must test _loader first, since it is used here unchecked.
bool SaveService::AllServicesLoaded(std::string& notLoadedService) {
    if (!IsLoaded()) {
        notLoadedService = GameObject().Name();
        return false;
    }
    return _loader->CheckAllServicesLoaded(notLoadedService);
}

void SaveService::Save(bool forceSaveNow) {
    if (RefuseAfterDeletion()) return;
    if (!_loader) {
        Engine::Log::Warning("SaveService: failed to save because _loader is null", this);
        return;
    }
    std::string notLoadedService;
    if (!AllServicesLoaded(notLoadedService)) {
        RefuseUntilLoaded(notLoadedService);
        return;
    }
    Engine::Log::Info("SaveService: Save forceSaveNow=" + Engine::NumberText::FromBool(forceSaveNow), this);
    // A request at game time 10.0 writes at 10.5; another at 10.2, even a forced one, is dropped
    // here and its change goes out with the write at 10.5. SaveNow is the way to write sooner.
    if (_needBeSaved) return;
    _needBeSaved = true;
    if (forceSaveNow) {
        InvokedSave();
    } else {
        _delayedSave = StartRoutine(DelayedSave());
    }
}

void SaveService::OnApplicationPause(bool paused) {
    if (paused) SaveBeforeLeaving("pause");
}

void SaveService::OnApplicationQuit() { SaveBeforeLeaving("quit"); }

void SaveService::SaveBeforeLeaving(std::string_view reason) {
    std::string notLoadedService;
    if (_saveDataDeleted || !_loader || !AllServicesLoaded(notLoadedService)) return;
    Engine::Log::Info("SaveService: save on " + std::string(reason), this);
    WriteInPlaceOfPending();
}

void SaveService::SaveNow() {
    std::string notLoadedService;
    // Save(true) meets the same obstacle and handles it: it logs the refusal and, when a service
    // is not loaded, sees that a routine waits for it.
    if (_saveDataDeleted || !_loader || !AllServicesLoaded(notLoadedService)) {
        Save(true);
        return;
    }
    Engine::Log::Info("SaveService: save now", this);
    WriteInPlaceOfPending();
}

void SaveService::WriteInPlaceOfPending() {
    // Left running, the delayed routine would write a second time.
    StopRoutine(_delayedSave);
    // Requests made until the write (under a hold, at its release) join it.
    _needBeSaved = true;
    InvokedSave();
}

void SaveService::RefuseUntilLoaded(const std::string& notLoadedService) {
    const std::string refused = "SaveService: Failed to save because service " + notLoadedService + " not loaded.";
    if (_waitServiceAndSave.IsValid()) {
        Engine::Log::Warning(refused + " Waiting all services are loaded.", this);
        return;
    }
    Engine::Log::Warning(refused + " Saving will be performed automatically as soon as all services are loaded.", this);
    _waitServiceAndSave = StartRoutine(WaitServiceAndSave());
}

Engine::Routine SaveService::WaitServiceAndSave() {
    std::string notLoadedService;
    while (!_loader || !AllServicesLoaded(notLoadedService)) {
        co_await Engine::WaitForRealSeconds{WaitServicesPollSeconds};
    }
    Save(false);
}

Engine::Routine SaveService::DelayedSave() {
    co_await Engine::WaitForGameSeconds{SaveDelaySeconds};
    InvokedSave();
}

void SaveService::ReleaseWrites() {
    // The write runs from the start of InvokedSave, so the document is built from the values at
    // release, not from those at the request.
    if (_writeHolds.Release()) InvokedSave();
}

void SaveService::InvokedSave() {
    // Made once the last hold is released, with everything changed while it was held.
    if (_writeHolds.DeferWrite()) return;
    Engine::Log::Info("SaveService: InvokedSave", this);
    // Cleared only past the hold, so requests during it still join the deferred write, and before
    // the build, so that an exception or a refusal can't leave the flag set and block all later
    // requests.
    _needBeSaved = false;
    // Checked again because deletion can fall between the request and a delayed or held write.
    if (RefuseAfterDeletion()) return;
    try {
        // The whole text exists before the first storage is touched, so an object that throws
        // while the document is built leaves the stored documents as they were.
        const std::string text = SaveJson::ConvertToJsonString(_registry.BuildDocument());
        _onDebug.Raise("SaveService: Save data = " + text);
        for (const auto& ref : _storages) {
            BaseStorage* storage = ref.Get();
            if (!storage || !storage->IsSynchronize()) continue;
            const Engine::OperationResult written = storage->Save(text);
            if (!written) {
                Engine::Log::Error("SaveService: " + storage->Description() + " failed to save: " + written.error, this);
                return;
            }
        }
    } catch (const std::exception& exception) {
        Engine::Log::Exception(exception);
    }
}

// ---- Deletion ----

Engine::Task<void> SaveService::DeleteSaveData() {
    _onDebug.Raise("SaveService: Delete");
    // Set before the first wait, so that a write due while the storages are still deleting is
    // refused.
    _saveDataDeleted = true;
    _registry.ForgetStoredMembers();
    Engine::Log::Info("SaveService: save data deleted; nothing more is saved until the game restarts", this);
    std::vector<Engine::Task<void>> deletions;
    // Every live storage is asked, synchronised or not, and before the first wait, so a slow
    // deletion does not delay the request to the next.
    for (const auto& ref : _storages) {
        if (BaseStorage* storage = ref.Get()) deletions.push_back(storage->Delete());
    }
    for (const Engine::Task<void>& deletion : deletions) co_await deletion;
}

}  // namespace Tintora::Core
