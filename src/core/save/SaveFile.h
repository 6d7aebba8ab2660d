#pragma once
// The device save file, "save.json" in the persistent folder, shared by the device storage and
// the legacy save manager. A file that is not a save document (it does not parse, nests deeper
// than BoundedJson::MaxDepth, or its root is not a JSON object) is moved aside as a corrupt copy,
// "save.json.corrupt.<time stamp>" (Files::MoveAsideCorrupt), when it is read, so the next write
// never replaces it unseen and the game starts from defaults.

#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/save/SaveJsonWriter.h"

namespace Tintora::Core {

class SaveFile final {
public:
    static constexpr std::string_view FileName = "save.json";

    SaveFile() = delete;

    // The persistent folder followed by "/save.json".
    static std::filesystem::path Path();

    struct Read {
        bool exists = false;
        std::optional<JsonValue> document;  // empty when absent, unreadable or moved aside
    };
    // Reads and parses the file. An unreadable text logs "<owner>: <reader's message>" as an error
    // and the file is moved aside.
    static Read ReadDocument(const std::filesystem::path& path, std::string_view owner);
};

}  // namespace Tintora::Core
