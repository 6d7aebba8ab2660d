#pragma once
// File access for the game: UTF-8 text (a leading BOM is dropped on read), bytes, atomic
// writes, folders, listing, deletion, moves and last-write times. Each function returns its
// result with a clear message and logs one error line when it fails.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/FileResult.h"

namespace Engine {

enum class Bom { Without, With };

class Files final {
public:
    static constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
    // Corrupt copies are named "<name>.corrupt.<UTC time stamp yyyyMMdd-HHmmss>" from the current
    // clock (Clock.h), with "-2", "-3", ... for more copies in the same second; of each file only
    // the newest KeptCorruptCopies stay, so faults that repeat never fill the disk.
    static constexpr std::string_view CorruptSuffix = ".corrupt";
    static constexpr size_t KeptCorruptCopies = 5;

    static FileRead<std::string> ReadText(const std::filesystem::path& path);
    static FileRead<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path);
    // Atomic: the file holds either all of the new content or its old content (see AtomicFile).
    static FileResult WriteTextAtomic(const std::filesystem::path& path, std::string_view text, Bom bom = Bom::Without);
    static FileResult WriteBytesAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes);

    // A regular file (or a link to one) / a folder.
    static bool Exists(const std::filesystem::path& path);
    static bool DirectoryExists(const std::filesystem::path& path);
    // The same checks for a path held as text, made without building a path (no allocation):
    // for checks that run for every cell of a scrolled list.
    static bool FileExistsAt(const std::string& path);
    static bool DirectoryExistsAt(const std::string& path);

    // Succeeds when the folder already exists.
    static FileResult CreateDirectories(const std::filesystem::path& path);
    // Both succeed when there is nothing to delete. DeleteFile refuses a folder and
    // DeleteDirectory (which removes everything inside) refuses a file.
    static FileResult DeleteFile(const std::filesystem::path& path);
    static FileResult DeleteDirectory(const std::filesystem::path& path);

    // Full paths of the files / subfolders directly inside a folder, sorted by name (byte
    // order) so that every run sees them in the same order.
    static FileRead<std::vector<std::filesystem::path>> ListFiles(const std::filesystem::path& folder);
    static FileRead<std::vector<std::filesystem::path>> ListDirectories(const std::filesystem::path& folder);

    // Ticks of 100 ns since 0001-01-01 UTC, as Clock.h counts them.
    static FileRead<int64_t> LastWriteTimeUtcTicks(const std::filesystem::path& path);

    // Renames within one file system; an existing file at `to` is replaced.
    static FileResult Move(const std::filesystem::path& from, const std::filesystem::path& to);

    // For a file that failed to parse: renames it to a new corrupt copy's name and logs an error
    // with the reason and that name, so the file is kept for inspection and the caller can start
    // from defaults.
    static FileResult MoveAsideCorrupt(const std::filesystem::path& path, std::string_view reason = {});
    // For a file that stays in use but holds a part that does not fit and is about to be replaced
    // by defaults: the same, but the file is copied and stays where it is.
    static FileResult CopyAsideCorrupt(const std::filesystem::path& path, std::string_view reason = {});
};

}  // namespace Engine
