#pragma once
// A text file that lines are appended to, rolled over to "<name>.1" (replacing the one before)
// once it grows past its size bound, so a long session keeps the newest lines and the ones just
// before them and never fills the disk. Not locked: its owner serialises the calls.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace Engine {

class RollingTextFile final {
public:
    RollingTextFile(std::filesystem::path path, uintmax_t maxBytes);
    ~RollingTextFile();
    RollingTextFile(const RollingTextFile&) = delete;
    RollingTextFile& operator=(const RollingTextFile&) = delete;

    // Appends the text (its own line ending included) and flushes it; false when the file can't
    // be opened or written. The folder is made when missing.
    bool Append(std::string_view text);

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path RolledPath() const;

private:
    bool Open();
    void EndCutLine();
    void RollOver();

    std::filesystem::path _path;
    uintmax_t _maxBytes;
    uintmax_t _size = 0;
    std::FILE* _file = nullptr;
};

}  // namespace Engine
