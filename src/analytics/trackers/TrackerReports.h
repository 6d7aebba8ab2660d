#pragma once
// What the trackers share: reporting a custom event to the analytics service (which queues it
// until it can send), and remembering a once-only fact in the preference store on the device at
// once, so that a game killed right after a report does not report the same fact again.

#include <string>
#include <string_view>

#include "core/contracts/IAnalyticsManager.h"

namespace Engine {
class ILogContext;
}

namespace Tintora::Analytics {

// The analytics service, looked up without a warning; null while there is none.
IAnalyticsManager* FindAnalyticsManager();
// A custom event to the analytics service; nothing when there is none.
void ReportCustomEvent(const std::string& eventKey, int amount, const AnalyticsParameters& parameters = {});
// Sets the preference and writes the preference store; a failed write is logged with the context.
void RememberOnDevice(std::string_view key, int value, const Engine::ILogContext* context);
void RememberOnDevice(std::string_view key, std::string_view value, const Engine::ILogContext* context);

}  // namespace Tintora::Analytics
