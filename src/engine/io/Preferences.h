#pragma once
// A small key-value store for settings, like PlayerPrefs: ints, floats and strings by key,
// kept in one JSON file ("prefs.json" in the persistent folder), loaded on first use and
// written atomically by Save(). A value read with another type's getter gives the default.
// A prefs.json that does not parse (or nests deeper than BoundedJson::MaxDepth) is kept aside
// as a corrupt copy, "prefs.json.corrupt.<time stamp>" (Files::MoveAsideCorrupt), and the store
// starts empty. The store belongs to the run (see RunContext.h): a new run reads the file again.

#include <string>
#include <string_view>

#include "engine/io/FileResult.h"

namespace Engine {

class Preferences final {
public:
    static constexpr std::string_view FileName = "prefs.json";

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Deletes every key that begins with the prefix, and no other.
    static void DeleteKeysWithPrefix(std::string_view prefix);

    // Writes the file when something changed since the last save; a failed write keeps the
    // changes so the next Save tries again.
    static FileResult Save();
};

}  // namespace Engine
