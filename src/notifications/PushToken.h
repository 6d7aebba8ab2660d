#pragma once
// What every push platform does with a new registration token: one line that a token arrived
// (never the token itself), and the token to the attribution SDK for its uninstall tracking.

#include <string>

namespace Tintora::Notifications {

inline constexpr const char* TokenReceivedLine = "Received Registration Token: ";
inline constexpr const char* MessageReceivedPrefix = "Received a new message from: ";

void HandOnPushToken(const std::string& token);

}  // namespace Tintora::Notifications
