#include "content/ContentAppConstants.h"

#include "engine/PersistentFolder.h"

namespace Tintora::Content {

std::string ContentAppConstants::ContentFolder() {
    return Engine::PersistentFolder::At(ContentFolderName).string();
}

std::string ContentAppConstants::PackagedFolder() {
    return Engine::PersistentFolder::At(PackagedFolderName).string();
}

}  // namespace Tintora::Content
