/*
 * Filters events into a queue and delivers them from one endless routine. RegisterEvent only
 * appends; InitComplete starts the routine, which empties the queue from the front and then sleeps
 * until something is added. Exceptions are caught around a single event on both sides, so a
 * failure costs that event and not the ones after it.
 */
#include "analytics/platform/AnalyticsServicePlatform.h"

#include <exception>
#include <utility>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Tintora::Analytics {

namespace {

// Without the empty check, an empty entry would match every key. A key shorter than the prefix
// simply compares unequal.
bool BeginsWith(std::string_view key, std::string_view prefix) {
    return !prefix.empty() && key.substr(0, prefix.size()) == prefix;
}

// Removes the keys a caller left without a value, each with a warning.
void DropNullValues(AnalyticsParameters& parameters) {
    for (auto entry = parameters.begin(); entry != parameters.end();) {
        if (!std::holds_alternative<AnalyticsNull>(entry->second)) {
            ++entry;
            continue;
        }
        Engine::Log::Warning("AnalyticsServicePlatform : key " + entry->first + " has null value! Key was removed.");
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
        entry = parameters.erase(entry);
    }
}

}  // namespace

// A match in either list decides at once. With a custom entry "shop", the key "shop_open" is
// dropped in NotTrackThisEvents mode and kept in TrackOnlyThisEvents mode. With both lists empty,
// the first mode passes every key and the second none.
bool AnalyticsServicePlatform::PassesMask(std::string_view eventKey) const {
    const bool onlyListed = EventsMaskMode == EventsMaskType::TrackOnlyThisEvents;
    for (const AnalyticsEvents member : EventsMask) {
        if (BeginsWith(eventKey, EnumToString(member))) return onlyListed;
    }
    for (const std::string& prefix : EventsMaskCustom) {
        if (BeginsWith(eventKey, prefix)) return onlyListed;
    }
    return !onlyListed;
}

void AnalyticsServicePlatform::RegisterEvent(const std::string& eventKey, AnalyticsParameters parameters) {
    try {
        if (!PassesMask(eventKey)) return;
        DropNullValues(parameters);
        _queue.emplace_back(eventKey, std::move(parameters));
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("AnalyticsServicePlatform RegisterEvent Exception: ") + exception.what());
    }
}

void AnalyticsServicePlatform::InitComplete() {
    _isDebug = Engine::Log::IsDebugBuild();
    _isInited = true;
    // Each call starts another endless routine, so an adapter should get here once; IsInited is
    // the flag to test before that.
    StartRoutine(DrainQueue());
    Engine::Log::Info("AnalyticsServicePlatform.InitComplete " + GameObject().Name(), &GameObject());
}

Engine::Routine AnalyticsServicePlatform::DrainQueue() {
    const auto hasEvents = [this] { return !_queue.empty(); };
    while (true) {
        while (!_queue.empty()) {
            // The event leaves the queue before it is sent, so TrackEvent may register further
            // events, and an event that throws is not tried again.
            const AnalyticsEvent event = std::move(_queue.front());
            _queue.pop_front();
            TrackOne(event);
        }
        co_await Engine::WaitUntil(hasEvents);
    }
}

void AnalyticsServicePlatform::TrackOne(const AnalyticsEvent& event) {
    if (_isDebug || Engine::Log::IsEditorRun()) {
        Engine::Log::Info("AnalyticsServicePlatform try track event  " + event.EventKey);
    }
    try {
        TrackEvent(event);
    } catch (const std::exception& exception) {
        Engine::Log::Error("AnalyticsServicePlatform " + GameObject().Name() + " track event " + event.EventKey +
                           " Exception " + exception.what());
    }
}

}  // namespace Tintora::Analytics
