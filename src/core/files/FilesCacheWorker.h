#pragma once
// The file cache's one background thread: it writes cached files, deletes evicted ones and
// writes the cache database, one task at a time in the order queued, so a file's write always
// lands before a later deletion of it and database writes land in order. Each task owns its
// data (the bytes, a copy of the database), so the worker never reads main-thread state. A
// task that fails (a full disk, a file in use) is logged by the file layer and the worker goes
// on with the next. The thread starts with the first task; destruction finishes the queued
// tasks and joins it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/files/AssetsCacheDatabase.h"
#include "engine/io/FileResult.h"

namespace Engine {
class WorkerQueue;
}

namespace Tintora::Core::Files {

// Creates the file's folder when missing, then writes the bytes atomically, replacing any
// older file: a cache read never sees a file half written.
struct WriteFileToCacheTask {
    std::string assetAdress;
    std::vector<uint8_t> assetBytes;
    Engine::FileResult Run() const;
};

// Deletes the file; a missing one is no error.
struct RemoveFileFromCacheTask {
    std::string fileAddress;
    Engine::FileResult Run() const;
};

// Creates the folder when missing, then writes the database as compact JSON, atomically.
struct SaveCacheDataBaseTask {
    std::string cacheDataBasePath;
    AssetsCacheDateBaseVO cacheVO;
    Engine::FileResult Run() const;
};

class FilesCacheWorker final {
public:
    FilesCacheWorker();
    ~FilesCacheWorker();
    FilesCacheWorker(const FilesCacheWorker&) = delete;
    FilesCacheWorker& operator=(const FilesCacheWorker&) = delete;

    void Queue(WriteFileToCacheTask task);
    void Queue(RemoveFileFromCacheTask task);
    void Queue(SaveCacheDataBaseTask task);

    // Blocks until every task queued so far has run (tests, and shutdown). Returns at once
    // when the thread never started.
    void WaitUntilIdle();
    // Finishes the queued tasks and joins the thread; later tasks start a new one.
    void Stop();

private:
    template <class CacheTask>
    void Post(CacheTask task);

    std::unique_ptr<Engine::WorkerQueue> _queue;
};

}  // namespace Tintora::Core::Files
