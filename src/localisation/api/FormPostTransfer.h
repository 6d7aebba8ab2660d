#pragma once
// The retrying transfer of the translation service's queries: the form is posted up to
// maxAttempts times in a row, without a pause, until one attempt succeeds (no connection error,
// no HTTP error status, no data-processing error). Each failed attempt logs the error
// "Error downloading from url <address>"; the form (with its token) is never logged.

#include <optional>
#include <string>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/web/WebRequest.h"

namespace Tintora::Localisation {

inline constexpr const char* DownloadErrorPrefix = "Error downloading from url ";

// The answer body of the first successful attempt; none when every attempt failed (and at once
// when maxAttempts is 0 or less). A cancelled token ends the task as cancelled.
Engine::Task<std::optional<std::string>> PostFormWithRetries(std::string address, Engine::WebFormFields form,
                                                             int maxAttempts, Engine::CancellationToken alive);

}  // namespace Tintora::Localisation
