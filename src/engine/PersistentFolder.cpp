/*
 * Settles one data folder per run and builds paths inside it. The folder comes from Set or, at
 * first use, from the environment, and stays fixed from then on. Root takes the lock, and Resolve
 * and At go through it, so asking for a path also tries to create the folder.
 */
#include "engine/PersistentFolder.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <unistd.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/SafePath.h"

namespace Engine {
namespace {

// The run's folder. Guarded: the file cache's workers resolve names there too.
struct PersistentFolderState {
    std::mutex mutex;
    std::optional<std::filesystem::path> folder;
    bool used = false;
    bool created = false;
};

PersistentFolderState& PersistentFolderData() { return RunContext::Current().State<PersistentFolderState>(); }

// The folder, chosen now if the run was given none, and marked as used.
std::filesystem::path UseFolder(PersistentFolderState& state) {
    if (!state.folder) state.folder = PersistentFolder::ResolveDefault();
    state.used = true;
    // Remembered only on success, so a failed creation is tried again at the next use; the path is
    // returned either way.
    if (!state.created) state.created = Files::CreateDirectories(*state.folder).ok;
    return *state.folder;
}

std::optional<std::filesystem::path> EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty text counts as unset.
    if (!value || !*value) return std::nullopt;
    return std::filesystem::path(value);
}

std::filesystem::path HomeFolder() {
    if (auto home = EnvironmentPath("HOME")) return *home;
    // Without HOME, the user database is asked, and the current directory is the last resort.
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return std::filesystem::current_path();
}

}  // namespace

bool PersistentFolder::Set(std::filesystem::path folder) {
    auto& state = PersistentFolderData();
    std::lock_guard lock(state.mutex);
    // Setting the same folder again is accepted. Paths are compared as written, not on disk:
    // "/data" and "/data/" differ.
    if (state.folder && *state.folder == folder) return true;
    if (state.folder) {
        Log::Error("PersistentFolder: the run's folder is " + state.folder->string() + "; it can't move to " +
                   folder.string() + (state.used ? " once the run has used it" : ": a run is given its folder once"));
        return false;
    }
    state.folder = std::move(folder);
    return true;
}

std::filesystem::path PersistentFolder::Root() {
    auto& state = PersistentFolderData();
    std::lock_guard lock(state.mutex);
    return UseFolder(state);
}

std::optional<std::filesystem::path> PersistentFolder::Resolve(std::string_view relativeName) {
    // Comes first, so the folder is set up even for an empty name, which stands for the folder
    // itself.
    const std::filesystem::path root = Root();
    if (relativeName.empty()) return root;
    return SafePath::JoinRelative(root, relativeName);
}

std::filesystem::path PersistentFolder::At(FixedName name) { return Root() / std::filesystem::path(name.Text()); }

std::filesystem::path PersistentFolder::ResolveDefault() {
    // Taken as it stands, while the other choices get FolderName appended: /srv/x here gives
    // /srv/x, but as XDG_DATA_HOME it gives /srv/x/ plus FolderName.
    if (auto dataDir = EnvironmentPath(DataDirVariable)) return *dataDir;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (auto xdg = EnvironmentPath("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / FolderName;
    return HomeFolder() / ".local" / "share" / FolderName;
}

}  // namespace Engine
