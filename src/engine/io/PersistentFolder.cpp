/*
 * Picks, creates and locks the one data folder of a run. Set, Root and Claim work on a state
 * object held by the run, under its mutex; Resolve and At go through Root, and ResolveDefault
 * touches no state. The first use without a folder fixes the default one, so Set must come before
 * it to have a say. Root does not look at the lock: taking it is a separate step, Claim.
 */
#include "engine/io/PersistentFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/io/Files.h"
#include "engine/io/SafePath.h"

namespace Engine {
namespace {

// The run's folder. Guarded: the file cache's workers resolve names there too.
struct PersistentFolderState {
    PersistentFolderState() = default;
    PersistentFolderState(const PersistentFolderState&) = delete;
    PersistentFolderState& operator=(const PersistentFolderState&) = delete;
    // The run ends: the folder is free for the next one.
    ~PersistentFolderState() {
        // Closing the descriptor also gives up the flock taken through it.
        if (lockFile >= 0) ::close(lockFile);
    }

    std::mutex mutex;
    std::optional<std::filesystem::path> folder;
    bool used = false;
    bool created = false;
    int lockFile = -1;  // open and locked while the run holds the folder
};

PersistentFolderState& PersistentFolderData() { return RunContext::Current().State<PersistentFolderState>(); }

// The folder, chosen now if the run was given none, and marked as used.
std::filesystem::path UseFolder(PersistentFolderState& state) {
    if (!state.folder) state.folder = PersistentFolder::ResolveDefault();
    state.used = true;
    // A failed creation leaves the flag false, so the next use tries again; after a success the
    // folder is not looked at any more.
    if (!state.created) state.created = Files::CreateDirectories(*state.folder).ok;
    return *state.folder;
}

std::optional<std::filesystem::path> EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    if (!value || !*value) return std::nullopt;
    return std::filesystem::path(value);
}

std::filesystem::path HomeFolder() {
    if (auto home = EnvironmentPath("HOME")) return *home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return std::filesystem::current_path();
}

}  // namespace

bool PersistentFolder::Set(std::filesystem::path folder) {
    auto& state = PersistentFolderData();
    std::lock_guard lock(state.mutex);
    // The same folder may be given again, even after use. Paths are compared as written:
    // "/data/a/" is not "/data/a".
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
    const std::filesystem::path root = Root();
    if (relativeName.empty()) return root;
    return SafePath::JoinRelative(root, relativeName);
}

FileResult PersistentFolder::Claim() {
    auto& state = PersistentFolderData();
    std::lock_guard lock(state.mutex);
    // UseFolder and not Root: the mutex is held already, and one thread can't lock a std::mutex
    // twice.
    const std::filesystem::path root = UseFolder(state);
    if (state.lockFile >= 0) return FileResult::Success();
    const std::string refused = "can't use the persistent folder " + root.string() + ": ";
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        const bool exists = std::filesystem::exists(root, ec);
        return FileResult::Failure(refused + (exists ? "it is not a folder" : "it can't be made"));
    }
    const std::filesystem::path lockPath = root / LockFileName;
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor, which would
    // hold the lock beyond the run. The file stays on disk afterwards: the lock on it counts, not
    // its presence.
    const int file = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return FileResult::Failure(refused + "can't open " + LockFileName + " (" + std::strerror(errno) + ")");
    // flock belongs to the opened file, not to the process, so a second run in this process is
    // refused too. LOCK_NB gives an answer at once instead of waiting.
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        // Kept now, since close may overwrite errno.
        const int error = errno;
        ::close(file);
        return FileResult::Failure(refused + (error == EWOULDBLOCK ? std::string("another run of the game is using it")
                                                                    : std::string("can't lock it (") +
                                                                          std::strerror(error) + ")"));
    }
    state.lockFile = file;
    return FileResult::Success();
}

std::filesystem::path PersistentFolder::At(FixedName name) { return Root() / std::filesystem::path(name.Text()); }

std::filesystem::path PersistentFolder::ResolveDefault() {
    // Taken as it is: "/srv/t" here gives "/srv/t", while the same value in XDG_DATA_HOME gives
    // "/srv/t/tintora".
    if (auto dataDir = EnvironmentPath(DataDirVariable)) return *dataDir;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (auto xdg = EnvironmentPath("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / FolderName;
    return HomeFolder() / ".local" / "share" / FolderName;
}

}  // namespace Engine
