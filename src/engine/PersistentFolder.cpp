#include "engine/PersistentFolder.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <unistd.h>

#include "engine/Files.h"

namespace Engine {
namespace {

struct PersistentFolderState {
    std::mutex mutex;
    std::optional<std::filesystem::path> folder;
    bool created = false;
};

PersistentFolderState& PersistentFolderData() {
    static PersistentFolderState state;
    return state;
}

std::optional<std::filesystem::path> EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::filesystem::path(value);
}

std::filesystem::path HomeFolder() {
    if (auto home = EnvironmentPath("HOME")) return *home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return std::filesystem::current_path();
}

}  // namespace

void PersistentFolder::Set(std::filesystem::path folder) {
    auto& state = PersistentFolderData();
    std::lock_guard lock(state.mutex);
    state.folder = std::move(folder);
    state.created = false;
}

std::filesystem::path PersistentFolder::Path() {
    auto& state = PersistentFolderData();
    std::lock_guard lock(state.mutex);
    if (!state.folder) state.folder = ResolveDefault();
    if (!state.created) state.created = Files::CreateDirectories(*state.folder).ok;
    return *state.folder;
}

std::filesystem::path PersistentFolder::ResolveDefault() {
    if (auto dataDir = EnvironmentPath(DataDirVariable)) return *dataDir;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (auto xdg = EnvironmentPath("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / FolderName;
    return HomeFolder() / ".local" / "share" / FolderName;
}

void PersistentFolder::ResetForTests() {
    auto& state = PersistentFolderData();
    std::lock_guard lock(state.mutex);
    state.folder.reset();
    state.created = false;
}

}  // namespace Engine
