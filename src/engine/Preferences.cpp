/*
 * Keeps int, float and string settings in memory per run, backed by a JSON file in the persistent
 * folder. The accessors go through WithLoadedStore, which locks the store and reads the file on
 * first access. Setters and deletes change memory only and mark the store dirty; Save writes it
 * out.
 */
#include "engine/Preferences.h"

#include <limits>
#include <map>
#include <mutex>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PersistentFolder.h"
#include "engine/RecordJson.h"
#include "engine/RunContext.h"

namespace Engine {
namespace {

using PreferenceValue = std::variant<int, float, std::string>;

// dirty means the values have changed since the last load or successful save, and is what makes
// Save write.
struct PreferencesState {
    std::mutex mutex;
    bool loaded = false;
    bool dirty = false;
    // The transparent comparison lets find and contains take a string_view without making a
    // string.
    std::map<std::string, PreferenceValue, std::less<>> values;
};

PreferencesState& PreferencesData() { return RunContext::Current().State<PreferencesState>(); }

std::filesystem::path PreferencesFile() { return PersistentFolder::At(Preferences::FileName); }

// A stored value of a type the store does not hold (a list, an integer beyond int) is dropped
// with a warning rather than failing the whole file.
std::optional<PreferenceValue> ValueFromJson(const std::string& key, const nlohmann::json& json) {
    // The form in the file decides the type: 1 is read as an int and 1.0 as a float. An integer
    // such as 3000000000 is beyond int and is dropped, not turned into a float.
    if (json.is_number_integer()) {
        const int64_t number = json.get<int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    } else if (json.is_number_float()) {
        double number = json.get<double>();
        if (Records::Detail::FitFloat(number)) return static_cast<float>(number);
    } else if (json.is_string()) {
        return json.get<std::string>();
    }
    Log::Warning("Preferences: dropped key '" + key + "' with an unsupported value " + json.dump());
    return std::nullopt;
}

// Reads the stored values; returns why the file is unusable, or nothing when it is fine.
std::string ReadStoredValues(const std::filesystem::path& path, std::map<std::string, PreferenceValue, std::less<>>& values) {
    auto text = Files::ReadText(path);
    if (!text.ok) return text.error;
    nlohmann::json json;
    std::string parseError;
    if (!Records::Detail::ParseJsonText(text.value, json, parseError)) return parseError;
    if (!json.is_object()) return "not a JSON object";
    for (const auto& [key, value] : json.items()) {
        if (auto stored = ValueFromJson(key, value)) values.emplace(key, std::move(*stored));
    }
    return {};
}

void LoadLocked(PreferencesState& state) {
    if (state.loaded) return;
    // Set before reading, so an unusable file is dealt with once and not again at every access.
    state.loaded = true;
    state.dirty = false;
    state.values.clear();
    const std::filesystem::path path = PreferencesFile();
    // No file yet is normal: the store starts empty without a warning.
    if (!Files::Exists(path)) return;
    std::map<std::string, PreferenceValue, std::less<>> values;
    std::string failure = ReadStoredValues(path, values);
    if (!failure.empty()) {
        Files::MoveAsideCorrupt(path, failure);  // logs; the store starts empty
        return;
    }
    // Reached only when the read succeeded, so a failed one leaves the store empty.
    state.values = std::move(values);
}

std::string TextOf(const std::map<std::string, PreferenceValue, std::less<>>& values) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // The map goes in key order, so the order in which settings were made does not affect the
    // file.
    for (const auto& [key, value] : values) {
        auto& slot = Records::Detail::AppendMember(json, key);
        if (const int* number = std::get_if<int>(&value)) {
            slot = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            slot = Records::Detail::FloatForJson(*real);
        } else {
            slot = std::get<std::string>(value);
        }
    }
    return Records::Detail::DumpJson(json, 2);
}

// Runs the action on the loaded store while holding its lock.
template <typename Action>
auto WithLoadedStore(Action action) {
    auto& state = PreferencesData();
    // Held during the file access too. The mutex is not recursive, so an action that called a
    // Preferences method would deadlock.
    std::lock_guard lock(state.mutex);
    LoadLocked(state);
    // The auto return type yields a copy, so no reference into the store outlives the lock.
    return action(state);
}

template <typename T>
void Store(std::string_view key, T value) {
    WithLoadedStore([&](PreferencesState& state) {
        // Replaces the type along with the value: after SetInt and then SetString on one key,
        // GetInt gives its default. Storing an equal value still marks the store dirty.
        state.values.insert_or_assign(std::string(key), std::move(value));
        state.dirty = true;
    });
}

template <typename T>
T Fetch(std::string_view key, T defaultValue) {
    return WithLoadedStore([&](PreferencesState& state) {
        auto it = state.values.find(key);
        // Null when the key holds another type, as nothing is converted: with int 3 stored,
        // GetFloat with default 0.5 returns 0.5.
        const T* stored = it == state.values.end() ? nullptr : std::get_if<T>(&it->second);
        return stored ? *stored : defaultValue;
    });
}

}  // namespace

void Preferences::SetInt(std::string_view key, int value) { Store(key, value); }
int Preferences::GetInt(std::string_view key, int defaultValue) { return Fetch(key, defaultValue); }
void Preferences::SetFloat(std::string_view key, float value) { Store(key, value); }
float Preferences::GetFloat(std::string_view key, float defaultValue) { return Fetch(key, defaultValue); }
// Made a std::string here, because Store's T must be one of the types the variant holds.
void Preferences::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Fetch(key, std::string(defaultValue));
}

bool Preferences::HasKey(std::string_view key) {
    // True for a value of any type, so the getter of another type can still return its default.
    return WithLoadedStore([&](PreferencesState& state) { return state.values.contains(key); });
}

void Preferences::DeleteKey(std::string_view key) {
    WithLoadedStore([&](PreferencesState& state) {
        auto it = state.values.find(key);
        // Deleting an absent key changes nothing, so it causes no write.
        if (it == state.values.end()) return;
        state.values.erase(it);
        state.dirty = true;
    });
}

void Preferences::DeleteAll() {
    WithLoadedStore([](PreferencesState& state) {
        if (state.values.empty()) return;
        state.values.clear();
        state.dirty = true;
    });
}

FileResult Preferences::Save() {
    return WithLoadedStore([](PreferencesState& state) {
        if (!state.dirty) return FileResult::Success();
        FileResult written = Files::WriteTextAtomic(PreferencesFile(), TextOf(state.values));
        // After a failed write the store stays dirty, so the next Save tries again.
        if (written.ok) state.dirty = false;
        return written;
    });
}

}  // namespace Engine
