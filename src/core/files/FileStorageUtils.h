#pragma once
// Files and folders under the app's persistent data folder, and plain text files anywhere.
// Names below the persistent folder come from game code and remote data, so each is checked
// (engine/io/SafePath.h) before it becomes a path: a name that would leave the folder is refused
// with an error log. Writes are atomic (the file is wholly old or wholly new). Each failure is
// logged once and returned; nothing throws.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Tintora::Core::Files {

class FileStorageUtils final {
public:
    // Deletes <persistent>/<dirPath> with everything in it; true when nothing is left there.
    static bool DeletePersistentDirectory(std::string_view dirPath);
    // Creates <persistent>/<folder> when missing, then writes the text (UTF-8, no byte-order
    // mark) to <folder>/<fileName>, replacing the file. An empty folder is the persistent folder.
    static bool SaveFileToPersistent(std::string_view folder, std::string_view fileName, std::string_view data);
    // The text of <persistent>/<folder>/<fileName>; nothing when it is missing. With remove the
    // file is deleted instead and nothing is returned.
    static std::optional<std::string> LoadFileFromPersistent(std::string_view folder, std::string_view fileName,
                                                             bool remove);

    // A JSON value in a self-describing binary form (CBOR); nothing for an absent value.
    static std::optional<std::vector<uint8_t>> ObjectToByteArray(const nlohmann::json* object);
    // The value read back from the start of the bytes; nothing (logged) when they hold none.
    static std::optional<nlohmann::json> ByteArrayToObject(std::span<const uint8_t> bytes);

    // UTF-8 with a byte-order mark, replacing the file.
    static bool SaveTextFile(const std::filesystem::path& path, std::string_view data);
    // The text as UTF-8, decoded by its byte-order mark (UTF-8, UTF-16 or UTF-32, either byte
    // order; UTF-8 without one); nothing when the file doesn't exist or can't be read.
    static std::optional<std::string> LoadTextFile(const std::filesystem::path& path);

    // Deletes every file directly in the persistent folder (but the run's lock), then every
    // sub-folder; each by itself, so one failure (logged) does not stop the others.
    static void DeleteAllPersistent();
    // Deletes <persistent>/<fileName>; a missing file logs the warning "No file: <path>".
    static void DeleteFileInCache(std::string_view fileName);
    // Deletes each file directly in the folder (sub-folders stay). A missing folder logs the
    // error "<dirPath> Not exist!" and is created.
    static void DeleteFilesInFolder(const std::filesystem::path& dirPath);
    // Deletes each file directly in the folder, logging each failure and going on; `keep` (a
    // file name) is left. True when every deletion succeeded.
    static bool DeleteEachFileIn(const std::filesystem::path& folder, std::string_view keep = {});

    // <persistent>/<relativePath>, or nothing (logged) when the path would leave the folder. An
    // empty path is the persistent folder itself.
    static std::optional<std::filesystem::path> PersistentPath(std::string_view relativePath);
};

}  // namespace Tintora::Core::Files
