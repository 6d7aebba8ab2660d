/*
 * Translates an HttpRequest into the engine's form, awaits the answer and passes status, text and
 * error to the handler. The parameters are taken by value because the coroutine needs its own
 * copies once it is suspended; the caller's objects may be gone by then.
 */
#include "analytics/events/Network.h"

#include <optional>
#include <utility>

#include "core/files/AwaitWebRequest.h"
#include "engine/web/WebRequest.h"

namespace Tintora::TintoraDL {
namespace {

Engine::WebRequest WebRequestOf(const HttpRequest& request) {
    Engine::WebRequest web;
    web.url = request.URL;
    web.options.timeoutSeconds = request.TimeoutSeconds;
    if (request.HTTPMethod == HTTPMethodType::POST) {
        web.method = Engine::WebMethod::Post;
        web.body.assign(request.HTTPBody.begin(), request.HTTPBody.end());
        web.options.headers.assign(request.headers.begin(), request.headers.end());
    }
    return web;
}

}  // namespace

Engine::Task<void> Network::SendRequest(HttpRequest request, RequestCompletion completionHandler,
                                        Engine::CancellationToken token, std::string trustedCertificateFile) {
    Engine::WebRequest web = WebRequestOf(request);
    web.options.caCertificateFile = std::move(trustedCertificateFile);
    Engine::Task<std::optional<Engine::WebResult>> sending = Core::Files::AwaitWebRequest(std::move(web), token);
    std::optional<Engine::WebResult> result = co_await sending;
    // No result is reported as a cancellation. Throwing before the handler is reached keeps a
    // cancelled request from looking like one that failed.
    if (!result) throw Engine::OperationCanceledException();
    if (completionHandler) {
        completionHandler(static_cast<int>(result->httpStatus), result->Text(), result->error);
    }
}

}  // namespace Tintora::TintoraDL
