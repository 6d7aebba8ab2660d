#pragma once
// Facts about the physical screen (Loop::Current()->Render().GetScreen()) and the rotation
// policy. One instance lives under the loader: from its start it watches the screen size
// (every 0.05 s of game time, so not while game time stands still) and raises the size-changed
// event at the end of the frame that noticed a change; it also forbids the orientations
// blocked for this kind of device.
//
// With auto-rotation switched off (AllowScreenAutoRotation false) the screen keeps its
// orientation, unless that orientation is blocked for the device: then it may still turn to
// the permitted one. Switching it on again restores the permissions of the start.
//
// Tablet rule: in an editor run, EditorAlwaysTablet or a long side below 1.4 times the short
// side; on Android a diagonal above 6.5 inches with an aspect ratio (whole part) below 2; on iOS
// an iPad model; elsewhere a diagonal above 7 inches. A screen that reports no dpi has no known
// diagonal (0) and is not a tablet by size.

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Routine.h"

namespace Engine {
class Screen;
}

namespace Tintora::Core {

class ScreenUtility : public Engine::Component {
public:
    using Handler = Engine::EventSource<>::Handler;

    static constexpr float TABLET_DIAGONAL = 7.0f;
    static constexpr float TABLET_DIAGONAL_ANDROID = 6.5f;
    static constexpr int AndroidTabletAspectLimit = 2;
    static constexpr double EditorTabletAspectLimit = 1.4;
    static constexpr double SizeWatchSeconds = 0.05;

    void Start() override;
    void OnDestroy() override;

    // The running instance; null when none.
    static ScreenUtility* Instance();
    // Without an instance logs an error and answers 0.
    static Engine::SubscriptionId SubscribeToScreenChangeEvent(Handler handler);
    static void UnsubscribeToScreenChangeEvent(Engine::SubscriptionId id);

    // Without an instance both log "ScreenUtility Instance not installed" (the read answers false).
    static bool AllowScreenAutoRotation();
    static void SetAllowScreenAutoRotation(bool allow);

    static bool IsTablet();
    // Wider than high.
    static bool IsHorizontal();
    static float DeviceDiagonalSizeInInches();
    // The long side divided by the short side as whole numbers (1080 x 2400 gives 2); 0 when
    // the short side is 0.
    static float DeviceAspectRatio();
    // The model begins with "iPad" and not with "iPhone".
    static bool IsDeviceIPad();


    bool BlockPortraitRotatePhone = false;
    bool BlockLandscapeRotatePhone = false;
    bool BlockPortraitRotateTablet = false;
    bool BlockLandscapeRotateTablet = false;
    bool EditorAlwaysTablet = false;
    // The size watch goes on while set.
    bool running = true;

private:
    Engine::Routine WatchScreenSize();
    void ApplyRotationSetup(Engine::Screen& screen) const;
    void LockRotation(Engine::Screen& screen) const;
    bool PortraitBlocked() const;
    bool LandscapeBlocked() const;

    Engine::EventSource<> _screenSizeChangedEvent;
    int _resolutionWidth = 0;
    int _resolutionHeight = 0;
    bool _screenAutoRotation = true;
    // The screen's rotation permissions right after the setup at start (portrait and upside
    // down together, landscape left and right together, as the engine's screen keeps them).
    bool _autorotateToPortrait = false;
    bool _autorotateToLandscape = false;
};

}  // namespace Tintora::Core
