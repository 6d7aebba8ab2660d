/*
 * Holds play-time reports back until a matching deep-link value sets a flag, which nothing here
 * clears. The static methods share one MistplayRunState kept by the current run context, so
 * SendEvent has no effect before OnDeepLinkValueReceived has seen the partner's value.
 */
#include "analytics/trackers/MistplayTimeTrackingAppsFlyer.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/AnalyticsSessionInfo.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "platform/analytics/RunAppsFlyerSdk.h"

namespace Tintora::Analytics {
namespace {

struct MistplayRunState {
    bool shouldTrack = false;
    int eventCount = 0;
    int64_t sessionId = 0;
};

MistplayRunState& RunState() { return Engine::RunContext::Current().State<MistplayRunState>(); }

std::string LowerCase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for most negative values,
    // which a non-ASCII byte in a plain char can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void MistplayTimeTrackingAppsFlyer::OnDeepLinkValueReceived(const std::optional<std::string>& value) {
    Engine::Log::Info("MistplayTimeTrackingAppsFlyer: OnDeepLinkValueReceived = " + value.value_or(""));
    if (value && LowerCase(*value) == PartnerInstallValue) RunState().shouldTrack = true;
}

void MistplayTimeTrackingAppsFlyer::SendEvent() {
    MistplayRunState& state = RunState();
    if (!state.shouldTrack) return;
    state.sessionId = Engine::AnalyticsSessionInfo::SessionId();
    Core::Platform::RunAppsFlyerSdk()->SendEvent(
        PlaytimeEvent, {{IdKey, std::to_string(state.eventCount)}, {SessionKey, std::to_string(state.sessionId)}});
    // Counted after sending: the first report carries 0, and calls made while untracked use up no
    // number.
    ++state.eventCount;
}

bool MistplayTimeTrackingAppsFlyer::ShouldTrack() { return RunState().shouldTrack; }

int MistplayTimeTrackingAppsFlyer::EventCount() { return RunState().eventCount; }

}  // namespace Tintora::Analytics
