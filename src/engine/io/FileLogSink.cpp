#include "engine/io/FileLogSink.h"

#include <string>
#include <system_error>
#include <utility>

namespace Engine {

FileLogSink::FileLogSink(std::filesystem::path path, uintmax_t maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes) {}

FileLogSink::~FileLogSink() {
    if (_file) std::fclose(_file);
}

void FileLogSink::OpenLocked() {
    std::error_code ec;
    if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ec);
    _file = std::fopen(_path.c_str(), "ab");
    if (!_file) {
        // Reported once on stderr only: logging the failure through the log would recurse.
        if (!_failed) std::fprintf(stderr, "[Error] FileLogSink: cannot open %s\n", _path.c_str());
        _failed = true;
        return;
    }
    _size = std::filesystem::file_size(_path, ec);
    if (ec) _size = 0;
}

void FileLogSink::RollOverLocked() {
    std::fclose(_file);
    _file = nullptr;
    std::error_code ec;
    std::filesystem::path rolled = _path;
    rolled += ".1";
    std::filesystem::rename(_path, rolled, ec);
    OpenLocked();
}

void FileLogSink::Write(const LogRecord& record) {
    std::lock_guard lock(_mutex);
    if (!_file && !_failed) OpenLocked();
    if (!_file) return;
    std::string line = std::string(LogLevelName(record.level)) + ": " + record.message;
    if (!record.contextName.empty()) line += " (" + record.contextName + ")";
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), _file);
    std::fflush(_file);
    _size += line.size();
    if (_size > _maxBytes) RollOverLocked();
}

}  // namespace Engine
