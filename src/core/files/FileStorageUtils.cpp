/*
 * Turns names relative to the persistent folder into checked paths, then leaves the disk work to
 * Engine::Files, whose results are reduced to a bool or an optional. Folder names go through
 * PersistentPath and file names through SafePath::Join, so a refused name ends the call before
 * anything on disk is changed. The methods that take a std::filesystem::path skip that check and
 * use the path as given. No state is kept between calls.
 */
#include "core/files/FileStorageUtils.h"

#include "core/files/TextEncodings.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/SafePath.h"
#include "engine/records/BoundedJson.h"

namespace Tintora::Core::Files {

using Engine::Files;
using Engine::Log;

std::optional<std::filesystem::path> FileStorageUtils::PersistentPath(std::string_view relativePath) {
    return Engine::PersistentFolder::Resolve(relativePath);
}

bool FileStorageUtils::DeletePersistentDirectory(std::string_view dirPath) {
    // An empty path would name the persistent folder itself; DeleteAllPersistent does that.
    if (dirPath.empty()) {
        Log::Error("FileStorageUtils: no folder given to delete");
        return false;
    }
    const auto path = PersistentPath(dirPath);
    return path && Files::DeleteDirectory(*path).ok;
}

bool FileStorageUtils::SaveFileToPersistent(std::string_view folder, std::string_view fileName, std::string_view data) {
    const auto directory = PersistentPath(folder);
    if (!directory) return false;
    // The file name is checked before the folder is created, so a refused name leaves no new empty
    // folder behind.
    const auto file = Engine::SafePath::Join(*directory, fileName);
    if (!file) return false;
    return Files::CreateDirectories(*directory).ok && Files::WriteTextAtomic(*file, data).ok;
}

std::optional<std::string> FileStorageUtils::LoadFileFromPersistent(std::string_view folder, std::string_view fileName,
                                                                    bool remove) {
    const auto directory = PersistentPath(folder);
    if (!directory) return std::nullopt;
    const auto file = Engine::SafePath::Join(*directory, fileName);
    if (!file || !Files::Exists(*file)) return std::nullopt;
    if (remove) {
        // The caller gets nothing whether the deletion worked or not, and so can't tell a deleted
        // file from a missing one.
        Files::DeleteFile(*file);
        return std::nullopt;
    }
    auto read = Files::ReadText(*file);
    if (!read) return std::nullopt;
    return std::move(read.value);
}

std::optional<std::vector<uint8_t>> FileStorageUtils::ObjectToByteArray(const nlohmann::json* object) {
    // Only a null pointer means an absent value; a pointer to a JSON null is encoded like other
    // values.
    if (!object) return std::nullopt;
    return nlohmann::json::to_cbor(*object);
}

std::optional<nlohmann::json> FileStorageUtils::ByteArrayToObject(std::span<const uint8_t> bytes) {
    // The value is read from the start and anything after it is ignored.
    nlohmann::json value;
    std::string error;
    if (!Engine::BoundedJson::ParseCbor(bytes, value, error)) {
        Log::Error("FileStorageUtils: the bytes hold no serialised object: " + error);
        return std::nullopt;
    }
    return value;
}

bool FileStorageUtils::SaveTextFile(const std::filesystem::path& path, std::string_view data) {
    // The mark written here is what LoadTextFile later uses to choose the decoding.
    return Files::WriteTextAtomic(path, data, Engine::Bom::With).ok;
}

std::optional<std::string> FileStorageUtils::LoadTextFile(const std::filesystem::path& path) {
    if (!Files::Exists(path)) return std::nullopt;
    // Read as bytes, not as text, because the encoding is known only once the start of the file
    // has been looked at.
    auto read = Files::ReadBytes(path);
    if (!read) return std::nullopt;
    return TextEncodings::DecodeByByteOrderMark(read.value);
}

bool FileStorageUtils::DeleteEachFileIn(const std::filesystem::path& folder, std::string_view keep) {
    auto files = Files::ListFiles(folder);
    if (!files) return false;
    bool allDeleted = true;
    for (const auto& file : files.value) {
        // The comparison is with the last path component alone, so keep must not contain a folder.
        // An empty keep spares no file.
        if (!keep.empty() && file.filename() == keep) continue;
        // Files::DeleteFile logs its own failure; the next file is still tried.
        if (!Files::DeleteFile(file)) allDeleted = false;
    }
    return allDeleted;
}

void FileStorageUtils::DeleteAllPersistent() {
    const std::filesystem::path root = Engine::PersistentFolder::Root();
    // The run's lock stays: without it a second game could take the folder meanwhile.
    DeleteEachFileIn(root, Engine::PersistentFolder::LockFileName);
    auto folders = Files::ListDirectories(root);
    // The files directly in the root have been tried by now, so a failed listing leaves just the
    // sub-folders untouched.
    if (!folders) return;
    for (const auto& folder : folders.value) Files::DeleteDirectory(folder);
}

void FileStorageUtils::DeleteFileInCache(std::string_view fileName) {
    // The base is the persistent root itself, not a cache folder below it.
    const auto path = Engine::SafePath::Join(Engine::PersistentFolder::Root(), fileName);
    if (!path) return;
    if (!Files::Exists(*path)) {
        Log::Warning("No file: " + path->string());
        return;
    }
    Files::DeleteFile(*path);
}

void FileStorageUtils::DeleteFilesInFolder(const std::filesystem::path& dirPath) {
    if (Files::DirectoryExists(dirPath)) {
        DeleteEachFileIn(dirPath);
        return;
    }
    Log::Error(dirPath.string() + " Not exist!");
    // Creating the folder aims at the same end state as the branch above: a folder that exists and
    // has no files directly in it.
    Files::CreateDirectories(dirPath);
}

}  // namespace Tintora::Core::Files
