#pragma once
// The manifest of a content: its format version and the list of its files, in the order they
// were added. Stored as the file "manifest" of the content's folder: one compact JSON object,
// {"_version":1,"_filesList":[{"FileName":...,"Format":1,"Priority":0,"ProgressFile":false},...]}.
//
// Reading overlays the text on a manifest of the version the reader passes: an absent key keeps
// that version or the empty list, unknown keys are ignored, and a key missing inside an entry
// leaves that field at its default. A manifest comes from outside (the CDN, the device), so
// reading also refuses what could do harm: text over MaxTextBytes, more than MaxFilesCount
// entries, and a file name that is not one plain name (empty, ".", "..", a separator, a NUL).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/FileProperties.h"
#include "engine/records/Record.h"

namespace Tintora::ContentApp {

struct ContentManifestRead;

class ContentManifest {
public:
    // Bounds on a manifest read from outside; the packager's manifests list at most four files.
    static constexpr size_t MaxTextBytes = 64 * 1024;
    static constexpr size_t MaxFilesCount = 64;

    ContentManifest() = default;
    explicit ContentManifest(int32_t version) : _version(version) {}

    int32_t Version() const { return _version; }
    int FilesCount() const { return static_cast<int>(_filesList.size()); }
    const std::vector<FileProperties>& FilesList() const { return _filesList; }

    // Appends the entry unless one with the same FileName is listed already (then logs
    // "ContentManifest : File with ID <name> already exist in manifest." and keeps the old one).
    void AddFileToList(FileProperties newFileProperties);
    // A new list of the entries of that priority, in list order.
    std::vector<FileProperties> GetAllFilesOfPriority(FileProperties::DownloadPriority priority) const;
    // Removes that very entry of FilesList() (by identity, not by name); an entry that is not
    // one of the list's own changes nothing.
    void RemoveFileFromList(const FileProperties& file);

    // The manifest of a text, read over a manifest of `version`; the reason when it is refused.
    static ContentManifestRead FromText(std::string_view text, int32_t version);
    // The compact JSON text, every field written.
    std::string ToText() const;

    TINTORA_RECORD(ContentManifest, _version, _filesList)

private:
    int32_t _version = 0;
    std::vector<FileProperties> _filesList;
};

struct ContentManifestRead {
    std::optional<ContentManifest> manifest;
    // Why the text was refused; empty when it was read.
    std::string error;
    explicit operator bool() const { return manifest.has_value(); }
};

}  // namespace Tintora::ContentApp
