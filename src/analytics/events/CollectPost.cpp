/*
 * Posts a request in a coroutine loop that ends on a delivered status or when the attempts run
 * out.
 */
#include "analytics/events/CollectPost.h"

#include <functional>
#include <string>
#include <utility>

#include "analytics/events/Network.h"
#include "engine/tasks/TaskWaits.h"

namespace Tintora::TintoraDL {
namespace {

// Starting at 1 makes status 0, which stands for no response, a failure.
constexpr int FirstDeliveredStatus = 1;
constexpr int LastDeliveredStatus = 399;

}  // namespace

bool IsDeliveredStatus(int status) { return status >= FirstDeliveredStatus && status <= LastDeliveredStatus; }

Engine::Task<PostOutcome> PostWithRetries(HttpRequest request, CollectRequestSettings settings,
                                          std::shared_ptr<IEventLibraryLog> log, Engine::CancellationToken token) {
    PostOutcome outcome;
    // Named, not built inside the co_await operand (see the g++ 12 note in Task.h).
    RequestCompletion onCompleted = [&outcome, log](int status, const std::string& response,
                                                    const std::string& error) {
        outcome.status = status;
        outcome.succeeded = IsDeliveredStatus(status);
        if (!outcome.succeeded) log->LogDebug("Error posting events: " + error + " " + response);
    };
    for (int attempts = 0;;) {
        co_await Network::SendRequest(request, onCompleted, token, settings.trustedCertificateFile);
        if (outcome.succeeded) break;
        ++attempts;
        // Tested after a send, so even a limit of 0 sends once. The default 5 gives up to five
        // sends with four delays of 2 seconds, and none after the last.
        if (attempts >= settings.HttpRequestMaxRetries) break;
        co_await Engine::Tasks::DelayRealSeconds(settings.HttpRequestRetryDelaySeconds, token);
    }
    co_return outcome;
}

}  // namespace Tintora::TintoraDL
