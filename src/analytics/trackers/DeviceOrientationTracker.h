#pragma once
// DeviceOrientationTracker: reports the device's orientation ("horizontal" when the screen is
// wider than high, else "vertical") twice in the player's life: at the first launch
// ("tn_firstload_orient_" + the orientation) and when the play screen is first shown with at
// least _minCompletedLevels finished pictures ("tn_firstpattern_orient_" + the orientation).
// Each is remembered on the device and never reported again.

#include <optional>
#include <string>

#include "core/constants/Constants.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "ui/screens/IScreenService.h"

namespace Tintora::Analytics {

class DeviceOrientationTracker final : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(DeviceOrientationTracker, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_screenService),
                            TINTORA_INJECT_PRIVATE(_currencyManager))
public:
    // Spelled as the game has always stored them.
    static constexpr const char* FirstLoadKey = "firtsLoadDeviceOrientationSend";
    static constexpr const char* FirstPatternKey = "firtsPatternLoadDeviceOrientationSend";
    static constexpr const char* Horizontal = "horizontal";
    static constexpr const char* Vertical = "vertical";

    int _minCompletedLevels = 0;
    SCREEN _playScreen = SCREEN::Coloring;

    void Start() override;
    void OnDestroy() override;

private:
    std::string Orientation() const;
    void ReportFirstLoad();
    void FollowShownScreens();
    void OnScreenShowed(std::optional<SCREEN> screen);
    int CompletedPictures() const;
    void StopFollowingScreens();

    Engine::Ref<UI::IScreenService> _screenService;
    Engine::Ref<Economy::ICurrencyManager> _currencyManager;
    Engine::SubscriptionId _screenShowed = 0;
};

}  // namespace Tintora::Analytics
