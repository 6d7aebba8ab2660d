/*
 * Builds the event in two stages: ReadPayload parses the text and adds what it finds, then
 * FromPayload adds the state. The converters throw on a value of the wrong form, and FromPayload
 * catches that, so a malformed payload still yields an event.
 */
#include "analytics/events/PushNotificationEvent.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "analytics/events/Logger.h"

namespace Tintora::TintoraDL {
namespace {

using Json = nlohmann::json;

// A whole decimal integer, as text or as a JSON number without a fraction.
int64_t Int64Of(const Json& value, std::string_view key) {
    // A number written as 12.0 is parsed as floating point, so it is not taken here and ends in
    // the exception below.
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        int64_t parsed = 0;
        const char* end = text.data() + text.size();
        const auto [at, error] = std::from_chars(text.data(), end, parsed);
        // The whole text must be used: "42" gives 42, "42x" stops before the end, and "", " 42" or
        // a number beyond 64 bits is rejected.
        if (error == std::errc() && at == end && !text.empty()) return parsed;
    }
    throw std::invalid_argument(std::string(key) + " is not a 64-bit integer: " + value.dump());
}

// true / false as JSON or as text in any case, or a number (not zero is true).
bool BoolOf(const Json& value, std::string_view key) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0.0;
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which a plain char can hold.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (text == "true") return true;
        if (text == "false") return false;
    }
    throw std::invalid_argument(std::string(key) + " is not a boolean: " + value.dump());
}

// Other types are kept as their JSON text: the number 7 becomes "7".
std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

void ReadPayload(const std::string& payloadText, GameEventTDL& event) {
    const Json payload = Json::parse(payloadText);
    if (!payload.is_object()) throw std::invalid_argument("the payload is no JSON object");
    // Reading a missing key through operator[] of a const object is not allowed, so each read
    // below is guarded by this check.
    const auto has = [&](const char* key) { return payload.contains(key); };
    // The order of these reads decides what survives an error: a bad "_dlCampaign" keeps the id
    // and name already added but loses cohort, sender and launch flag.
    if (has("_dlId")) event.AddParam("notificationId", Int64Of(payload["_dlId"], "_dlId"));
    if (has("_dlName")) event.AddParam("notificationName", TextOf(payload["_dlName"]));
    if (has("_dlCampaign")) event.AddParam("campaignId", Int64Of(payload["_dlCampaign"], "_dlCampaign"));
    if (has("_dlCohort")) event.AddParam("cohortId", Int64Of(payload["_dlCohort"], "_dlCohort"));
    if ((has("_dlCampaign") || has("_dlCohort")) && has("_dlCommunicationSender")) {
        event.AddParam("communicationSender", TextOf(payload["_dlCommunicationSender"]));
    }
    if (has("_dlLaunch")) event.AddParam("notificationLaunch", BoolOf(payload["_dlLaunch"], "_dlLaunch"));
}

}  // namespace

GameEventTDL PushNotificationEvent::FromPayload(const std::string& payloadText) {
    GameEventTDL event(EventName);
    try {
        ReadPayload(payloadText, event);
    } catch (const std::exception& error) {
        Logger::LogError(std::string(ParseErrorPrefix) + error.what());
    }
    // Stands after the try block so that it is added whether or not the reading succeeded.
    event.AddParam("communicationState", std::string(OpenState));
    return event;
}

}  // namespace Tintora::TintoraDL
