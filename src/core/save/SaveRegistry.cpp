/*
 * Builds the save document from registered objects, saveables and the members left from the stored
 * one, and provides the reading side that finds, unescapes and overlays a stored entry. An
 * object's entry is nested under its key twice, root[key][key], and holds the object's JSON as an
 * escaped string. KeepStoredMembers has to come before BuildDocument for unclaimed members and
 * unknown fields to survive a write.
 */
#include "core/save/SaveRegistry.h"

#include <algorithm>

#include "engine/records/BoundedJson.h"

namespace Tintora::Core {

const ISaveObject* SaveRegistry::HolderOf(const std::string& key) const {
    const auto found = std::ranges::find(_savedObjects, key, &Entry::key);
    return found == _savedObjects.end() ? nullptr : found->object.get();
}

bool SaveRegistry::Holds(const ISaveObject& object) const {
    // Compares identities, not wrappers: each RegisterAndLoad call makes a new RecordSaveObject,
    // so two wrappers of one record differ as pointers but share its address as identity.
    return std::ranges::any_of(_savedObjects,
                               [&object](const Entry& entry) { return entry.object->Identity() == object.Identity(); });
}

void SaveRegistry::Add(std::string key, std::shared_ptr<ISaveObject> object) {
    _savedObjects.push_back({std::move(key), std::move(object)});
}

void SaveRegistry::AddSaveable(ISaveable& saveable, std::string_view owner, const Engine::ILogContext* context) {
    Engine::Log::Info(std::string(owner) + ": Register " + saveable.SaveId(), context);
    // Kept as a plain pointer, not owned, so the saveable must stay alive as long as documents are
    // built. A repeated id is not refused here; BuildDocument takes the first.
    _saveables.push_back(&saveable);
}

JsonValue SaveRegistry::BuildDocument() const {
    JsonValue document = JsonValue::object();
    // The order of the three loops sets both precedence and the order of members in the text:
    // objects, then saveables, then stored members nobody claimed. A key already present is
    // skipped, so a stored member never replaces a live entry.
    for (const Entry& entry : _savedObjects) {
        if (document.contains(entry.key)) continue;
        document[entry.key] = ObjectEntry(entry);
    }
    for (ISaveable* saveable : _saveables) {
        std::string saveId = saveable->SaveId();
        if (document.contains(saveId)) continue;
        document[std::move(saveId)] = saveable->Save();
    }
    for (const auto& [key, value] : _storedMembers.items()) {
        if (!document.contains(key)) document[key] = value;
    }
    return document;
}

namespace {

// The object stored in node[key] as a JSON object; nothing when the node holds none.
std::optional<JsonValue> StoredObjectJson(const JsonValue& node, const std::string& key) {
    const std::optional<std::string> text = StoredObjectText(node, key);
    JsonValue parsed;
    std::string error;
    if (!text || !Engine::BoundedJson::ParseText(*text, parsed, error) || !parsed.is_object()) return std::nullopt;
    return parsed;
}

// The object's JSON text followed by the stored object's members that are none of its fields, in
// their stored order. The object's own text stays exactly as it wrote it.
std::string WithUnknownMembers(std::string text, const ISaveObject& object, const JsonValue& stored) {
    // The merge below works on the text itself and relies on its closing brace, so text without
    // the braces of an object is returned unchanged.
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') return text;
    // With the default handler dump throws on invalid UTF-8; replace writes a substitute
    // character, so one damaged stored string can't stop the save.
    constexpr auto replace = JsonValue::error_handler_t::replace;
    std::string unknown;
    for (const auto& [name, value] : stored.items()) {
        if (object.HasField(name)) continue;
        unknown += "," + JsonValue(name).dump(-1, ' ', false, replace) + ":" + value.dump(-1, ' ', false, replace);
    }
    if (unknown.empty()) return text;
    text.pop_back();
    // Each unknown member brings a leading comma: {"coins":5} with a stored "gems":7 becomes
    // {"coins":5,"gems":7}. From an empty object only the opening brace is left after pop_back, so
    // the first comma is dropped, giving {"gems":7}.
    if (text.size() == 1) unknown.erase(0, 1);
    return text + unknown + "}";
}

}  // namespace

JsonValue SaveRegistry::ObjectEntry(const Entry& entry) const {
    JsonValue member = JsonValue::object();
    std::string text = entry.object->ToJsonText();
    if (const auto stored = _storedMembers.find(entry.key); stored != _storedMembers.end()) {
        if (const std::optional<JsonValue> storedObject = StoredObjectJson(*stored, entry.key)) {
            // Starting from the stored node keeps any members beside the object's text; only the
            // text itself is replaced below.
            member = *stored;
            text = WithUnknownMembers(std::move(text), *entry.object, *storedObject);
        }
    }
    member[entry.key] = SaveTextEscaping::Escape(text);
    return member;
}

void SaveRegistry::KeepStoredMembers(const std::optional<JsonValue>& document) {
    // Replaces what was kept before; no document, or a root that is not an object, leaves an empty
    // object.
    _storedMembers = document && document->is_object() ? *document : JsonValue::object();
}

void SaveRegistry::ForgetStoredMembers() { _storedMembers = JsonValue::object(); }

std::string SaveObjectToJson(const ISaveObject& object) { return SaveTextEscaping::Escape(object.ToJsonText()); }

std::optional<JsonValue> MemberOf(const std::optional<JsonValue>& document, const std::string& key) {
    if (!document || !document->is_object()) return std::nullopt;
    const auto member = document->find(key);
    if (member == document->end()) return std::nullopt;
    return *member;
}

std::string StoredKeyAsJson(const std::optional<JsonValue>& node, const std::string& key,
                            const Engine::ILogContext* context) {
    std::optional<std::string> text = StoredObjectText(node, key);
    if (text) return std::move(*text);
    Engine::Log::Info("SaveManager : key not founded : " + key, context);
    return {};
}

std::optional<std::string> StoredObjectText(const std::optional<JsonValue>& node, const std::string& key) {
    if (!node || !node->is_object()) return std::nullopt;
    const auto member = node->find(key);
    if (member == node->end() || !member->is_string()) return std::nullopt;
    return SaveTextEscaping::Unescape(member->get_ref<const std::string&>());
}

namespace {

// Why the stored node can't give the object's text; empty when it can.
std::string MisfitOf(const JsonValue& node, const std::string& key) {
    if (!node.is_object()) return "it is not a JSON object";
    const auto member = node.find(key);
    if (member == node.end()) return "it has no member '" + key + "'";
    if (!member->is_string()) return "its member '" + key + "' is not a string";
    return {};
}

}  // namespace

Engine::OperationResult OverwriteFromStored(const std::optional<JsonValue>& node, const std::string& key,
                                            ISaveObject& object, std::string_view owner,
                                            const Engine::ILogContext* context) {
    // An absent entry counts as success: the object keeps its values and there is no stored data
    // to preserve.
    if (!node) {
        Engine::Log::Info(std::string(owner) + " : key not founded : " + key, context);
        return Engine::OperationResult::Success();
    }
    std::string misfit = MisfitOf(*node, key);
    if (misfit.empty()) {
        const std::optional<std::string> text = StoredObjectText(node, key);
        // The dereference holds because MisfitOf has just checked the same conditions under which
        // StoredObjectText returns text.
        const Engine::OperationResult read = object.OverlayFromJsonText(*text);
        if (read) return read;
        misfit = read.error;
    }
    Engine::Log::Error(std::string(owner) + ": the stored entry '" + key +
                           "' does not fit its object, which keeps its values: " + misfit,
                       context);
    return Engine::OperationResult::Failure("the entry '" + key + "' does not fit its object: " + misfit);
}

}  // namespace Tintora::Core
