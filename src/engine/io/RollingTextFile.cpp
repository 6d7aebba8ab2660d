#include "engine/io/RollingTextFile.h"

#include <system_error>
#include <utility>

namespace Engine {

RollingTextFile::RollingTextFile(std::filesystem::path path, uintmax_t maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes) {}

RollingTextFile::~RollingTextFile() {
    if (_file) std::fclose(_file);
}

std::filesystem::path RollingTextFile::RolledPath() const {
    std::filesystem::path rolled = _path;
    rolled += ".1";
    return rolled;
}

bool RollingTextFile::Open() {
    std::error_code ec;
    if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ec);
    _file = std::fopen(_path.c_str(), "ab+");
    if (!_file) return false;
    _size = std::filesystem::file_size(_path, ec);
    if (ec) _size = 0;
    EndCutLine();
    return true;
}

// A process killed while it wrote may have left its last line without its ending: that line is
// ended first, so the next one stands on its own instead of being glued to the broken one.
void RollingTextFile::EndCutLine() {
    if (_size == 0 || std::fseek(_file, -1, SEEK_END) != 0) return;
    const int last = std::fgetc(_file);
    if (last != EOF && last != '\n' && std::fputc('\n', _file) != EOF) ++_size;
}

void RollingTextFile::RollOver() {
    std::fclose(_file);
    _file = nullptr;
    std::error_code ec;
    std::filesystem::rename(_path, RolledPath(), ec);
}

bool RollingTextFile::Append(std::string_view text) {
    if (!_file && !Open()) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), _file) == text.size() && std::fflush(_file) == 0;
    _size += text.size();
    if (_size > _maxBytes) RollOver();
    return written;
}

}  // namespace Engine
