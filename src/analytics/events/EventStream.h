#pragma once
// The byte streams behind the event store's two files: a file on disk, or a buffer in memory
// when the store may not use files (events then live only for the run). Each stream only grows
// at its end and is emptied (or cut back) in one step, which is what keeps the store's files
// whole through a crash: see EventStore.h.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/OperationResult.h"

namespace Tintora::TintoraDL {

class IEventStream {
public:
    virtual ~IEventStream() = default;

    virtual size_t Length() const = 0;
    // Adds the bytes at the end in one write; a write that fails part-way is cut back off, so
    // the stream never keeps part of them.
    virtual Engine::OperationResult Append(std::span<const uint8_t> bytes) = 0;
    // The whole stream.
    virtual Engine::OperationResult ReadAll(std::vector<uint8_t>& bytes) const = 0;
    // Cuts the stream back to its first `length` bytes (0: empties it) in one step and makes that
    // durable before returning.
    virtual Engine::OperationResult CutTo(size_t length) = 0;
    // Makes what was appended since the last sync durable; nothing to do when nothing was.
    virtual Engine::OperationResult Sync() = 0;
    virtual Engine::OperationResult Close() = 0;
    // Disk syncs made so far.
    virtual uint64_t SyncCount() const = 0;
};

class MemoryEventStream final : public IEventStream {
public:
    size_t Length() const override { return _bytes.size(); }
    Engine::OperationResult Append(std::span<const uint8_t> bytes) override;
    Engine::OperationResult ReadAll(std::vector<uint8_t>& bytes) const override;
    Engine::OperationResult CutTo(size_t length) override;
    Engine::OperationResult Sync() override { return Engine::OperationResult::Success(); }
    Engine::OperationResult Close() override;
    uint64_t SyncCount() const override { return 0; }

private:
    std::vector<uint8_t> _bytes;
};

// A file opened for appending, created when missing. Writes and syncs go through the engine's
// file operations (Engine::CurrentFileOps), so tests can make them fail.
class FileEventStream final : public IEventStream {
public:
    static constexpr int FileMode = 0644;

    // Nothing, with the reason in `error`, when the file can't be opened.
    static std::unique_ptr<FileEventStream> Open(const std::filesystem::path& path, std::string& error);
    ~FileEventStream() override;
    FileEventStream(const FileEventStream&) = delete;
    FileEventStream& operator=(const FileEventStream&) = delete;

    size_t Length() const override { return _length; }
    Engine::OperationResult Append(std::span<const uint8_t> bytes) override;
    Engine::OperationResult ReadAll(std::vector<uint8_t>& bytes) const override;
    Engine::OperationResult CutTo(size_t length) override;
    Engine::OperationResult Sync() override;
    Engine::OperationResult Close() override;
    uint64_t SyncCount() const override { return _syncs; }

private:
    FileEventStream(int fd, size_t length, std::filesystem::path path)
        : _fd(fd), _length(length), _path(std::move(path)) {}
    Engine::OperationResult Failure(const char* what, int error) const;
    Engine::OperationResult SyncNow();

    int _fd = -1;
    size_t _length = 0;
    bool _unsynced = false;
    uint64_t _syncs = 0;
    std::filesystem::path _path;
};

}  // namespace Tintora::TintoraDL
