#pragma once
// What the save service and the legacy save manager share: the registered save objects and
// saveables, the document built from them, and reading an object back from a stored node.
//
// The document: one JSON object with a member per key. A save object is root[key] = {key:
// escaped JSON text of the object}; a saveable is root[SaveId] = the map its Save() returns.
// Objects come first in registration order, then saveables; a key already written is skipped.
// Then come the stored document's members that none of them claims (data of a newer version of
// the game, or of an object that registers later in the run), unchanged and in their stored
// order, so that a save never drops what this run does not know. For the same reason a save
// object's entry keeps what its stored entry holds beyond the object, when that entry holds the
// object's text as a JSON object: members beside the text, in their places, and members of the
// text that are none of the object's fields, after the object's own. (An entry that does not fit
// is replaced whole, once the stored document is kept aside; a saveable writes its whole map
// itself, from what it read.)

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/ISaveService.h"
#include "engine/Log.h"
#include "engine/OperationResult.h"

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

    // The members of the stored document that the built document writes back when nothing
    // registered claims their keys; replaces those kept before.
    void KeepStoredMembers(const std::optional<JsonValue>& document);
    void ForgetStoredMembers();

    JsonValue BuildDocument() const;

private:
    // root[key] of a save object: its stored entry with the object's text in place of the stored one.
    JsonValue ObjectEntry(const Entry& entry) const;

    std::vector<Entry> _savedObjects;
    std::vector<ISaveable*> _saveables;
    JsonValue _storedMembers = JsonValue::object();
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

// Overwrites the object from node[key], where node is the document's member of that key. No node
// (the key is not stored) logs "<owner> : key not founded : <key>" and succeeds. A node that
// does not fit (not an object, no text member of the key's name, a text that is not the object's
// JSON) logs "<owner>: the stored entry '<key>' does not fit its object, which keeps its values:
// <reason>" and fails with "the entry '<key>' does not fit its object: <reason>": the caller
// keeps the stored document aside before the object's values replace the entry.
Engine::OperationResult OverwriteFromStored(const std::optional<JsonValue>& node, const std::string& key,
                                            ISaveObject& object, std::string_view owner,
                                            const Engine::ILogContext* context);

}  // namespace Tintora::Core
