/*
 * Works out where the counts file lies and makes its folder when missing, before the data store is
 * constructed on that path in the manager's initializer list.
 */
#include "analytics/events/ExecutionCountManager.h"

#include <filesystem>

#include "analytics/events/StoreFolders.h"
#include "engine/io/Files.h"

namespace Tintora::TintoraDL {
namespace {

std::filesystem::path CountsFile() {
    const std::filesystem::path folder = Engine::PersistentFolder::At(StoreFolders::ExecutionCountsFolder);
    if (!Engine::Files::DirectoryExists(folder)) Engine::Files::CreateDirectories(folder);
    return folder / ExecutionCountManager::CountsFileName;
}

}  // namespace

ExecutionCountManager::ExecutionCountManager() : _counts(CountsFile()) {}

}  // namespace Tintora::TintoraDL
