#pragma once
// Sends one request to the collect endpoint until it is delivered or its attempts are used up:
// up to HttpRequestMaxRetries sends, HttpRequestRetryDelaySeconds of unscaled time apart. A
// status from 1 to 399 counts as delivered, whatever the body says.

#include <memory>

#include "analytics/events/CollectRequestSettings.h"
#include "analytics/events/HttpRequest.h"
#include "analytics/events/IEventLibraryLog.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Tintora::TintoraDL {

struct PostOutcome {
    bool succeeded = false;
    // The status of the last attempt; 0 when no response came.
    int status = 0;
};

bool IsDeliveredStatus(int status);

// The log must outlive the task unless the token is cancelled first; a cancelled token ends the
// task as cancelled without touching the log again.
Engine::Task<PostOutcome> PostWithRetries(HttpRequest request, CollectRequestSettings settings,
                                          std::shared_ptr<IEventLibraryLog> log, Engine::CancellationToken token);

}  // namespace Tintora::TintoraDL
