#pragma once
// Where the desktop ad SDK shows its ads: a full-screen ad the player watches and closes, and a
// banner strip. The game draws them; the SDK only asks and hears how a full-screen ad ended.
// Main thread only.

#include <functional>
#include <string>

namespace Tintora::Core::Platform {

enum class HouseAdFormat { Rewarded, Interstitial, AppOpen };

// How a full-screen ad ended: watched to its end and closed, or left early (the back key).
enum class HouseAdEnd { Watched, Left };

class IHouseAdStage {
public:
    using EndCallback = std::function<void(HouseAdEnd)>;

    virtual ~IHouseAdStage() = default;
    // Shows the ad of the placement over everything; onEnd runs once when it is closed.
    virtual void PlayFullScreen(HouseAdFormat format, const std::string& placement, EndCallback onEnd) = 0;
    // Shows the strip at the top or bottom of the screen, its height in density-independent points.
    virtual void ShowBanner(bool atTop, float heightPoints) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Tintora::Core::Platform
