#pragma once
// Preference keys of the library's privacy modes (integers, 1 when set).

#include <string_view>

#include "engine/io/Preferences.h"

namespace Tintora::TintoraDL {

struct PrivacyKeys {
    static constexpr std::string_view ForgetMe = "TDLSDK_FORGET_ME";
    static constexpr std::string_view Forgotten = "TDLSK_FORGOTTEN";
    static constexpr std::string_view StopTrackingMe = "TDLSKD_STOP_TRACKING_ME";
    static constexpr std::string_view AdvertisingId = "TDLSDK_ADVERTISING_ID";
    static constexpr int Set = 1;

    static bool IsSet(std::string_view key) { return Engine::Preferences::GetInt(key, 0) == Set; }
};

}  // namespace Tintora::TintoraDL
