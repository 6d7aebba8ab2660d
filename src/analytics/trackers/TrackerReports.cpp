/*
 * Passes the trackers' events to the analytics manager and their once-only facts to the
 * preferences. Both RememberOnDevice overloads set the value and then call WritePreferences, so
 * each remembered fact costs one save of the store.
 */
#include "analytics/trackers/TrackerReports.h"

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"

namespace Tintora::Analytics {
namespace {

void WritePreferences(std::string_view key, const Engine::ILogContext* context) {
    // A failed save is only logged; the callers get no result.
    if (const Engine::FileResult written = Engine::Preferences::Save(); !written.ok) {
        Engine::Log::Error("TrackerReports: the preference " + std::string(key) + " could not be written: " + written.error,
                           context);
    }
}

}  // namespace

IAnalyticsManager* FindAnalyticsManager() { return Core::ServiceLocator::Get<IAnalyticsManager>(true); }

void ReportCustomEvent(const std::string& eventKey, int amount, const AnalyticsParameters& parameters) {
    // Looked up again on each call, so an event that finds no manager is dropped, yet a later one
    // can still get through.
    if (IAnalyticsManager* analytics = FindAnalyticsManager()) analytics->CustomEvent(eventKey, amount, parameters);
}

void RememberOnDevice(std::string_view key, int value, const Engine::ILogContext* context) {
    Engine::Preferences::SetInt(key, value);
    WritePreferences(key, context);
}

void RememberOnDevice(std::string_view key, std::string_view value, const Engine::ILogContext* context) {
    Engine::Preferences::SetString(key, value);
    WritePreferences(key, context);
}

}  // namespace Tintora::Analytics
