/*
 * Sends a form again after each failed attempt, reusing the same address and fields, until there
 * is an answer or the attempts run out.
 */
#include "localisation/api/FormPostTransfer.h"

#include "core/files/AwaitWebRequest.h"
#include "engine/Log.h"

namespace Tintora::Localisation {

Engine::Task<std::optional<std::string>> PostFormWithRetries(std::string address, Engine::WebFormFields form,
                                                             int maxAttempts, Engine::CancellationToken alive) {
    for (int failures = 0; failures < maxAttempts; ++failures) {
        Engine::Task<std::optional<Engine::WebResult>> posting =
            Core::Files::AwaitWebRequest(Engine::WebRequest::PostForm(address, form), alive);
        std::optional<Engine::WebResult> result = co_await posting;
        // No result at all is taken as cancellation: it leaves as an exception, neither logged nor
        // retried.
        if (!result) throw Engine::OperationCanceledException();
        if (result->IsSuccess()) co_return result->Text();
        Engine::Log::Error(DownloadErrorPrefix + address);
    }
    co_return std::nullopt;
}

}  // namespace Tintora::Localisation
