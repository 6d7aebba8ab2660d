#pragma once
// One entry of a content's manifest: a file of the content's folder, how it is fetched, held and
// stored (its format), when the load service fetches it (its priority), and whether it belongs
// to the player's saved progress rather than to the published picture. A record; the format and
// the priority are written as their numbers.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/records/Record.h"

namespace Tintora::ContentApp {

struct FileProperties {
    // Binary: raw bytes, stored as they are. Texture: a readable texture, stored as PNG whatever
    // the name's extension. AudioClip: an audio clip, never stored. TextureJPG: a readable
    // texture, stored as JPG at quality 75.
    enum class FileFormat : int32_t { Binary = 0, Texture = 1, AudioClip = 2, TextureJPG = 3 };
    // Critical: fetched before the content counts as loaded; one missing fails the load.
    // Background: fetched after the content is registered and added when it arrives. Manual:
    // never fetched by the load service.
    enum class DownloadPriority : int32_t { Critical = 0, Background = 1, Manual = 2 };

    FileProperties() = default;
    FileProperties(std::string fileName, FileFormat format, DownloadPriority priority, bool progressFile)
        : FileName(std::move(fileName)), Format(format), Priority(priority), ProgressFile(progressFile) {}

    // The file's name in the content folder, also its key in memory.
    std::string FileName;
    FileFormat Format = FileFormat::Binary;
    DownloadPriority Priority = DownloadPriority::Critical;
    bool ProgressFile = false;

    TINTORA_RECORD(FileProperties, FileName, Format, Priority, ProgressFile)
};

}  // namespace Tintora::ContentApp
