/*
 * Makes the image-message folder on construction, logs whether it is there, and deletes it on
 * request.
 */
#include "analytics/events/ImageMessageStore.h"

#include <string>

#include "analytics/events/StoreFolders.h"
#include "analytics/events/StoreLog.h"
#include "engine/io/Files.h"

namespace Tintora::TintoraDL {
namespace {

// The folder as the log names it, with its closing "/".
std::string FolderText(const std::filesystem::path& folder) { return folder.string() + "/"; }

}  // namespace

ImageMessageStore::ImageMessageStore() : _folder(Engine::PersistentFolder::At(StoreFolders::ImageMessagesFolder)) {
    Engine::Files::CreateDirectories(_folder);
    // Judged by whether the folder exists, so one left from an earlier run is also logged as
    // created.
    if (Engine::Files::DirectoryExists(_folder)) {
        StoreLog::Info("Created image message cache at " + FolderText(_folder));
    } else {
        StoreLog::Warning("Failed to create image message cache at " + FolderText(_folder));
    }
}

// The store keeps the path but doesn't make the folder again; only constructing a new store does.
Engine::FileResult ImageMessageStore::Clear() const { return Engine::Files::DeleteDirectory(_folder); }

}  // namespace Tintora::TintoraDL
