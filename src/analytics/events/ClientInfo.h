#pragma once
// The device texts every event carries, each made once per run from the device's facts (see
// DeviceFacts) and then kept: a change of time zone or language during the run is not seen.
// The facts come from the source the run was given (SetDeviceSource); without one, from a
// screen of no size with the default device profile.

#include <functional>
#include <optional>
#include <string>

#include "analytics/events/DeviceFacts.h"

namespace Tintora::TintoraDL {

class ClientInfo final {
public:
    static constexpr size_t MaxTextLength = 72;
    // Largest screen diagonal, in inches, of a handheld still counted as a phone.
    static constexpr double PhoneMaxDiagonalInches = 6.0;

    using DeviceSource = std::function<DeviceFacts()>;
    // Forgets the texts made so far, so the next use reads the new source.
    static void SetDeviceSource(DeviceSource source);

    static const std::string& Platform();
    static const std::string& DeviceName();
    static const std::string& DeviceModel();
    static const std::string& DeviceType();
    static const std::string& OperatingSystem();
    static const std::string& OperatingSystemVersion();
    static const std::string& Manufacturer();
    // Whole hours of the local offset from UTC at the first use: "+02", "+00", "-05".
    static const std::string& TimezoneOffset();
    // Never known.
    static const std::optional<std::string>& CountryCode();
    static const std::string& LanguageCode();
    static const std::string& Locale();

    // The rules, for any facts.
    static std::string PlatformOf(const DeviceFacts& facts);
    static std::string DeviceNameOf(const DeviceFacts& facts);
    static std::string DeviceTypeOf(const DeviceFacts& facts);
    static std::string OperatingSystemOf(const DeviceFacts& facts);
    static std::string OperatingSystemVersionOf(const DeviceFacts& facts);
    static std::string LanguageCodeOf(const DeviceFacts& facts);
    static std::string TimezoneOffsetText(int64_t offsetTicks);
};

}  // namespace Tintora::TintoraDL
