#include "engine/io/FileLogSink.h"

#include <cstdio>
#include <string>
#include <utility>

namespace Engine {

FileLogSink::FileLogSink(std::filesystem::path path, uintmax_t maxBytes) : _file(std::move(path), maxBytes) {}

FileLogSink::~FileLogSink() = default;

void FileLogSink::Write(const LogRecord& record) {
    std::lock_guard lock(_mutex);
    if (_failed) return;
    std::string line = std::string(LogLevelName(record.level)) + ": " + record.message;
    if (!record.contextName.empty()) line += " (" + record.contextName + ")";
    line += '\n';
    if (!_file.Append(line)) {
        // Reported once on stderr only: logging the failure through the log would recurse.
        std::fprintf(stderr, "[Error] FileLogSink: cannot write %s\n", _file.Path().c_str());
        _failed = true;
    }
}

}  // namespace Engine
