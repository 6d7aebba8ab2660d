/*
 * Stores shared files under free names: Copy reads the whole file into memory and passes it to
 * Write, which gets its target from FreePath and creates the folder before writing. A failure at
 * any step comes back as an empty optional.
 */
#include "platform/share/Outbox.h"

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/text/Format.h"

namespace Tintora::Core::Platform {
namespace {

// "photo.png" stays as it is for 1 and becomes "photo-3.png" for 3. Only the last extension
// counts: "a.tar.gz" becomes "a.tar-2.gz" for 2.
std::string NumberedName(const std::filesystem::path& name, int number) {
    if (number == 1) return name.string();
    return Engine::Format("{0}-{1}{2}", name.stem().string(), number, name.extension().string());
}

}  // namespace

std::optional<std::filesystem::path> Outbox::FreePath(std::string_view name) {
    // A name of one file only: the outbox holds no folders.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) {
        Engine::Log::Error(Engine::Format("Outbox: '{0}' is not a file name", std::string(name)));
        return std::nullopt;
    }
    const std::filesystem::path asked(name);
    for (int number = 1; number <= MaxNumberedNames; ++number) {
        const auto path = Engine::PersistentFolder::Resolve(std::string(Folder) + "/" + NumberedName(asked, number));
        // A path that doesn't resolve ends the search; only a taken name moves on to the next
        // number.
        if (!path) return std::nullopt;
        if (!Engine::Files::Exists(*path)) return path;
    }
    Engine::Log::Error(Engine::Format("Outbox: every name for {0} is taken", std::string(name)));
    return std::nullopt;
}

std::optional<std::filesystem::path> Outbox::Write(std::string_view name, std::span<const uint8_t> bytes) {
    const std::optional<std::filesystem::path> path = FreePath(name);
    if (!path) return std::nullopt;
    if (!Engine::Files::CreateDirectories(path->parent_path())) return std::nullopt;
    if (!Engine::Files::WriteBytesAtomic(*path, bytes)) return std::nullopt;
    return path;
}

std::optional<std::filesystem::path> Outbox::Copy(const std::filesystem::path& file) {
    const auto bytes = Engine::Files::ReadBytes(file);
    if (!bytes) {
        Engine::Log::Error("Outbox: can't share " + file.string() + ": " + bytes.error);
        return std::nullopt;
    }
    // Only the last path component is passed on, as FreePath refuses separators.
    return Write(file.filename().string(), bytes.value);
}

}  // namespace Tintora::Core::Platform
