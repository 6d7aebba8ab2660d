/*
 * Moves stored events to the collect endpoint one batch at a time. Upload checks that it may run,
 * RunUpload swaps the store's files and reads the batch, PostEvents sends it, and FinishBatch
 * decides from the outcome whether the out-file is emptied. The _uploading flag spans the whole
 * run, and the _alive token ties the post to this object's lifetime.
 */
#include "analytics/events/EventUpload.h"

#include <exception>
#include <utility>

#include "analytics/events/HttpRequest.h"

namespace Tintora::TintoraDL {
namespace {

constexpr std::string_view BatchOpening = "{\"eventList\":[";
constexpr std::string_view BatchClosing = "]}";

}  // namespace

std::string BatchDocument(const std::vector<std::string>& events) {
    // Counts one comma per event, one more than needed: events of 10 and 20 bytes reserve 14 + 2 +
    // 2 + 30 = 48 for a text of 47.
    size_t length = BatchOpening.size() + BatchClosing.size() + events.size();
    for (const std::string& event : events) length += event.size();
    std::string document;
    document.reserve(length);
    document += BatchOpening;
    for (size_t i = 0; i < events.size(); ++i) {
        if (i > 0) document += ',';
        document += events[i];
    }
    document += BatchClosing;
    return document;
}

EventUpload::EventUpload(std::shared_ptr<IEventBatchStore> store, CollectEndpoint endpoint,
                         CollectRequestSettings settings, std::shared_ptr<IEventLibraryLog> log,
                         std::function<bool()> hasStarted)
    : _store(std::move(store)),
      _endpoint(std::move(endpoint)),
      _settings(settings),
      _log(std::move(log)),
      _hasStarted(std::move(hasStarted)) {}

EventUpload::~EventUpload() { _alive.Cancel(); }

Engine::Task<void> EventUpload::Upload() {
    if (!_hasStarted()) {
        _log->LogError("You must first start the SDK via the StartSDK method.");
        co_return;
    }
    if (_uploading) {
        _log->LogWarning("Event upload already in progress, try again later.");
        co_return;
    }
    Engine::Task<void> running = RunUpload();
    co_await running;
}

Engine::Task<void> EventUpload::RunUpload() {
    _uploading = true;
    try {
        // The result isn't needed: when the out-file still holds an unsent batch no swap happens,
        // and Read returns that older batch first.
        _store->Swap();
        const std::optional<std::vector<std::string>> batch = _store->Read();
        // A failed read and an empty out-file both end the run here without a request.
        if (batch && !batch->empty()) {
            _log->LogDebug("Starting event upload.");
            ResultCallback finish = [this](bool succeeded, int status) { FinishBatch(succeeded, status); };
            Engine::Task<void> posting = PostEvents(*batch, finish);
            co_await posting;
        }
    } catch (const Engine::OperationCanceledException&) {
        // The owner is gone: nothing of it may be touched any more.
        throw;
    } catch (const std::exception& error) {
        // Swallowed after logging so that control reaches the reset of _uploading; otherwise later
        // uploads would be refused.
        _log->LogError(std::string("Event upload stopped: ") + error.what());
    }
    _uploading = false;
}

// Status 200 and status 400 both empty the out-file, the latter because sending the same batch
// again would not help; a 500 leaves it for the next upload.
void EventUpload::FinishBatch(bool succeeded, int status) {
    if (succeeded) {
        _log->LogDebug("Event upload successful.");
        _store->ClearOut();
    } else if (status == RejectedStatus) {
        _log->LogDebug("Collect rejected events, possible corruption.");
        _store->ClearOut();
    } else {
        _log->LogWarning("Event upload failed - try again later.");
    }
}

// Both parameters are taken by value: the coroutine's own copies live on across the co_await,
// whatever the caller does with its originals.
Engine::Task<void> EventUpload::PostEvents(std::vector<std::string> events, ResultCallback resultCallback) {
    std::string document = BatchDocument(events);
    // The URL is derived from the document, so it must be built before the next statement moves
    // the document away.
    std::string url = BatchUrl(_endpoint, document);
    Engine::Task<PostOutcome> posting =
        PostWithRetries(JsonPost(std::move(url), std::move(document), _settings.HttpRequestCollectTimeoutSeconds),
                        _settings, _log, _alive.Token());
    const PostOutcome outcome = co_await posting;
    if (resultCallback) resultCallback(outcome.succeeded, outcome.status);
}

}  // namespace Tintora::TintoraDL
