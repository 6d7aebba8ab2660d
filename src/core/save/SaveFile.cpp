#include "core/save/SaveFile.h"

#include <string>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/records/BoundedJson.h"

namespace Tintora::Core {
namespace {

constexpr std::string_view NotAnObject = "the root of the document is not a JSON object";

// The document, or the reader's message in `error`.
std::optional<JsonValue> ParseDocument(const std::string& text, std::string& error) {
    JsonValue document;
    if (!Engine::BoundedJson::ParseText(text, document, error)) return std::nullopt;
    if (document.is_object()) return document;
    error = NotAnObject;
    return std::nullopt;
}

}  // namespace

std::filesystem::path SaveFile::Path() { return Engine::PersistentFolder::At(FileName); }

SaveFile::Read SaveFile::ReadDocument(const std::filesystem::path& path, std::string_view owner) {
    Read read;
    read.exists = Engine::Files::Exists(path);
    if (!read.exists) return read;
    // A read failure is logged by Files; the file is left where it is.
    const Engine::FileRead<std::string> text = Engine::Files::ReadText(path);
    if (!text) return read;
    std::string error;
    read.document = ParseDocument(text.value, error);
    if (!read.document) {
        Engine::Log::Error(std::string(owner) + ": " + error);
        Engine::Files::MoveAsideCorrupt(path, error);
    }
    return read;
}

}  // namespace Tintora::Core
