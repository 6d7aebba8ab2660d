#pragma once
// The forget-me document sent to the collect endpoint: who is to be forgotten, from which
// session, on which platform, as one compact JSON object.

#include <optional>
#include <string>
#include <string_view>

namespace Tintora::TintoraDL {

struct ForgetMeFields {
    // The event time text; written as null when there is none.
    std::optional<std::string> eventTimestamp;
    std::string sessionID;
    std::string userID;
    std::string platform;
    std::string sdkVersion;
    // Left out when empty.
    std::string advertisingId;
};

struct ForgetMeDocumentResult {
    // Set when the document could be written.
    std::optional<std::string> document;
    // Why it could not.
    std::string error;
};

// "eventName", "eventTimestamp", "eventUUID" (a new GUID), "sessionID", "userID" and
// "eventParams" in this order.
ForgetMeDocumentResult BuildForgetMeDocument(const ForgetMeFields& fields);

// The "userID" of a forget-me document; empty when it has none or does not parse.
std::string UserIdOf(std::string_view document);

}  // namespace Tintora::TintoraDL
