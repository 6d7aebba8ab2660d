#pragma once
// A save service for tests that keeps its document in memory, in a FakeSaveDocument the test
// owns, so that the services of a later "launch" read what an earlier one wrote. Save requests
// are counted and each one writes the document at once; texts are stored unescaped.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/ISaveService.h"
#include "core/services/Service.h"

namespace Tintora::CoreTests {

// The stored document: root[key] is the JSON of the object registered under key.
struct FakeSaveDocument {
    Core::JsonValue root = Core::JsonValue::object();
};

class FakeSaveService final : public Core::Service, public Core::ISaveService {
    TINTORA_LOCATOR_CLASS(Tintora::CoreTests::FakeSaveService)
    TINTORA_SERVICE_BIND(Core::ISaveService)
public:
    void UseDocument(FakeSaveDocument& document) { _document = &document; }

    Engine::OperationResult RegisterAndLoadObject(const std::string& uniqueKey,
                                                  std::shared_ptr<Core::ISaveObject> saveVO) override;
    void Save(bool forceSaveNow) override;
    void SaveNow() override { Save(true); }
    // While held a request writes nothing; the last release writes once when one came meanwhile.
    void HoldWrites() override { ++_holds; }
    void ReleaseWrites() override;
    Engine::Task<void> DeleteSaveData() override;
    std::optional<Core::JsonValue> LoadSave(const std::string& saveId) override;
    void Register(Core::ISaveable& saveable) override;
    std::string LoadKeyAsJson(const Core::ISaveable& saveable, const std::string& key) override;

    // Writes every registered object into the document, as the write after any request does.
    void WriteDocument();
    int SaveRequests() const { return _saveRequests; }
    // Writes of the document, as a storage would see them.
    int Writes() const { return _writes; }

private:
    FakeSaveDocument _ownDocument;
    FakeSaveDocument* _document = &_ownDocument;
    std::vector<std::pair<std::string, std::shared_ptr<Core::ISaveObject>>> _objects;
    std::vector<Core::ISaveable*> _saveables;
    int _saveRequests = 0;
    int _writes = 0;
    int _holds = 0;
    bool _writeDue = false;
};

}  // namespace Tintora::CoreTests
