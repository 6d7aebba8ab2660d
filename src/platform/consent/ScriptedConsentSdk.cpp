/*
 * Each override records its name in calls before it acts; Initialize then picks its callback by
 * initError, and ShowFirstLayer parks its callback in _dismiss until Dismiss runs it.
 */
#include "platform/consent/ScriptedConsentSdk.h"

#include <utility>

namespace Tintora::Core::Platform {

void ScriptedConsentSdk::Initialize(ReadyCallback onSuccess, ErrorCallback onError) {
    calls.emplace_back("Initialize");
    if (initError) {
        if (onError) onError(*initError);
        return;
    }
    if (onSuccess) onSuccess(ready);
}

void ScriptedConsentSdk::ShowFirstLayer(DismissCallback onDismiss) {
    calls.emplace_back("ShowFirstLayer");
    _dismiss = std::move(onDismiss);
}

bool ScriptedConsentSdk::Dismiss(const ConsentUserResponse& response) {
    if (!_dismiss) return false;
    // The slot is emptied before the call, so a callback that opens the layer again keeps its new
    // callback. A moved-from std::function has no specified content, hence the explicit null.
    DismissCallback dismiss = std::move(_dismiss);
    _dismiss = nullptr;
    dismiss(response);
    return true;
}

}  // namespace Tintora::Core::Platform
