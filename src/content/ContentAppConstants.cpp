#include "content/ContentAppConstants.h"

#include "engine/PersistentFolder.h"

namespace Tintora::Content {

std::string ContentAppConstants::ContentFolder() {
    return Engine::PersistentFolder::Path().string() + "/" + ContentFolderName;
}

std::string ContentAppConstants::PackagedFolder() {
    return Engine::PersistentFolder::Path().string() + "/" + PackagedFolderName;
}

}  // namespace Tintora::Content
