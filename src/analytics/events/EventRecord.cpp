/*
 * Builds the JSON object of one event and hands its text to the event store. Compose gathers the
 * caller's fields, device facts from ClientInfo and session times from the preferences, and the
 * order of its statements sets the member order in the text. ParamsOf, FormatTimestamp and
 * OffsetHours convert single inputs. Store serialises the finished object before it touches the
 * store, so an event that can't be written leaves nothing behind there.
 */
#include "analytics/events/EventRecord.h"

#include <charconv>
#include <variant>

#include "analytics/events/ClientInfo.h"
#include "analytics/events/EventJson.h"
#include "analytics/events/Logger.h"
#include "analytics/events/Settings.h"
#include "engine/Guid.h"
#include "engine/io/Preferences.h"
#include "engine/time/Culture.h"
#include "engine/time/TimeSpan.h"

namespace Tintora::TintoraDL {
namespace {

// A text that ".fff" rounding could carry to a whole second is kept in its second.
constexpr std::string_view RoundedUpMilliseconds = ".1000";
constexpr std::string_view LastMilliseconds = ".999";
constexpr double TicksPerMillisecondF = static_cast<double>(Engine::TicksPerMillisecond);

// Leaves the member out, rather than writing "", when the value is empty. userID and sessionID
// don't go through here and are present even when empty.
void AddWhenSet(EventValue& event, const char* member, std::string_view value) {
    if (!value.empty()) event[member] = value;
}

// Gives nothing both for a missing key and for a saved text that doesn't parse; only the second is
// logged.
std::optional<Engine::DateTime> SessionTime(std::string_view key) {
    if (!Engine::Preferences::HasKey(key)) return std::nullopt;
    Engine::DateTime time;
    const std::string text = Engine::Preferences::GetString(key);
    if (!Engine::DateTime::TryParseExact(text, Settings::EVENT_TIMESTAMP_FORMAT, Engine::CultureInfo::Invariant(), time)) {
        Logger::LogWarning("Session time " + std::string(key) + " is not a time: '" + text + "'");
        return std::nullopt;
    }
    return time;
}

double MillisecondsSince(std::string_view key, const Engine::DateTime& now) {
    const std::optional<Engine::DateTime> then = SessionTime(key);
    // The tick difference is divided as a double, so fractions of a millisecond survive; without a
    // usable saved time the result is 0.
    return then ? static_cast<double>(now.Ticks() - then->Ticks()) / TicksPerMillisecondF : 0.0;
}

EventValue ValueOf(const Analytics::AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) -> EventValue {
            // The lambda's explicit return type gives all alternatives the one result type
            // std::visit requires; without decay_t the const reference would never match
            // AnalyticsNull.
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, Analytics::AnalyticsNull>) {
                return nullptr;
            } else {
                return held;
            }
        },
        value);
}

void AddDeviceMembers(EventValue& event, const GeneralFields& fields) {
    AddWhenSet(event, "deviceName", ClientInfo::DeviceName());
    AddWhenSet(event, "hardwareVersion", ClientInfo::DeviceModel());
    AddWhenSet(event, "deviceType", ClientInfo::DeviceType());
    AddWhenSet(event, "operatingSystemVersion", ClientInfo::OperatingSystemVersion());
    AddWhenSet(event, "manufacturer", ClientInfo::Manufacturer());
    AddWhenSet(event, "platform", fields.platform);
    AddWhenSet(event, "operatingSystem", ClientInfo::OperatingSystem());
    AddWhenSet(event, "country", ClientInfo::CountryCode().value_or(""));
    AddWhenSet(event, "userLanguage", ClientInfo::LanguageCode());
    AddWhenSet(event, "gameLanguage", fields.gameLanguage);
}

}  // namespace

EventValue EventRecord::Compose(const std::string& name, Params params, const GeneralFields& fields) {
    params.AddParam("platform", fields.platform);
    params.AddParam("sdkVersion", Settings::SDK_VERSION);
    EventValue event = EventValue::object();
    event["eventName"] = name;
    event["eventParams"] = params.AsDictionary();
    event["userID"] = fields.userID;
    event["sessionID"] = fields.sessionID;
    // Each call makes a new id, so composing the same event twice gives two ids, while a stored
    // text that is sent again keeps its own.
    event["eventUUID"] = Engine::Guid::NewGuid().ToString();
    event["eventNumber"] = fields.eventNumber;
    AddWhenSet(event, "deviceID", fields.deviceID);
    AddWhenSet(event, "gameDeviceID", fields.gameDeviceID);
    AddWhenSet(event, "externalID", fields.externalID);
    AddWhenSet(event, "advertisingID", fields.advertisingID);
    AddWhenSet(event, "gameNetwork", fields.gameNetwork);
    AddWhenSet(event, "clientVersion", fields.clientVersion);
    if (fields.eventTimestamp) event["eventTimestamp"] = *fields.eventTimestamp;
    if (const std::optional<int> hours = OffsetHours(ClientInfo::TimezoneOffset())) event["timezoneOffset"] = *hours;
    // One reading of the clock serves both members below, so they differ only by the two saved
    // times.
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    event["timeSinceFirstSession"] = MillisecondsSince(FirstSessionKey, now);
    event["timeSinceLastSession"] = MillisecondsSince(LastSessionKey, now);
    event["sdkVersion"] = Settings::SDK_VERSION;
    AddDeviceMembers(event, fields);
    if (Engine::Preferences::HasKey(FirstSessionKey)) {
        const std::string first = Engine::Preferences::GetString(FirstSessionKey);
        // "2024-03-05 10:20:30.123" gives "2024-03-05"; without a space find returns npos and the
        // whole text is used.
        event["pr_install_date"] = first.substr(0, first.find(' '));
    }
    AddWhenSet(event, "vendor", fields.vendor);
    return event;
}

bool EventRecord::Store(EventStore& store, const std::string& name, const EventValue& event) {
    std::string text;
    if (const Engine::OperationResult written = EventJson::Write(event, text); !written) {
        Logger::LogWarning("Unable to generate JSON for '" + name + "' event. " + written.error);
        return false;
    }
    if (!store.Push(text)) {
        Logger::LogWarning("Event store full, dropping '" + name + "' event.");
        return false;
    }
    return true;
}

Params EventRecord::ParamsOf(const GameEventTDL& gameEvent) {
    Params params;
    for (const auto& [key, value] : gameEvent.Params()) params.AddParam(key, ValueOf(value));
    return params;
}

std::optional<std::string> EventRecord::FormatTimestamp(const std::optional<Engine::DateTime>& time) {
    if (!time) return std::nullopt;
    std::string text = time->ToString(Settings::EVENT_TIMESTAMP_FORMAT, Engine::CultureInfo::Invariant());
    // Normal text has three digits after the point, so only the rounded-up form matches:
    // "10:20:30.1000" becomes "10:20:30.999".
    if (text.ends_with(RoundedUpMilliseconds)) {
        text.replace(text.size() - RoundedUpMilliseconds.size(), RoundedUpMilliseconds.size(), LastMilliseconds);
    }
    return text;
}

std::optional<int> EventRecord::OffsetHours(std::string_view offsetText) {
    // from_chars accepts a leading minus but not a plus.
    if (offsetText.starts_with('+')) offsetText.remove_prefix(1);
    int hours = 0;
    const auto [end, error] = std::from_chars(offsetText.data(), offsetText.data() + offsetText.size(), hours);
    // The number must run to the end of the text; an empty text, leftover characters or a value
    // too large for int gives nothing, and Compose then leaves timezoneOffset out.
    if (offsetText.empty() || error != std::errc() || end != offsetText.data() + offsetText.size()) return std::nullopt;
    return hours;
}

}  // namespace Tintora::TintoraDL
