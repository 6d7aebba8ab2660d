#pragma once
// What the game's desktop analytics SDKs wrote of a run: the lines of Analytics/<sdk>.jsonl in its
// data folder, each an event name with its parameters as text.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace AppTests {

struct SentEvent {
    std::string event;
    std::map<std::string, std::string> params;
};

// The attribution SDK sends every custom event under its own key with all its parameters.
inline constexpr const char* EventsOfEveryKey = "AppsFlyer";

inline std::vector<SentEvent> SentAnalyticsEvents(const std::filesystem::path& dataDir, const char* sdk = EventsOfEveryKey) {
    std::vector<SentEvent> events;
    std::ifstream file(dataDir / "Analytics" / (std::string(sdk) + ".jsonl"));
    for (std::string line; std::getline(file, line);) {
        const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        if (!record.is_object() || !record.contains("event")) continue;
        SentEvent event{record["event"].get<std::string>(), {}};
        for (const auto& [key, value] : record["params"].items()) {
            event.params[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        events.push_back(std::move(event));
    }
    return events;
}

// Whether an event of that name was sent with those parameters (among others).
inline bool WasSent(const std::vector<SentEvent>& events, const std::string& name,
                    const std::map<std::string, std::string>& params = {}) {
    for (const SentEvent& event : events) {
        if (event.event != name) continue;
        bool all = true;
        for (const auto& [key, value] : params) {
            const auto found = event.params.find(key);
            all = all && found != event.params.end() && found->second == value;
        }
        if (all) return true;
    }
    return false;
}

}  // namespace AppTests
