#pragma once
// The manifest of a picture package: its format version and the files the game downloads, in
// the order they were added. Written as JSON of its serialised fields; enums as their numbers.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Record.h"

namespace Tintora::Content {

struct FileProperties {
    enum class FileFormat : int32_t { Binary = 0, Texture = 1, AudioClip = 2, TextureJPG = 3 };
    enum class DownloadPriority : int32_t { Critical = 0, Background = 1, Manual = 2 };

    FileProperties() = default;
    FileProperties(std::string fileName, FileFormat format, DownloadPriority priority, bool progressFile)
        : FileName(std::move(fileName)), Format(format), Priority(priority), ProgressFile(progressFile) {}

    std::string FileName;
    FileFormat Format = FileFormat::Binary;
    DownloadPriority Priority = DownloadPriority::Critical;
    bool ProgressFile = false;

    TINTORA_RECORD(FileProperties, FileName, Format, Priority, ProgressFile)
};

class ContentManifest {
public:
    ContentManifest() = default;
    explicit ContentManifest(int32_t version) : _version(version) {}

    // Appends the entry unless one with the same FileName is listed already (then logs
    // "ContentManifest : File with ID <name> already exist in manifest." and adds nothing).
    void AddFileToList(FileProperties fileProperties);

    int32_t Version() const { return _version; }
    const std::vector<FileProperties>& FilesList() const { return _filesList; }

    int32_t _version = 0;
    std::vector<FileProperties> _filesList;

    TINTORA_RECORD(ContentManifest, _version, _filesList)
};

}  // namespace Tintora::Content
