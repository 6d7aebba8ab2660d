#pragma once
// The image-message cache folder (StoreFolders::ImageMessagesFolder), made with the store; the
// outcome is logged ("Created image message cache at " or, as a warning, "Failed to create image
// message cache at ", followed by the folder) and a failure is otherwise ignored. Clear() deletes
// the folder with everything in it. Nothing in this build downloads an image message.

#include <filesystem>

#include "engine/io/FileResult.h"

namespace Tintora::TintoraDL {

class ImageMessageStore final {
public:
    ImageMessageStore();

    const std::filesystem::path& Folder() const { return _folder; }
    Engine::FileResult Clear() const;

private:
    std::filesystem::path _folder;
};

}  // namespace Tintora::TintoraDL
