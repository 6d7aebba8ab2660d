#pragma once
// A file's bytes mapped read-only into memory. Its pages are the file's own: read in as they are
// first touched and dropped by the system when memory runs short, so a large file of which little
// is read (a font, whose glyph tables are looked up a few at a time) costs only what is read.
// Only for files that nothing changes while they are mapped (the built-in assets): a file cut
// short under the mapping would fault its reader.

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/io/FileResult.h"

namespace Engine {

class MappedFile final {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // The whole file; a failure is logged ("Files: can't map ...") and gives no value. An empty
    // file maps to no bytes.
    static FileRead<MappedFile> Open(const std::filesystem::path& path);

    std::span<const uint8_t> Bytes() const { return {_data, _size}; }

private:
    void Unmap();

    const uint8_t* _data = nullptr;
    size_t _size = 0;
};

}  // namespace Engine
