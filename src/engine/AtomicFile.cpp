#include "engine/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "engine/Log.h"

namespace Engine {
namespace {

struct FileOpsState {
    PosixFileOps posix;
    std::atomic<IFileOps*> current{&posix};
    std::atomic<unsigned> temporaryCounter{0};
};

FileOpsState& FileOpsData() {
    static FileOpsState state;
    return state;
}

// Unique within the process (counter) and across processes (pid); in the target's folder so
// the rename never crosses file systems.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    const unsigned number = FileOpsData().temporaryCounter.fetch_add(1);
    std::filesystem::path temporary = path;
    temporary += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(number);
    return temporary;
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
    const std::filesystem::path temporary = TemporaryPathFor(path);
    int fd = ops.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, FileMode);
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
