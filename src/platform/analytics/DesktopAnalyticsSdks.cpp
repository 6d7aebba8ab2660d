/*
 * Turns the calls of three analytics SDKs into an event name with a map of text parameters and
 * passes them to each class's _events. Numbers become text through NumberText; enums become words
 * in the ByteBrew class and plain integers in the GameAnalytics class. The GameAnalytics timers
 * are separate from the events: they live in _timers by key, run on a monotonic clock, and
 * StopTimer returns the seconds to the caller without writing anything.
 */
#include "platform/analytics/DesktopAnalyticsSdks.h"

#include <cmath>

#include "engine/text/NumberText.h"
#include "engine/time/Clock.h"

namespace Tintora::Core::Platform {

namespace {

// The visitor for std::visit on a parameter value. A variant alternative that neither overload
// accepts stops the build.
struct ParameterText {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(double number) const { return Engine::NumberText::FromDouble(number); }
};

const char* ProgressionName(IByteBrewSdk::ProgressionType status) {
    switch (status) {
        case IByteBrewSdk::ProgressionType::Started: return "Started";
        case IByteBrewSdk::ProgressionType::Completed: return "Completed";
        case IByteBrewSdk::ProgressionType::Failed: return "Failed";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

const char* AdTypeName(IByteBrewSdk::AdType adType) {
    switch (adType) {
        case IByteBrewSdk::AdType::Interstitial: return "Interstitial";
        case IByteBrewSdk::AdType::Reward: return "Reward";
        case IByteBrewSdk::AdType::Banner: return "Banner";
    }
    return "Unknown";
}

std::string Number(int64_t value) { return Engine::NumberText::FromInt64(value); }
// Writes the enumerator's number, not its name, so renumbering an enum changes what new lines mean
// compared with older ones. An enumerator of value 2 becomes the text "2".
std::string Enum(auto value) { return Number(static_cast<int64_t>(value)); }

}  // namespace

void DesktopFirebaseAnalyticsSdk::LogEvent(const std::string& name, const Parameters& parameters) {
    // With collection off the SDK keeps nothing.
    if (!_collecting) return;
    std::map<std::string, std::string> params;
    // If a key came twice, emplace would keep the first value. The map sorts the parameters by
    // key, whatever order they came in.
    for (const auto& [key, value] : parameters) params.emplace(key, std::visit(ParameterText{}, value));
    _events.Write(name, params);
}

void DesktopByteBrewSdk::NewCustomEvent(const std::string& name) { _events.Write(name, {}); }

void DesktopByteBrewSdk::NewCustomEventWithNumber(const std::string& name, float value) {
    // The text variant below uses the same "value" key, and both store text, so a line does not
    // tell which of the two calls wrote it. The float is formatted as a float: widened to double,
    // 0.1f would be 0.10000000149011612.
    _events.Write(name, {{"value", Engine::NumberText::FromFloat(value)}});
}

void DesktopByteBrewSdk::NewCustomEventWithText(const std::string& name, const std::string& value) {
    _events.Write(name, {{"value", value}});
}

void DesktopByteBrewSdk::NewProgressionEvent(ProgressionType status, const std::string& environment,
                                             const std::string& stage) {
    // Shares its event name with the variant that takes a value; the presence of "value" tells the
    // two apart.
    _events.Write("progression", {{"status", ProgressionName(status)}, {"environment", environment}, {"stage", stage}});
}

void DesktopByteBrewSdk::NewProgressionEventWithValue(ProgressionType status, const std::string& environment,
                                                      const std::string& stage, float value) {
    _events.Write("progression", {{"status", ProgressionName(status)},
                                  {"environment", environment},
                                  {"stage", stage},
                                  {"value", Engine::NumberText::FromFloat(value)}});
}

void DesktopByteBrewSdk::TrackAdEvent(AdType adType, const std::string& adLocation, const std::string& adId,
                                      const std::string& adProvider) {
    _events.Write("ad", {{"type", AdTypeName(adType)}, {"location", adLocation}, {"id", adId}, {"provider", adProvider}});
}

// Monotonic time, so a change of the system's date or time does not stretch or shorten a running
// timer.
double DesktopGameAnalyticsSdk::NowSeconds() { return Engine::CurrentClock().MonotonicSeconds(); }

void DesktopGameAnalyticsSdk::NewDesignEvent(const std::string& name) { _events.Write("design", {{"name", name}}); }

void DesktopGameAnalyticsSdk::NewDesignEventWithValue(const std::string& name, float value) {
    _events.Write("design", {{"name", name}, {"value", Engine::NumberText::FromFloat(value)}});
}

void DesktopGameAnalyticsSdk::NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                                  const std::string& progression02, bool hasScore, int score) {
    std::map<std::string, std::string> params{{"status", Enum(status)}, {"progression01", progression01}};
    // Optional parts are left out instead of being written empty, so a reader must expect the key
    // to be missing.
    if (!progression02.empty()) params.emplace("progression02", progression02);
    // The flag separates a score of 0, written as "0", from no score at all.
    if (hasScore) params.emplace("score", Number(score));
    _events.Write("progression", params);
}

void DesktopGameAnalyticsSdk::NewResourceEvent(ResourceFlowType flowType, const std::string& currency, float amount,
                                               const std::string& itemType, const std::string& itemId) {
    // The amount is written as given; the direction of the flow is told by flowType alone.
    _events.Write("resource", {{"flowType", Enum(flowType)},
                               {"currency", currency},
                               {"amount", Engine::NumberText::FromFloat(amount)},
                               {"itemType", itemType},
                               {"itemId", itemId}});
}

void DesktopGameAnalyticsSdk::NewAdEvent(AdAction action, AdType type, const std::string& sdkName,
                                         const std::string& placement) {
    _events.Write("ad", {{"action", Enum(action)}, {"type", Enum(type)}, {"sdk", sdkName}, {"placement", placement}});
}

void DesktopGameAnalyticsSdk::NewAdEventWithDuration(AdAction action, AdType type, const std::string& sdkName,
                                                     const std::string& placement, int64_t duration) {
    // The duration is the caller's number, written unchanged; no timer is looked up here.
    _events.Write("ad", {{"action", Enum(action)},
                         {"type", Enum(type)},
                         {"sdk", sdkName},
                         {"placement", placement},
                         {"duration", Number(duration)}});
}

void DesktopGameAnalyticsSdk::NewAdEventWithError(AdAction action, AdType type, const std::string& sdkName,
                                                  const std::string& placement, AdError error) {
    _events.Write("ad", {{"action", Enum(action)},
                         {"type", Enum(type)},
                         {"sdk", sdkName},
                         {"placement", placement},
                         {"error", Enum(error)}});
}

void DesktopGameAnalyticsSdk::NewErrorEvent(ErrorSeverity severity, const std::string& message) {
    _events.Write("error", {{"severity", Enum(severity)}, {"message", message}});
}

// Starting a key that already has a timer begins again from zero, whether the old one was running
// or paused, and its time is lost.
void DesktopGameAnalyticsSdk::StartTimer(const std::string& key) { _timers.insert_or_assign(key, Timer{0.0, NowSeconds(), false}); }

// Adds the time banked by earlier pauses to the stretch still running. Started at 10.0, paused at
// 14.2, resumed at 20.0 and stopped at 21.5, a timer gives 4.2 + 1.5 = 5.7, which is returned as
// 6.
int64_t DesktopGameAnalyticsSdk::StopTimer(const std::string& key) {
    const auto found = _timers.find(key);
    // An unknown key gives 0, the same answer as a timer that ran for less than half a second. A
    // second stop of one key ends here too.
    if (found == _timers.end()) return 0;
    const Timer& timer = found->second;
    // While paused, the start time is out of date and must not be counted; everything is already
    // in runSeconds.
    const double seconds = timer.runSeconds + (timer.paused ? 0.0 : NowSeconds() - timer.since);
    // Erased only after the sum, because timer is a reference into the map.
    _timers.erase(found);
    return static_cast<int64_t>(std::llround(seconds));
}

void DesktopGameAnalyticsSdk::PauseTimer(const std::string& key) {
    const auto found = _timers.find(key);
    // Pausing twice must do nothing: banking again from the old start time would count the first
    // stretch twice and add the pause itself.
    if (found == _timers.end() || found->second.paused) return;
    found->second.runSeconds += NowSeconds() - found->second.since;
    found->second.paused = true;
}

void DesktopGameAnalyticsSdk::ResumeTimer(const std::string& key) {
    const auto found = _timers.find(key);
    // A running timer is left alone, since moving its start time to now would drop the stretch not
    // yet banked. Resuming at 15 a timer that has run since 10 would lose 5 seconds.
    if (found == _timers.end() || !found->second.paused) return;
    found->second.since = NowSeconds();
    found->second.paused = false;
}

}  // namespace Tintora::Core::Platform
