/*
 * Keeps a sequence of bytes that grows at its end, in a vector or in a file. The file stream
 * tracks its end in _length: an append moves it only once the whole record is written, reads stop
 * at it, and a cut lowers it. Appends only mark the stream as unsynced; Sync makes them durable,
 * while a cut syncs by itself. A negative _fd means closed: appending, reading and cutting then
 * fail, while Sync and Close succeed and do nothing.
 */
#include "analytics/events/EventStream.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/AtomicFile.h"

namespace Tintora::TintoraDL {

using Engine::OperationResult;

OperationResult MemoryEventStream::Append(std::span<const uint8_t> bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
    return OperationResult::Success();
}

OperationResult MemoryEventStream::ReadAll(std::vector<uint8_t>& bytes) const {
    bytes = _bytes;
    return OperationResult::Success();
}

OperationResult MemoryEventStream::CutTo(size_t length) {
    // Without the check, a length beyond the end would pad the buffer with zero bytes.
    if (length < _bytes.size()) _bytes.resize(length);
    return OperationResult::Success();
}

OperationResult MemoryEventStream::Close() {
    _bytes.clear();
    // clear() alone keeps the capacity; this asks for the memory back too.
    _bytes.shrink_to_fit();
    return OperationResult::Success();
}

std::unique_ptr<FileEventStream> FileEventStream::Open(const std::filesystem::path& path, std::string& error) {
    // O_APPEND: every write lands at the end, also after the file was cut back.
    const int fd = Engine::CurrentFileOps().Open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, FileMode);
    if (fd < 0) {
        error = "can't open " + path.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    struct stat status {};
    const bool statted = ::fstat(fd, &status) == 0;
    // A path such as a device can open without being a regular file, and its size would then say
    // nothing about stored bytes.
    if (!statted || !S_ISREG(status.st_mode)) {
        error = "can't use " + path.string() + ": " + (statted ? "not a file" : std::strerror(errno));
        Engine::CurrentFileOps().Close(fd);
        return nullptr;
    }
    // Starting from the file's present size makes bytes of an earlier run part of the stream. The
    // constructor is private, so make_unique can't be used here.
    return std::unique_ptr<FileEventStream>(new FileEventStream(fd, static_cast<size_t>(status.st_size), path));
}

FileEventStream::~FileEventStream() { Close(); }

OperationResult FileEventStream::Failure(const char* what, int error) const {
    return OperationResult::Failure(std::string("can't ") + what + " " + _path.string() + ": " + std::strerror(error));
}

// Loops because one write may take only part of the record: of 100 bytes a first write may take
// 60, and the next then starts at offset 60 with 40 left.
OperationResult FileEventStream::Append(std::span<const uint8_t> bytes) {
    if (_fd < 0) return OperationResult::Failure("stream closed: " + _path.string());
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t now = Engine::CurrentFileOps().Write(_fd, bytes.data() + written, bytes.size() - written);
        if (now < 0 && errno == EINTR) continue;
        if (now <= 0) {
            // The code is saved before ftruncate can overwrite errno. A write that returns 0 sets
            // no errno, so it is reported as a full disk.
            const int error = now < 0 ? errno : ENOSPC;
            // Part of the record may be on disk: cut it back off so no half record stays.
            if (::ftruncate(_fd, static_cast<off_t>(_length)) != 0) {
                return Failure("cut back a half-written record in", errno);
            }
            return Failure("write", error);
        }
        written += static_cast<size_t>(now);
    }
    _length += bytes.size();
    _unsynced = true;
    return OperationResult::Success();
}

OperationResult FileEventStream::ReadAll(std::vector<uint8_t>& bytes) const {
    if (_fd < 0) return OperationResult::Failure("stream closed: " + _path.string());
    bytes.resize(_length);
    size_t done = 0;
    while (done < _length) {
        // pread takes its own offset and leaves the descriptor's position alone.
        const ssize_t now = ::pread(_fd, bytes.data() + done, _length - done, static_cast<off_t>(done));
        if (now < 0 && errno == EINTR) continue;
        if (now < 0) return Failure("read", errno);
        if (now == 0) break;  // shorter than known: the rest is not there
        done += static_cast<size_t>(now);
    }
    bytes.resize(done);
    return OperationResult::Success();
}

OperationResult FileEventStream::CutTo(size_t length) {
    if (_fd < 0) return OperationResult::Failure("stream closed: " + _path.string());
    // ftruncate to a greater length would extend the file with zeros: with 500 bytes held,
    // CutTo(800) leaves 500.
    if (length >= _length) return OperationResult::Success();
    // One call: after a crash the file has either its old length or the new one.
    if (::ftruncate(_fd, static_cast<off_t>(length)) != 0) return Failure("truncate", errno);
    _length = length;
    return SyncNow();
}

OperationResult FileEventStream::Sync() {
    if (_fd < 0 || !_unsynced) return OperationResult::Success();
    return SyncNow();
}

OperationResult FileEventStream::SyncNow() {
    // Counted before the result is known, so failed syncs count too.
    ++_syncs;
    if (Engine::CurrentFileOps().Fsync(_fd) != 0) return Failure("sync", errno);
    // Cleared only on success, so that after a failure the next Sync tries again.
    _unsynced = false;
    return OperationResult::Success();
}

OperationResult FileEventStream::Close() {
    if (_fd < 0) return OperationResult::Success();
    const int fd = _fd;
    // Forgotten before closing, so a second Close, such as the destructor's, can't close a
    // descriptor number that has since been reused.
    _fd = -1;
    if (Engine::CurrentFileOps().Close(fd) != 0) return Failure("close", errno);
    return OperationResult::Success();
}

}  // namespace Tintora::TintoraDL
