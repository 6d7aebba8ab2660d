#include "engine/io/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/time/Clock.h"

namespace Engine {
namespace {

constexpr std::string_view TemporaryMark = ".tmp.";
// Tries with a fresh random name when a created temporary meets a file of the same name.
constexpr int TemporaryNameAttempts = 16;
// A temporary file unchanged for this long is a leftover of a run that was killed or lost power:
// a live writer changes its temporary with every write and renames it right after the sync.
constexpr int64_t StaleTemporaryTicks = 10 * 60 * TicksPerSecond;

struct FileOpsState {
    PosixFileOps posix;
    std::atomic<IFileOps*> current{&posix};
    std::mutex cleanedMutex;
    std::set<std::filesystem::path> cleanedTargets;  // whose leftovers this process has removed
};

FileOpsState& FileOpsData() {
    static FileOpsState state;
    return state;
}

// "<target>.tmp.<32 random hexadecimal digits>": no leftover of another run, even one of a
// process with the same id (in a container the game is always process 1), stands in its way.
// In the target's folder so the rename never crosses file systems.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += std::string(TemporaryMark) + Guid::NewGuid().ToString("N");
    return temporary;
}

// Names this writer gives (or gave, with the process id and a counter) the target's temporaries.
bool IsTemporaryNameOf(const std::string& name, const std::string& targetName) {
    const std::string prefix = targetName + std::string(TemporaryMark);
    if (name.size() <= prefix.size() || !name.starts_with(prefix)) return false;
    return name.find_first_not_of("0123456789abcdef.", prefix.size()) == std::string::npos;
}

bool IsStale(const std::filesystem::path& path, int64_t nowTicks) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return nowTicks - TicksFromUnixTime(info.st_mtim.tv_sec, info.st_mtim.tv_nsec) >= StaleTemporaryTicks;
}

// The first write of a target in this process removes the temporaries that killed runs left
// beside it. Fresh ones are left alone: they may be another live process's write in flight.
void RemoveStaleTemporariesOnce(IFileOps& ops, const std::filesystem::path& path) {
    {
        auto& state = FileOpsData();
        std::lock_guard lock(state.cleanedMutex);
        if (!state.cleanedTargets.insert(path).second) return;
    }
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    const std::string targetName = path.filename().string();
    const int64_t now = CurrentClock().UtcNowTicks();
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::filesystem::path& candidate = it->path();
        if (!IsTemporaryNameOf(candidate.filename().string(), targetName) || !IsStale(candidate, now)) continue;
        if (ops.Unlink(candidate.c_str()) == 0) {
            Log::Info("Files: removed the leftover temporary file " + candidate.string());
        } else if (errno != ENOENT) {
            Log::Warning("Files: can't remove the leftover temporary file " + candidate.string() + ": " +
                         std::strerror(errno));
        }
    }
}

// Creates a new temporary for the target exclusively; -1 with errno on failure.
int CreateTemporary(IFileOps& ops, const std::filesystem::path& path, std::filesystem::path& temporary) {
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        temporary = TemporaryPathFor(path);
        const int fd = ops.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, AtomicFile::FileMode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

FileResult WriteFailure(const std::filesystem::path& path, int error) {
    std::string message = "Files: can't write " + path.string() + ": " + std::strerror(error);
    Log::Error(message);
    return FileResult::Failure(std::move(message));
}

bool WriteAll(IFileOps& ops, int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t written = ops.Write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;  // no progress and no error: never loop forever
            return false;
        }
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Syncs the folder so the rename is durable. File systems that cannot sync a folder say
// EINVAL; there is nothing more to do on those.
bool SyncFolder(IFileOps& ops, const std::filesystem::path& folder) {
    int fd = ops.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return false;
    bool synced = ops.Fsync(fd) == 0 || errno == EINVAL;
    int error = errno;
    ops.Close(fd);
    errno = error;
    return synced;
}

}  // namespace

int PosixFileOps::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t PosixFileOps::Write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
int PosixFileOps::Fsync(int fd) { return ::fsync(fd); }
int PosixFileOps::Close(int fd) { return ::close(fd); }
int PosixFileOps::Rename(const char* from, const char* to) { return ::rename(from, to); }
int PosixFileOps::Unlink(const char* path) { return ::unlink(path); }

IFileOps& CurrentFileOps() { return *FileOpsData().current.load(); }

ScopedFileOps::ScopedFileOps(IFileOps& ops) : _previous(FileOpsData().current.exchange(&ops)) {}
ScopedFileOps::~ScopedFileOps() { FileOpsData().current.store(_previous); }

FileResult AtomicFile::Write(const std::filesystem::path& path, std::string_view content) {
    IFileOps& ops = CurrentFileOps();
    RemoveStaleTemporariesOnce(ops, path);
    std::filesystem::path temporary;
    const int fd = CreateTemporary(ops, path, temporary);
    if (fd < 0) return WriteFailure(path, errno);

    // Every failure from here on removes the temporary; errno is kept from the failing step.
    auto abandon = [&](bool closeFirst) {
        int error = errno;
        if (closeFirst) ops.Close(fd);
        ops.Unlink(temporary.c_str());
        return WriteFailure(path, error);
    };
    if (!WriteAll(ops, fd, content)) return abandon(true);
    if (ops.Fsync(fd) != 0) return abandon(true);
    if (ops.Close(fd) != 0) return abandon(false);
    if (ops.Rename(temporary.c_str(), path.c_str()) != 0) return abandon(false);

    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    if (!SyncFolder(ops, folder)) {
        // The new content is in place but may not survive a power cut: not reported as written.
        std::string message = "Files: can't sync the folder of " + path.string() + ": " + std::strerror(errno);
        Log::Error(message);
        return FileResult::Failure(std::move(message));
    }
    return FileResult::Success();
}

}  // namespace Engine
