/*
 * Writes the forget-me request as JSON text and reads the user id back out of such a text.
 * Building reports text that can't be encoded through the result's error, and reading answers bad
 * input with an empty string, so neither lets a JSON exception out.
 */
#include "analytics/events/ForgetMeDocument.h"

#include <nlohmann/json.hpp>

#include "engine/Guid.h"

namespace Tintora::TintoraDL {
namespace {

constexpr const char* ForgetMeEventName = "tdlForgetMe";

// ordered_json keeps insertion order, so the order of these statements is the order in the text.
nlohmann::ordered_json ParamsOf(const ForgetMeFields& fields) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    params["platform"] = fields.platform;
    params["sdkVersion"] = fields.sdkVersion;
    if (!fields.advertisingId.empty()) params["tdlAdvertisingId"] = fields.advertisingId;
    return params;
}

}  // namespace

ForgetMeDocumentResult BuildForgetMeDocument(const ForgetMeFields& fields) {
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    document["eventName"] = ForgetMeEventName;
    document["eventTimestamp"] = fields.eventTimestamp ? nlohmann::ordered_json(*fields.eventTimestamp) : nullptr;
    // New on each call: the same fields built twice give two different documents.
    document["eventUUID"] = Engine::Guid::NewGuid().ToString();
    document["sessionID"] = fields.sessionID;
    document["userID"] = fields.userID;
    document["eventParams"] = ParamsOf(fields);
    try {
        return {document.dump(), {}};
    } catch (const nlohmann::json::exception& error) {
        // Text that is not UTF-8 cannot be written.
        return {std::nullopt, error.what()};
    }
}

std::string UserIdOf(std::string_view document) {
    // With exceptions turned off, a text that doesn't parse gives a discarded value, which is not
    // an object and so ends at the next check.
    const nlohmann::json parsed = nlohmann::json::parse(document, nullptr, false);
    if (!parsed.is_object()) return {};
    const auto userId = parsed.find("userID");
    return userId != parsed.end() && userId->is_string() ? userId->get<std::string>() : std::string();
}

}  // namespace Tintora::TintoraDL
