#pragma once
// Writing a file so that it is either wholly the new content or still wholly the old one:
// a temporary file in the same folder is written, synced and renamed over the target, and the
// folder is synced so the rename itself survives a power cut. On any failure the temporary is
// removed, the old file is left as it was and the failure is returned and logged.
//
// Temporaries are named "<target>.tmp.<random>" and created exclusively, with a new name should
// one ever meet a file already there. Temporaries left by a run that was killed mid-write are
// removed at the first write of the same target in a later run, once they are ten minutes
// unchanged (younger ones may belong to another process writing right now); their age is read
// on the current clock (Clock.h).
//
// The system calls go through IFileOps so tests can make any step fail (a full disk on the
// nth write, a failing sync or rename).

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <sys/types.h>

#include "engine/io/FileResult.h"

namespace Engine {

// POSIX-shaped: each call returns -1 and sets errno on failure.
class IFileOps {
public:
    virtual ~IFileOps() = default;
    virtual int Open(const char* path, int flags, mode_t mode) = 0;
    virtual ssize_t Write(int fd, const void* data, size_t size) = 0;
    virtual int Fsync(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int Rename(const char* from, const char* to) = 0;
    virtual int Unlink(const char* path) = 0;
};

class PosixFileOps : public IFileOps {
public:
    int Open(const char* path, int flags, mode_t mode) override;
    ssize_t Write(int fd, const void* data, size_t size) override;
    int Fsync(int fd) override;
    int Close(int fd) override;
    int Rename(const char* from, const char* to) override;
    int Unlink(const char* path) override;
};

// The operations atomic writes use: the POSIX ones unless a ScopedFileOps is alive.
IFileOps& CurrentFileOps();

class ScopedFileOps final {
public:
    explicit ScopedFileOps(IFileOps& ops);
    ~ScopedFileOps();
    ScopedFileOps(const ScopedFileOps&) = delete;
    ScopedFileOps& operator=(const ScopedFileOps&) = delete;

private:
    IFileOps* _previous;
};

class AtomicFile final {
public:
    static constexpr mode_t FileMode = 0644;
    // The folder must exist. Logs "Files: can't write <path>: <reason>" on failure.
    static FileResult Write(const std::filesystem::path& path, std::string_view content);
};

}  // namespace Engine
