#pragma once
// A log sink that keeps the lines in a file.

#include <cstdint>
#include <filesystem>
#include <mutex>

#include "engine/Log.h"
#include "engine/io/RollingTextFile.h"

namespace Engine {

// Writes "<Level>: <message>" lines to a file, rolling it over to "<name>.1" when it grows
// past maxBytes so a long session never fills the disk.
class FileLogSink final : public ILogSink {
public:
    static constexpr uintmax_t DefaultMaxBytes = 4u * 1024u * 1024u;
    explicit FileLogSink(std::filesystem::path path, uintmax_t maxBytes = DefaultMaxBytes);
    ~FileLogSink() override;
    void Write(const LogRecord& record) override;
    const std::filesystem::path& Path() const { return _file.Path(); }

private:
    RollingTextFile _file;
    bool _failed = false;
    std::mutex _mutex;
};

}  // namespace Engine
