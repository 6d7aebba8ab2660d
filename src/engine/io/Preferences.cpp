/*
 * Holds the settings in memory and writes them back as one JSON file. The public methods all go
 * through WithLoadedStore, which locks the run's store, reads the file on the first call and then
 * runs a small action on the maps. Changes only mark the store dirty; Save turns both maps into
 * text and replaces the file. Values the store can't hold travel in a second map from load to
 * save, so that saving does not lose them.
 */
#include "engine/io/Preferences.h"

#include <limits>
#include <map>
#include <mutex>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/records/RecordJson.h"

namespace Engine {
namespace {

using PreferenceValue = std::variant<int, float, std::string>;

// A key is in values or in foreign, not in both: loading puts it in one, and Store removes the
// foreign entry when it sets a value. TextOf relies on this. dirty means that the maps differ from
// what was last loaded or saved.
struct PreferencesState {
    std::mutex mutex;
    bool loaded = false;
    bool dirty = false;
    std::map<std::string, PreferenceValue, std::less<>> values;
    // Stored values of a type the store does not hold (a list, a bool, an integer beyond int,
    // perhaps from a newer version): kept as they were and written back, never read.
    std::map<std::string, nlohmann::json, std::less<>> foreign;
};

PreferencesState& PreferencesData() { return RunContext::Current().State<PreferencesState>(); }

// At takes the folder's own mutex while the store's is held, so code holding the folder's mutex
// must not call Preferences.
std::filesystem::path PreferencesFile() { return PersistentFolder::At(Preferences::FileName); }

// The value as the store holds it, or nothing for a type it does not hold.
std::optional<PreferenceValue> ValueFromJson(const nlohmann::json& json) {
    // The type follows how the number is written: 1 becomes an int and 1.0 a float, so GetFloat on
    // a key stored as 1 gives its default.
    if (json.is_number_integer()) {
        const int64_t number = json.get<int64_t>();
        // 3000000000 is above the int maximum of 2147483647, so it falls through to the end and
        // the caller keeps it as foreign.
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    } else if (json.is_number_float()) {
        double number = json.get<double>();
        if (Records::Detail::FitFloat(number)) return static_cast<float>(number);
    } else if (json.is_string()) {
        return json.get<std::string>();
    }
    return std::nullopt;
}

// Reads the stored values; returns why the file is unusable, or nothing when it is fine.
std::string ReadStoredValues(const std::filesystem::path& path, PreferencesState& read) {
    auto text = Files::ReadText(path);
    if (!text.ok) return text.error;
    nlohmann::json json;
    std::string parseError;
    if (!Records::Detail::ParseJsonText(text.value, json, parseError)) return parseError;
    // Checked before the loop: items() also walks an array, with its indexes as keys, and a list
    // would pass for settings.
    if (!json.is_object()) return "not a JSON object";
    for (const auto& [key, value] : json.items()) {
        if (auto stored = ValueFromJson(value)) {
            read.values.emplace(key, std::move(*stored));
        } else {
            // A value of any other type is not lost with the whole file, nor at the next save.
            Log::Warning("Preferences: key '" + key + "' holds a value the store can't read (" + value.type_name() +
                         "); it is kept as it is");
            read.foreign.emplace(key, value);
        }
    }
    return {};
}

void LoadLocked(PreferencesState& state) {
    if (state.loaded) return;
    // Set before the read, so the file is tried once per run, whether it is missing, broken or
    // fine.
    state.loaded = true;
    state.dirty = false;
    state.values.clear();
    state.foreign.clear();
    const std::filesystem::path path = PreferencesFile();
    if (!Files::Exists(path)) return;
    // A scratch store: its maps are moved over only when the whole read succeeded. Its own mutex
    // is not used.
    PreferencesState read;
    std::string failure = ReadStoredValues(path, read);
    if (!failure.empty()) {
        Files::MoveAsideCorrupt(path, failure);  // logs; the store starts empty
        return;
    }
    state.values = std::move(read.values);
    state.foreign = std::move(read.foreign);
}

// Every key in key order, the values the store holds and the ones it keeps as they were.
std::string TextOf(const PreferencesState& state) {
    // Sorts the two maps into one. The keys are views into the state's own strings, so the state
    // must not change while this runs.
    std::map<std::string_view, nlohmann::ordered_json> members;
    for (const auto& [key, value] : state.values) {
        if (const int* number = std::get_if<int>(&value)) {
            members[key] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            members[key] = Records::Detail::FloatForJson(*real);
        } else {
            members[key] = std::get<std::string>(value);
        }
    }
    for (const auto& [key, value] : state.foreign) members[key] = nlohmann::ordered_json(value);
    // ordered_json keeps the order of insertion, so the sorted order above is the order in the
    // file: "b" in values and "a" in foreign are written as "a", "b".
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (auto& [key, value] : members) Records::Detail::AppendMember(json, std::string(key)) = std::move(value);
    return Records::Detail::DumpJson(json, 2);
}

// Runs the action on the loaded store while holding its lock.
template <typename Action>
auto WithLoadedStore(Action action) {
    // The action must not call a Preferences method: that would lock the same std::mutex again on
    // this thread. The result is returned by value, before the lock is released.
    auto& state = PreferencesData();
    std::lock_guard lock(state.mutex);
    LoadLocked(state);
    return action(state);
}

template <typename T>
void Store(std::string_view key, T value) {
    WithLoadedStore([&](PreferencesState& state) {
        // Replaces the old value whatever its type, so SetString on a key that held an int makes
        // it a string. The store becomes dirty even when the value is the same as before.
        state.values.insert_or_assign(std::string(key), std::move(value));
        // A foreign entry left here would overwrite the new value in TextOf, which adds the
        // foreign ones last.
        if (auto kept = state.foreign.find(key); kept != state.foreign.end()) state.foreign.erase(kept);
        state.dirty = true;
    });
}

template <typename T>
T Fetch(std::string_view key, T defaultValue) {
    return WithLoadedStore([&](PreferencesState& state) {
        auto it = state.values.find(key);
        // get_if gives null when the key holds another type, so a wrong type and a missing key
        // both end in the default.
        const T* stored = it == state.values.end() ? nullptr : std::get_if<T>(&it->second);
        return stored ? *stored : defaultValue;
    });
}

}  // namespace

void Preferences::SetInt(std::string_view key, int value) { Store(key, value); }
int Preferences::GetInt(std::string_view key, int defaultValue) { return Fetch(key, defaultValue); }
void Preferences::SetFloat(std::string_view key, float value) { Store(key, value); }
float Preferences::GetFloat(std::string_view key, float defaultValue) { return Fetch(key, defaultValue); }
// Store and Fetch need a type that PreferenceValue holds, so a string view is made a std::string
// first.
void Preferences::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Fetch(key, std::string(defaultValue));
}

bool Preferences::HasKey(std::string_view key) {
    // A foreign key answers false, although it is still in the file.
    return WithLoadedStore([&](PreferencesState& state) { return state.values.contains(key); });
}

void Preferences::DeleteKey(std::string_view key) {
    WithLoadedStore([&](PreferencesState& state) {
        const auto held = state.values.find(key);
        const auto kept = state.foreign.find(key);
        // Nothing to delete leaves dirty alone, so the next Save is not made to write for it.
        if (held == state.values.end() && kept == state.foreign.end()) return;
        if (held != state.values.end()) state.values.erase(held);
        if (kept != state.foreign.end()) state.foreign.erase(kept);
        state.dirty = true;
    });
}

void Preferences::DeleteAll() {
    WithLoadedStore([](PreferencesState& state) {
        if (state.values.empty() && state.foreign.empty()) return;
        state.values.clear();
        state.foreign.clear();
        state.dirty = true;
    });
}

void Preferences::DeleteKeysWithPrefix(std::string_view prefix) {
    WithLoadedStore([prefix](PreferencesState& state) {
        // Both maps are swept, so foreign keys go too. The match is on plain text: "audio" also
        // removes "audiobook", and an empty prefix removes every key.
        const auto erased = std::erase_if(state.values, [prefix](const auto& entry) { return entry.first.starts_with(prefix); }) +
                            std::erase_if(state.foreign, [prefix](const auto& entry) { return entry.first.starts_with(prefix); });
        if (erased > 0) state.dirty = true;
    });
}

FileResult Preferences::Save() {
    return WithLoadedStore([](PreferencesState& state) {
        // An unchanged store makes no file. After DeleteAll on a filled store, an empty object is
        // written.
        if (!state.dirty) return FileResult::Success();
        FileResult written = Files::WriteTextAtomic(PreferencesFile(), TextOf(state));
        if (written.ok) state.dirty = false;
        return written;
    });
}

}  // namespace Engine
