/*
 * Wraps POSIX and std::filesystem calls so that a failed operation comes back as a result with a
 * message, logged where the failure is found. Both readers share one chunked loop, both listings
 * share one directory walk, and both writers hand their bytes to AtomicFile. The yes/no checks
 * report trouble as false and log nothing. The two corrupt-file functions take a fresh name from
 * CorruptCopies, rename or copy the file to it, and only then prune older copies, which calls back
 * into ListFiles and DeleteFile here.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/CorruptCopies.h"
#include "engine/time/Clock.h"

namespace Engine {
namespace {

constexpr size_t ReadChunkBytes = 64 * 1024;

std::string FailureMessage(std::string_view action, const std::filesystem::path& path, std::string_view reason) {
    return "Files: can't " + std::string(action) + " " + path.string() + ": " + std::string(reason);
}

// The returned text has already been logged, so a caller that passes this result on must not log
// it again.
FileResult Failure(std::string_view action, const std::filesystem::path& path, std::string_view reason) {
    std::string message = FailureMessage(action, path, reason);
    Log::Error(message);
    return FileResult::Failure(std::move(message));
}

// Goes through Failure for the log line and keeps only its text; the value stays default-made,
// such as an empty list.
template <typename T>
FileRead<T> ReadFailure(std::string_view action, const std::filesystem::path& path, std::string_view reason) {
    return FileRead<T>::Failure(Failure(action, path, reason).error);
}

// Reads a whole file into a string or a byte vector.
template <typename Container>
FileRead<Container> ReadWhole(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return ReadFailure<Container>("read", path, std::strerror(errno));
    struct stat info {};
    // Opening a folder read-only succeeds, so folders are turned away here. A failing fstat is let
    // pass, as the read loop doesn't depend on it.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return ReadFailure<Container>("read", path, std::strerror(EISDIR));
    }
    Container content;
    // The size only saves reallocations: the loop runs to the end of the file, so one that grows
    // meanwhile or reports size 0 is still read.
    if (info.st_size > 0) content.reserve(static_cast<size_t>(info.st_size));
    // Elements must be one byte wide: read counts bytes, while the insert below counts elements.
    typename Container::value_type chunk[ReadChunkBytes];
    while (true) {
        ssize_t count = ::read(fd, chunk, sizeof(chunk));
        if (count < 0) {
            // A signal interrupted the call before any data arrived, so it is simply repeated.
            if (errno == EINTR) continue;
            // Saved first, because close may overwrite errno.
            int error = errno;
            ::close(fd);
            return ReadFailure<Container>("read", path, std::strerror(error));
        }
        if (count == 0) break;
        content.insert(content.end(), chunk, chunk + count);
    }
    ::close(fd);
    return FileRead<Container>::Success(std::move(content));
}

enum class EntryKind { File, Directory };

// The type checks follow links, so a link to a file lists as a file. An entry whose type can't be
// read is skipped, while an error of the walk itself drops the entries gathered so far and fails
// the listing.
FileRead<std::vector<std::filesystem::path>> ListEntries(const std::filesystem::path& folder, EntryKind kind) {
    std::error_code ec;
    std::vector<std::filesystem::path> entries;
    std::filesystem::directory_iterator it(folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        const bool matches = kind == EntryKind::File ? it->is_regular_file(typeError) : it->is_directory(typeError);
        if (matches) entries.push_back(it->path());
    }
    if (ec) return ReadFailure<std::vector<std::filesystem::path>>("list", folder, ec.message());
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.filename().native() < b.filename().native(); });
    return FileRead<std::vector<std::filesystem::path>>::Success(std::move(entries));
}

// Brings its own leading space, so "bad header" becomes " (bad header)" and an empty reason leaves
// no gap in the log line.
std::string Because(std::string_view reason) {
    return reason.empty() ? std::string() : " (" + std::string(reason) + ")";
}

}  // namespace

FileRead<std::string> Files::ReadText(const std::filesystem::path& path) {
    auto read = ReadWhole<std::string>(path);
    // Drops one mark at most. ReadBytes keeps it, so copies made from bytes stay exact.
    if (read.ok && read.value.starts_with(Utf8Bom)) read.value.erase(0, Utf8Bom.size());
    return read;
}

FileRead<std::vector<uint8_t>> Files::ReadBytes(const std::filesystem::path& path) {
    return ReadWhole<std::vector<uint8_t>>(path);
}

FileResult Files::WriteTextAtomic(const std::filesystem::path& path, std::string_view text, Bom bom) {
    if (bom == Bom::Without) return AtomicFile::Write(path, text);
    std::string withBom;
    withBom.reserve(Utf8Bom.size() + text.size());
    withBom.append(Utf8Bom).append(text);
    return AtomicFile::Write(path, withBom);
}

FileResult Files::WriteBytesAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    // Only a view of the caller's bytes; the length goes with it, so zero bytes inside don't end
    // the content.
    return AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Files::Exists(const std::filesystem::path& path) {
    // The error_code overload doesn't throw: a missing file or a folder that can't be searched
    // gives false.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool Files::FileExistsAt(const std::string& path) {
    struct stat status {};
    // Like Exists, stat follows links, so a dangling one counts as missing.
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool Files::DirectoryExistsAt(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

FileResult Files::CreateDirectories(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return Failure("create folder", path, ec.message());
    return FileResult::Success();
}

FileResult Files::DeleteFile(const std::filesystem::path& path) {
    // Unlink removes a link itself, never the file it points to.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Failure("delete", path, std::strerror(errno));
    return FileResult::Success();
}

FileResult Files::DeleteDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    // Doesn't follow links, so a link to a folder is refused below instead of being treated as the
    // folder.
    auto status = std::filesystem::symlink_status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return FileResult::Success();
    if (status.type() != std::filesystem::file_type::directory) {
        return Failure("delete folder", path, std::strerror(ENOTDIR));
    }
    std::filesystem::remove_all(path, ec);
    if (ec) return Failure("delete folder", path, ec.message());
    return FileResult::Success();
}

FileRead<std::vector<std::filesystem::path>> Files::ListFiles(const std::filesystem::path& folder) {
    return ListEntries(folder, EntryKind::File);
}

FileRead<std::vector<std::filesystem::path>> Files::ListDirectories(const std::filesystem::path& folder) {
    return ListEntries(folder, EntryKind::Directory);
}

FileRead<int64_t> Files::LastWriteTimeUtcTicks(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return ReadFailure<int64_t>("read the time of", path, std::strerror(errno));
    return FileRead<int64_t>::Success(TicksFromUnixTime(info.st_mtim.tv_sec, info.st_mtim.tv_nsec));
}

FileResult Files::Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        // Reads as "Files: can't move a: to b: <reason>".
        return Failure("move", from, "to " + to.string() + ": " + std::strerror(errno));
    }
    return FileResult::Success();
}

// RemoveOldCopies subtracts one from this unsigned count; 0 would wrap to a huge number and no
// copy would ever be deleted.
static_assert(Files::KeptCorruptCopies >= 1, "the copy just made is always kept");

FileResult Files::MoveAsideCorrupt(const std::filesystem::path& path, std::string_view reason) {
    const std::filesystem::path aside = CorruptCopies::NewCopyPath(path);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        return Failure("move aside corrupt file", path, std::strerror(errno));
    }
    // Logged after the rename, so the name it gives is really there.
    Log::Error("Files: " + path.string() + " is corrupt" + Because(reason) + "; kept aside as " + aside.filename().string());
    // With five older copies beside the new one, four stay and the oldest goes. A failed deletion
    // doesn't change the result.
    CorruptCopies::RemoveOldCopies(path, aside);
    return FileResult::Success();
}

FileResult Files::CopyAsideCorrupt(const std::filesystem::path& path, std::string_view reason) {
    const FileRead<std::vector<uint8_t>> content = ReadBytes(path);
    if (!content) return FileResult::Failure(content.error);  // logged by ReadBytes
    const std::filesystem::path aside = CorruptCopies::NewCopyPath(path);
    // AtomicFile has logged a failure already. Returning here also leaves the older copies
    // unpruned when no new one was made.
    if (FileResult written = WriteBytesAtomic(aside, content.value); !written) return written;
    Log::Error("Files: " + path.string() + " is corrupt" + Because(reason) + "; a copy is kept as " +
               aside.filename().string());
    CorruptCopies::RemoveOldCopies(path, aside);
    return FileResult::Success();
}

}  // namespace Engine
