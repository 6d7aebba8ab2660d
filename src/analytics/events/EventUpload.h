#pragma once
// Sends the stored events to the collect endpoint: each upload takes the whole out-file of the
// store as one batch document and posts it (with its retries). A delivered batch (1-399) or a
// rejected one (400) empties the out-file; on any other outcome the batch stays and the next
// upload sends the same batch again, before anything newer. One upload runs at a time.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/events/CollectAddress.h"
#include "analytics/events/CollectPost.h"
#include "analytics/events/CollectRequestSettings.h"
#include "analytics/events/IEventBatchStore.h"
#include "analytics/events/IEventLibraryLog.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Tintora::TintoraDL {

// {"eventList":[<event>,<event>,...]} with each event text copied as stored.
std::string BatchDocument(const std::vector<std::string>& events);

class EventUpload final {
public:
    static constexpr int RejectedStatus = 400;

    using ResultCallback = std::function<void(bool succeeded, int status)>;

    // hasStarted tells whether the owning implementation has started.
    EventUpload(std::shared_ptr<IEventBatchStore> store, CollectEndpoint endpoint, CollectRequestSettings settings,
                std::shared_ptr<IEventLibraryLog> log, std::function<bool()> hasStarted);
    // Stops an upload in flight; its batch stays in the out-file.
    ~EventUpload();
    EventUpload(const EventUpload&) = delete;
    EventUpload& operator=(const EventUpload&) = delete;

    // Refused, with a log line, before the start or while an upload runs.
    Engine::Task<void> Upload();
    Engine::Task<void> PostEvents(std::vector<std::string> events, ResultCallback resultCallback);
    bool IsUploading() const { return _uploading; }

private:
    Engine::Task<void> RunUpload();
    void FinishBatch(bool succeeded, int status);

    std::shared_ptr<IEventBatchStore> _store;
    CollectEndpoint _endpoint;
    CollectRequestSettings _settings;
    std::shared_ptr<IEventLibraryLog> _log;
    std::function<bool()> _hasStarted;
    Engine::CancellationTokenSource _alive;
    bool _uploading = false;
};

}  // namespace Tintora::TintoraDL
