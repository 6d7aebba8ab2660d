/*
 * Runs cache writes, removals and database saves through a worker queue that is created with the
 * first task. Each Queue overload moves its task into Post, which moves it on into a closure, so
 * the queue holds the task itself and not a reference to the caller's. Results are dropped here,
 * and WaitUntilIdle is how a caller waits for the queued work.
 */
#include "core/files/FilesCacheWorker.h"

#include <filesystem>
#include <span>

#include "engine/io/Files.h"
#include "engine/tasks/WorkerQueue.h"

namespace Tintora::Core::Files {
namespace {

using Engine::FileResult;
using Engine::Files;

FileResult CreateParentFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    // A bare file name has an empty parent path, which leaves nothing to create.
    if (folder.empty()) return FileResult::Success();
    return Files::CreateDirectories(folder);
}

}  // namespace

FileResult WriteFileToCacheTask::Run() const {
    FileResult folder = CreateParentFolder(assetAdress);
    if (!folder) return folder;
    return Files::WriteBytesAtomic(assetAdress, assetBytes);
}

FileResult RemoveFileFromCacheTask::Run() const { return Files::DeleteFile(fileAddress); }

FileResult SaveCacheDataBaseTask::Run() const {
    FileResult folder = CreateParentFolder(cacheDataBasePath);
    if (!folder) return folder;
    // The JSON text is built when the task runs, not when it is queued.
    return Files::WriteTextAtomic(cacheDataBasePath, Engine::Records::WriteJsonText(cacheVO));
}

FilesCacheWorker::FilesCacheWorker() = default;

FilesCacheWorker::~FilesCacheWorker() { Stop(); }

// The template can stay in this file because the Queue overloads below instantiate it for each
// task type.
template <class CacheTask>
void FilesCacheWorker::Post(CacheTask task) {
    if (!_queue) _queue = std::make_unique<Engine::WorkerQueue>();
    // The file layer logs a failed task; its result is not needed here.
    _queue->Post([task = std::move(task)] { (void)task.Run(); });
}

void FilesCacheWorker::Queue(WriteFileToCacheTask task) { Post(std::move(task)); }
void FilesCacheWorker::Queue(RemoveFileFromCacheTask task) { Post(std::move(task)); }
void FilesCacheWorker::Queue(SaveCacheDataBaseTask task) { Post(std::move(task)); }

void FilesCacheWorker::WaitUntilIdle() {
    if (_queue) _queue->WaitUntilIdle();
}

// A second Stop does nothing, and a task queued after Stop starts a new queue.
void FilesCacheWorker::Stop() { _queue.reset(); }

}  // namespace Tintora::Core::Files
