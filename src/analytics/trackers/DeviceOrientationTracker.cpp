/*
 * Reports the orientation at the first launch straight from Start, and the later one through a
 * subscription to the screen service's shown-screen event. A preference key's presence, not its
 * value or a member, decides whether a report is still due. The subscription id in _screenShowed
 * links FollowShownScreens to StopFollowingScreens, which ends it after the report or on
 * destruction.
 */
#include "analytics/trackers/DeviceOrientationTracker.h"

#include "analytics/trackers/TrackerReports.h"
#include "content/ContentAppConstants.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/io/Preferences.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"

namespace Tintora::Analytics {
namespace {

using ContentEvents = ContentApp::ContentAppConstants::AnalyticsEvents;

}  // namespace

void DeviceOrientationTracker::Start() {
    // Must come first: FollowShownScreens reads _screenService.
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    if (!Engine::Preferences::HasKey(FirstLoadKey)) ReportFirstLoad();
    if (!Engine::Preferences::HasKey(FirstPatternKey)) FollowShownScreens();
}

void DeviceOrientationTracker::OnDestroy() { StopFollowingScreens(); }

std::string DeviceOrientationTracker::Orientation() const {
    const Engine::Screen& screen = OwnerLoop().Render().GetScreen();
    // The comparison is strict, so a square screen, say 1000x1000, counts as vertical.
    return screen.Height() < screen.Width() ? Horizontal : Vertical;
}

void DeviceOrientationTracker::ReportFirstLoad() {
    const std::string orientation = Orientation();
    // Stored before it is reported, so a game killed between the two steps loses the report
    // instead of sending it again at the next launch.
    RememberOnDevice(FirstLoadKey, orientation, this);
    ReportCustomEvent(EnumToString(ContentEvents::tn_firstload_orient_) + orientation, 0);
}

void DeviceOrientationTracker::FollowShownScreens() {
    UI::IScreenService* screens = _screenService.Get();
    if (!screens) {
        Engine::Log::Warning("DeviceOrientationTracker: no screen service, the first picture's orientation is not reported",
                             this);
        return;
    }
    _screenShowed = screens->ScreenShowedEvent().Subscribe([this](std::optional<SCREEN> screen) { OnScreenShowed(screen); });
}

void DeviceOrientationTracker::OnScreenShowed(std::optional<SCREEN> screen) {
    // An empty screen never equals _playScreen, so it is ignored.
    if (screen != _playScreen || Engine::Preferences::HasKey(FirstPatternKey)) return;
    // Returning here keeps the subscription, so a later showing of the play screen tries again.
    if (CompletedPictures() < _minCompletedLevels) return;
    const std::string orientation = Orientation();
    RememberOnDevice(FirstPatternKey, orientation, this);
    ReportCustomEvent(EnumToString(ContentEvents::tn_firstpattern_orient_) + orientation, 0);
    StopFollowingScreens();
}

int DeviceOrientationTracker::CompletedPictures() const {
    const Economy::ICurrencyManager* currencies = _currencyManager.Get();
    return currencies ? currencies->GetCurrency(CURRENCY::ContentCompleted) : Economy::ICurrencyManager::UnknownBalance;
}

// May run twice, after the report and from OnDestroy; id 0 means no subscription, so the second
// call unsubscribes nothing.
void DeviceOrientationTracker::StopFollowingScreens() {
    if (UI::IScreenService* screens = _screenService.Get(); screens && _screenShowed != 0) {
        screens->ScreenShowedEvent().Unsubscribe(_screenShowed);
    }
    _screenShowed = 0;
}

}  // namespace Tintora::Analytics
