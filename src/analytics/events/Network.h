#pragma once
// Sends one HttpRequest through the engine's web service and hands its outcome to a handler,
// as a task on the frame loop. A POST carries every header and the body as raw bytes with a
// Content-Length; a GET carries neither.

#include <functional>
#include <string>

#include "analytics/events/HttpRequest.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Tintora::TintoraDL {

// (status code, 0 when no response came; response body; error text, empty on success).
using RequestCompletion = std::function<void(int status, const std::string& response, const std::string& error)>;

class Network final {
public:
    // Completes once the request has an answer, an error or timed out, after calling the
    // handler (when one is given). A cancelled token aborts the request and ends the task as
    // cancelled without calling the handler.
    // trustedCertificateFile: the authorities of an https endpoint when not the system's.
    static Engine::Task<void> SendRequest(HttpRequest request, RequestCompletion completionHandler,
                                          Engine::CancellationToken token = {}, std::string trustedCertificateFile = {});
};

}  // namespace Tintora::TintoraDL
