/*
 * Bridges a callback-style web request to a coroutine: the completion callback fills a shared
 * record, and the coroutine waits until that record is marked done or the token is cancelled.
 */
#include "core/files/AwaitWebRequest.h"

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/LoopServices.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/web/WebService.h"

namespace Tintora::Core::Files {
namespace {

struct PendingWebRequest {
    bool done = false;
    Engine::WebResult result;
};

}  // namespace

Engine::Task<std::optional<Engine::WebResult>> AwaitWebRequest(Engine::WebRequest request,
                                                               Engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return std::nullopt;
    Engine::Loop* loop = Engine::Loop::Current();
    if (!loop) throw std::logic_error("AwaitWebRequest: no loop is running to send " + request.url);
    Engine::WebService& web = loop->Web();
    // Shared by the callback, the wait condition and this coroutine, so a callback that arrives
    // after the coroutine has ended still writes to live memory.
    auto pending = std::make_shared<PendingWebRequest>();
    const Engine::WebRequestHandle handle = web.Send(std::move(request), [pending](Engine::WebResult&& result) {
        // The result is stored before done is set, so a waiter that sees the flag finds the result
        // complete.
        pending->result = std::move(result);
        pending->done = true;
    });
    // Named, not built inside the co_await operand (see the g++ 12 note in Task.h).
    std::function<bool()> finished = [pending] { return pending->done; };
    try {
        co_await Engine::Tasks::WaitUntil(finished, token);
    } catch (const Engine::OperationCanceledException&) {
        // Cancellation arrives here as an exception from the wait and becomes an empty result;
        // other exceptions pass on and fault the task.
        web.Abort(handle);
        co_return std::nullopt;
    }
    co_return std::move(pending->result);
}

}  // namespace Tintora::Core::Files
