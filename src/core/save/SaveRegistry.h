#pragma once
// What the save service and the legacy save manager share: the registered save objects and
// saveables, the document built from them, and reading an object back from a stored node.
//
// The document: one JSON object with a member per key. A save object is root[key] = {key:
// escaped JSON text of the object}; a saveable is root[SaveId] = the map its Save() returns.
// Objects come first in registration order, then saveables; a key already written is skipped.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/ISaveService.h"
#include "engine/Log.h"

namespace Tintora::Core {

class SaveRegistry final {
public:
    struct Entry {
        std::string key;
        std::shared_ptr<ISaveObject> object;
    };

    // The object registered under the key; null when the key is free.
    const ISaveObject* HolderOf(const std::string& key) const;
    // Whether the object is registered under some key.
    bool Holds(const ISaveObject& object) const;
    void Add(std::string key, std::shared_ptr<ISaveObject> object);
    // Logs "<owner>: Register <SaveId>". A saveable registered twice is listed twice (and written once).
    void AddSaveable(ISaveable& saveable, std::string_view owner, const Engine::ILogContext* context);

    JsonValue BuildDocument() const;

private:
    std::vector<Entry> _savedObjects;
    std::vector<ISaveable*> _saveables;
};

// The object's JSON text escaped for the document.
std::string SaveObjectToJson(const ISaveObject& object);

// document[key] when the document is a JSON object with that member.
std::optional<JsonValue> MemberOf(const std::optional<JsonValue>& document, const std::string& key);

// The unescaped text of node[key]; nothing when the node has no text member of that name.
std::optional<std::string> StoredObjectText(const std::optional<JsonValue>& node, const std::string& key);

// The unescaped text of node[key]; the empty text, logged as "SaveManager : key not founded :
// <key>", when there is none.
std::string StoredKeyAsJson(const std::optional<JsonValue>& node, const std::string& key,
                            const Engine::ILogContext* context);

// Overwrites the object from node[key]. A missing key logs "<owner> : key not founded : <key>";
// a text that does not fit the object is logged as an error and the object keeps its values.
void OverwriteFromStored(const std::optional<JsonValue>& node, const std::string& key, ISaveObject& object,
                         std::string_view owner, const Engine::ILogContext* context);

}  // namespace Tintora::Core
