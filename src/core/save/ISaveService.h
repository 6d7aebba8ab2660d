#pragma once
// The save service: the whole game state of the player in one JSON document ("save.json" in
// the persistent folder on the device).
//
// A service with state registers a save object (a record, see engine/records/Record.h) under a fixed
// key; its fields are filled from the stored document at once and written at every save. A
// service that stores a map of its own registers itself as an ISaveable instead. Any change
// ends with Save(false); a burst of requests costs one write.
//
//   struct CoinsSaveVO { int coins = 10; TINTORA_RECORD(CoinsSaveVO, coins) };
//   _saveService->RegisterAndLoad("Coins", _saveVO);   // in the service's load step
//   _saveService->Save(false);                          // after every change
//
// A registered object is kept by reference: it must live as long as the save service (services
// live for the whole run).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/save/SaveTextEscaping.h"
#include "core/services/IService.h"
#include "core/services/ServiceType.h"
#include "engine/OperationResult.h"
#include "engine/records/Record.h"
#include "engine/tasks/Task.h"

namespace Tintora::Core {

// A parsed stored document, or a part of one, in the order of its text. Only declared here: code
// that builds or reads one includes <nlohmann/json.hpp>.
using JsonValue = nlohmann::ordered_json;

// A save object as the save service sees it: written as compact JSON text and overwritten from
// such text by overlay (fields absent from the text keep their values).
class ISaveObject {
public:
    virtual ~ISaveObject() = default;
    // The object itself; two registrations are the same object when these are equal.
    virtual const void* Identity() const = 0;
    virtual std::string ToJsonText() const = 0;
    virtual Engine::OperationResult OverlayFromJsonText(std::string_view json) = 0;
    // Whether a member of that name in the object's JSON text is one of its fields (written at
    // every save); members that are not are another version's, kept as they were stored.
    virtual bool HasField(std::string_view name) const = 0;
};

template <Engine::Records::RecordType R>
class RecordSaveObject final : public ISaveObject {
public:
    explicit RecordSaveObject(R& record) : _record(record) {}
    const void* Identity() const override { return &_record; }
    std::string ToJsonText() const override { return Engine::Records::WriteJsonText(_record); }
    Engine::OperationResult OverlayFromJsonText(std::string_view json) override {
        return Engine::Records::OverlayFromText(_record, json);
    }
    bool HasField(std::string_view name) const override {
        for (const std::string_view field : Engine::Records::FieldNames<R>()) {
            if (field == name) return true;
        }
        return false;
    }

private:
    R& _record;
};

// A service that writes its own map: SaveId is its root key, Save() returns a JSON object whose
// members become the members of root[SaveId].
class ISaveable {
public:
    virtual ~ISaveable() = default;
    virtual std::string SaveId() const = 0;
    virtual JsonValue Save() = 0;
};

class ISaveService : public virtual IService {
    TINTORA_BINDABLE(Tintora::Core::ISaveService)
public:
    // Registers the object under the key and overwrites its fields from the stored document.
    // A key already held by a different object is refused (logged, and returned as failure).
    template <Engine::Records::RecordType R>
    Engine::OperationResult RegisterAndLoad(const std::string& uniqueKey, R& saveVO) {
        return RegisterAndLoadObject(uniqueKey, std::make_shared<RecordSaveObject<R>>(saveVO));
    }
    virtual Engine::OperationResult RegisterAndLoadObject(const std::string& uniqueKey,
                                                          std::shared_ptr<ISaveObject> saveVO) = 0;

    // Requests a write of the whole document: now when forced, else a moment later.
    virtual void Save(bool forceSaveNow) = 0;
    // Writes the whole document at once, also in place of a write that a request made a moment
    // ago is waiting for (as pause and quit do), so that what changed reaches the device before
    // anything that follows it; under a write hold, at the last release. Refused, or held back
    // until every service is loaded, as any request.
    virtual void SaveNow() = 0;
    // Holds every write until as many ReleaseWrites: a write that falls due meanwhile (delayed,
    // forced, or the one on pause or quit) waits and is made once, after the last release, so the
    // changes made in between (a spend and what it bought) reach the stored document in one write.
    // Use SaveWriteHold.
    virtual void HoldWrites() = 0;
    virtual void ReleaseWrites() = 0;
    // Deletes the stored document in every storage.
    virtual Engine::Task<void> DeleteSaveData() = 0;
    // root[saveId] of the stored document; nothing when it is absent.
    virtual std::optional<JsonValue> LoadSave(const std::string& saveId) = 0;
    // Registers a saveable; its map is written at every save. Loads nothing.
    virtual void Register(ISaveable& saveable) = 0;
    // The unescaped text stored at root[saveable.SaveId][key]; empty when absent.
    virtual std::string LoadKeyAsJson(const ISaveable& saveable, const std::string& key) = 0;

    // The record's JSON text in the escaped form a saveable stores inside its map.
    template <Engine::Records::RecordType R>
    static std::string SaveKeyToJson(const R& record) {
        return SaveTextEscaping::Escape(Engine::Records::WriteJsonText(record));
    }
};

// Holds the save service's writes while it lives; nothing without a save service.
class SaveWriteHold {
public:
    explicit SaveWriteHold(ISaveService* service) : _service(service) {
        if (_service) _service->HoldWrites();
    }
    ~SaveWriteHold() {
        if (_service) _service->ReleaseWrites();
    }
    SaveWriteHold(const SaveWriteHold&) = delete;
    SaveWriteHold& operator=(const SaveWriteHold&) = delete;

private:
    ISaveService* _service;
};

}  // namespace Tintora::Core
