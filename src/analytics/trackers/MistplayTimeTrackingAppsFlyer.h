#pragma once
// MistplayTimeTrackingAppsFlyer: play time for the partner that brought the player. Once the
// attribution deep link says the install came from the partner ("mistplay_install", in any
// case), every SendEvent sends "Playtime" through the attribution SDK with the number of the
// report ("ID", from 0) and the run's analytics session ("Session"). Its state is the run's and
// is not saved: a new run starts untracked and counts from 0 again.

#include <optional>
#include <string>

namespace Tintora::Analytics {

class MistplayTimeTrackingAppsFlyer final {
public:
    MistplayTimeTrackingAppsFlyer() = delete;

    static constexpr const char* PartnerInstallValue = "mistplay_install";
    static constexpr const char* PlaytimeEvent = "Playtime";
    static constexpr const char* IdKey = "ID";
    static constexpr const char* SessionKey = "Session";

    // A deep-link value of the attribution SDK: the partner's install value starts the reports
    // for the rest of the run; an absent or other value changes nothing.
    static void OnDeepLinkValueReceived(const std::optional<std::string>& value);
    // One play-time report, when the partner's install was seen.
    static void SendEvent();

    static bool ShouldTrack();
    static int EventCount();
};

}  // namespace Tintora::Analytics
