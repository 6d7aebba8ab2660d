/*
 * Joins each of the three folder names to the persistent data folder, building the path anew on
 * every call instead of storing it.
 */
#include "content/ContentAppConstants.h"

#include "engine/io/PersistentFolder.h"

namespace Tintora::ContentApp::ContentAppConstants {

std::string ContentFolder() { return Engine::PersistentFolder::At(ContentFolderName).string(); }

std::string PackagedFolder() { return Engine::PersistentFolder::At(PackagedFolderName).string(); }

std::string CatalogFolder() { return Engine::PersistentFolder::At(CatalogFolderName).string(); }

}  // namespace Tintora::ContentApp::ContentAppConstants
