/*
 * Stores two kinds of data in one JSON document: objects held under a unique key, which are
 * overlaid with their stored text on registration, and saveables, which are held by raw pointer
 * and read their part through LoadSave or LoadKeyAsJson. A save request gathers both into the
 * document, at once or, under a hold, at the last release.
 */
#include "support/FakeSaveService.h"

#include <algorithm>

#include "engine/Log.h"

namespace Tintora::CoreTests {

Engine::OperationResult FakeSaveService::RegisterAndLoadObject(const std::string& uniqueKey,
                                                               std::shared_ptr<Core::ISaveObject> saveVO) {
    const auto held = std::ranges::find(_objects, uniqueKey, [](const auto& entry) { return entry.first; });
    // The same object may register again: no second entry is made, but the stored text is overlaid
    // once more.
    if (held != _objects.end() && held->second->Identity() != saveVO->Identity()) {
        const std::string message = "FakeSaveService: the key " + uniqueKey + " is held by another object";
        Engine::Log::Error(message);
        return Engine::OperationResult::Failure(message);
    }
    if (held == _objects.end()) _objects.emplace_back(uniqueKey, saveVO);
    const auto stored = _document->root.find(uniqueKey);
    if (stored == _document->root.end()) return Engine::OperationResult::Success();
    Engine::OperationResult result = saveVO->OverlayFromJsonText(stored->dump());
    if (!result) Engine::Log::Error("FakeSaveService: " + result.error);
    return result;
}

void FakeSaveService::Save(bool /*forceSaveNow*/) {
    ++_saveRequests;
    if (_holds > 0) {
        _writeDue = true;
        return;
    }
    WriteDocument();
}

void FakeSaveService::ReleaseWrites() {
    // An unmatched release returns before the decrement, so the count stays at zero or above. With
    // two holds and three saves, the first release takes 2 to 1 and the second writes once.
    if (_holds == 0 || --_holds > 0 || !_writeDue) return;
    _writeDue = false;
    WriteDocument();
}

void FakeSaveService::WriteDocument() {
    ++_writes;
    for (const auto& [key, object] : _objects) _document->root[key] = Core::JsonValue::parse(object->ToJsonText());
    // Written after the objects, so a SaveId equal to an object's key replaces that entry.
    for (Core::ISaveable* saveable : _saveables) _document->root[saveable->SaveId()] = saveable->Save();
}

Engine::Task<void> FakeSaveService::DeleteSaveData() {
    // Registrations stay, so the next write fills the document again.
    _document->root = Core::JsonValue::object();
    return Engine::Tasks::CompletedTask();
}

std::optional<Core::JsonValue> FakeSaveService::LoadSave(const std::string& saveId) {
    const auto stored = _document->root.find(saveId);
    if (stored == _document->root.end()) return std::nullopt;
    return *stored;
}

void FakeSaveService::Register(Core::ISaveable& saveable) { _saveables.push_back(&saveable); }

std::string FakeSaveService::LoadKeyAsJson(const Core::ISaveable& saveable, const std::string& key) {
    const auto map = _document->root.find(saveable.SaveId());
    if (map == _document->root.end() || !map->is_object()) return {};
    const auto value = map->find(key);
    if (value == map->end() || !value->is_string()) return {};
    return value->get<std::string>();
}

}  // namespace Tintora::CoreTests
