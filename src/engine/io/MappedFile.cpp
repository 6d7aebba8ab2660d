/*
 * Maps a whole file read-only into memory and ties the mapping to one owning object. Open builds
 * the object and moves it into the result; moves hand the mapping on and leave the source empty,
 * so it is unmapped once. A null pointer with size 0 is the empty state.
 */
#include "engine/io/MappedFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "engine/Log.h"

namespace Engine {
namespace {

FileRead<MappedFile> MapFailure(const std::filesystem::path& path, int error) {
    std::string message = "Files: can't map " + path.string() + ": " + std::strerror(error);
    Log::Error(message);
    return FileRead<MappedFile>::Failure(std::move(message));
}

}  // namespace

MappedFile::~MappedFile() { Unmap(); }

MappedFile::MappedFile(MappedFile&& other) noexcept
    : _data(std::exchange(other._data, nullptr)), _size(std::exchange(other._size, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // Without this check a self-move would unmap the very data it is about to keep.
    if (this != &other) {
        Unmap();
        _data = std::exchange(other._data, nullptr);
        _size = std::exchange(other._size, 0);
    }
    return *this;
}

// Resetting both fields makes a second call harmless.
void MappedFile::Unmap() {
    if (_data) ::munmap(const_cast<uint8_t*>(_data), _size);
    _data = nullptr;
    _size = 0;
}

FileRead<MappedFile> MappedFile::Open(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return MapFailure(path, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // Saved before close, which may change errno.
        const int error = errno;
        ::close(fd);
        return MapFailure(path, error);
    }
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        return MapFailure(path, EISDIR);
    }
    MappedFile mapped;
    // mmap rejects a length of 0, so an empty file succeeds with no mapping at all.
    if (info.st_size > 0) {
        const auto size = static_cast<size_t>(info.st_size);
        void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (data == MAP_FAILED) {
            const int error = errno;
            ::close(fd);
            return MapFailure(path, error);
        }
        mapped._data = static_cast<const uint8_t*>(data);
        mapped._size = size;
    }
    // The mapping stays valid without the descriptor.
    ::close(fd);
    return FileRead<MappedFile>::Success(std::move(mapped));
}

}  // namespace Engine
