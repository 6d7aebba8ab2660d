#include "content/ContentManifest.h"

#include <algorithm>

#include "engine/Log.h"

namespace Tintora::Content {

void ContentManifest::AddFileToList(FileProperties fileProperties) {
    const bool listed = std::any_of(_filesList.begin(), _filesList.end(), [&](const FileProperties& file) {
        return file.FileName == fileProperties.FileName;
    });
    if (listed) {
        Engine::Log::Info("ContentManifest : File with ID " + fileProperties.FileName + " already exist in manifest.");
        return;
    }
    _filesList.push_back(std::move(fileProperties));
}

}  // namespace Tintora::Content
