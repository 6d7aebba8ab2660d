#pragma once
// A web request as a task: sent through the current loop's web service, completed with its
// result in the Resume phase after it finished. A cancellation ends it early: the request in
// flight is aborted and the task completes with nothing (a token already cancelled sends
// nothing).

#include <optional>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebResult.h"

namespace Tintora::Core::Files {

// Throws std::logic_error (faulting the task) when no loop is running.
Engine::Task<std::optional<Engine::WebResult>> AwaitWebRequest(Engine::WebRequest request,
                                                               Engine::CancellationToken token);

}  // namespace Tintora::Core::Files
