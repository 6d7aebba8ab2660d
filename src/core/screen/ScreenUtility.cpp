/*
 * Decides which screen rotations are allowed, classifies the device as tablet or not and reports
 * changes of screen size. Start registers the component in the run context, narrows the screen's
 * rotation settings by the block flags and remembers the outcome, which SetAllowScreenAutoRotation
 * later restores or replaces with a lock. A routine polls the size and raises the event. The
 * static methods work on the registered instance and the current loop's screen, and fall back to
 * false, 0 or no action when one they need is absent.
 */
#include "core/screen/ScreenUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/RunContext.h"
#include "engine/render/RenderService.h"

namespace Tintora::Core {
namespace {

constexpr std::string_view IosPlatform = "iOS";
constexpr std::string_view NotInstalled = "ScreenUtility Instance not installed";

struct ScreenUtilityState {
    Engine::Ref<ScreenUtility> instance;
};

ScreenUtilityState& UtilityState() { return Engine::RunContext::Current().State<ScreenUtilityState>(); }

Engine::Screen* CurrentScreen() {
    Engine::Loop* loop = Engine::Loop::Current();
    return loop ? &loop->Render().GetScreen() : nullptr;
}

}  // namespace

ScreenUtility* ScreenUtility::Instance() { return UtilityState().instance.Get(); }

void ScreenUtility::Start() {
    // Registered before ApplyRotationSetup, which asks IsTablet, and that looks up the instance
    // for EditorAlwaysTablet in an editor run.
    UtilityState().instance = this;
    StartRoutine(WatchScreenSize());
    Engine::Screen* screen = CurrentScreen();
    if (!screen) return;
    ApplyRotationSetup(*screen);
    // Read after ApplyRotationSetup, so the remembered pair already leaves out blocked directions
    // and allowing rotation again does not bring them back.
    _autorotateToPortrait = screen->AutorotateToPortrait();
    _autorotateToLandscape = screen->AutorotateToLandscape();
}

void ScreenUtility::OnDestroy() {
    if (Instance() == this) UtilityState().instance = nullptr;
}

Engine::Routine ScreenUtility::WatchScreenSize() {
    const Engine::Screen* screen = CurrentScreen();
    if (!screen) co_return;
    _resolutionWidth = screen->Width();
    _resolutionHeight = screen->Height();
    while (running) {
        co_await Engine::WaitForGameSeconds{SizeWatchSeconds};
        if (screen->Width() == _resolutionWidth && screen->Height() == _resolutionHeight) continue;
        // Stored before the wait, so a further change during it differs from these values and is
        // caught by the next look.
        _resolutionWidth = screen->Width();
        _resolutionHeight = screen->Height();
        co_await Engine::WaitForEndOfFrame{};
        _screenSizeChangedEvent.Raise();
    }
}

Engine::SubscriptionId ScreenUtility::SubscribeToScreenChangeEvent(Handler handler) {
    ScreenUtility* instance = Instance();
    if (!instance) {
        Engine::Log::Error(
            "ScreenUtility : Can't subscribe to screenSizeChangedEvent because no instance of ScreenUtility in Loader");
        // 0 stands for no subscription; ScreenChangeSubscription relies on it.
        return 0;
    }
    return instance->_screenSizeChangedEvent.Subscribe(std::move(handler));
}

void ScreenUtility::UnsubscribeToScreenChangeEvent(Engine::SubscriptionId id) {
    if (ScreenUtility* instance = Instance()) instance->_screenSizeChangedEvent.Unsubscribe(id);
}

bool ScreenUtility::PortraitBlocked() const { return IsTablet() ? BlockPortraitRotateTablet : BlockPortraitRotatePhone; }

bool ScreenUtility::LandscapeBlocked() const {
    return IsTablet() ? BlockLandscapeRotateTablet : BlockLandscapeRotatePhone;
}

// Only narrows: a direction the screen has switched off stays off. With both on and landscape
// blocked, the screen gets true, false.
void ScreenUtility::ApplyRotationSetup(Engine::Screen& screen) const {
    const bool portrait = screen.AutorotateToPortrait() && !PortraitBlocked();
    const bool landscape = screen.AutorotateToLandscape() && !LandscapeBlocked();
    screen.SetAutorotate(portrait, landscape);
}

// Switches off both directions, unless the present one is blocked: at 1920 x 1080 with landscape
// blocked only portrait is enabled, so the screen can leave landscape. A square screen counts as
// not horizontal.
void ScreenUtility::LockRotation(Engine::Screen& screen) const {
    if (IsHorizontal() && LandscapeBlocked()) {
        screen.SetAutorotate(true, false);
    } else if (!IsHorizontal() && PortraitBlocked()) {
        screen.SetAutorotate(false, true);
    } else {
        screen.SetAutorotate(false, false);
    }
}

bool ScreenUtility::AllowScreenAutoRotation() {
    const ScreenUtility* instance = Instance();
    if (!instance) {
        Engine::Log::Info(std::string(NotInstalled));
        return false;
    }
    return instance->_screenAutoRotation;
}

void ScreenUtility::SetAllowScreenAutoRotation(bool allow) {
    ScreenUtility* instance = Instance();
    if (!instance) {
        Engine::Log::Info(std::string(NotInstalled));
        return;
    }
    // An unchanged value leaves the screen untouched, so repeated calls, such as one at each
    // regained focus, do not set its rotation again.
    if (allow == instance->_screenAutoRotation) return;
    instance->_screenAutoRotation = allow;
    Engine::Screen* screen = CurrentScreen();
    if (!screen) return;
    if (allow) {
        screen->SetAutorotate(instance->_autorotateToPortrait, instance->_autorotateToLandscape);
    } else {
        instance->LockRotation(*screen);
    }
}

bool ScreenUtility::IsTablet() {
    const Engine::Screen* screen = CurrentScreen();
    if (!screen) return false;
    if (Engine::Log::IsEditorRun()) {
        const ScreenUtility* instance = Instance();
        if (instance && instance->EditorAlwaysTablet) return true;
        const double longSide = std::max(screen->Width(), screen->Height());
        const double shortSide = std::min(screen->Width(), screen->Height());
        // The squarer the screen, the more it counts as a tablet: 2048 x 1536 gives 1.33, 1920 x
        // 1080 gives 1.78. The test of shortSide keeps a zero size out of the division.
        return shortSide > 0 && longSide / shortSide < EditorTabletAspectLimit;
    }
    if (screen->Profile().IsAndroid()) {
        return DeviceDiagonalSizeInInches() > TABLET_DIAGONAL_ANDROID && DeviceAspectRatio() < AndroidTabletAspectLimit;
    }
    if (screen->Profile().platform == IosPlatform) return IsDeviceIPad();
    return DeviceDiagonalSizeInInches() > TABLET_DIAGONAL;
}

bool ScreenUtility::IsHorizontal() {
    const Engine::Screen* screen = CurrentScreen();
    return screen && screen->Width() > screen->Height();
}

float ScreenUtility::DeviceDiagonalSizeInInches() {
    const Engine::Screen* screen = CurrentScreen();
    if (!screen || !(screen->Dpi() > 0.0f)) return 0.0f;  // no dpi: no known size
    // Pixels divided by dots per inch give inches, and the diagonal follows by Pythagoras: 1200 x
    // 1600 at 200 dpi is 6 by 8, so 10 inches.
    const double width = screen->Width() / double(screen->Dpi());
    const double height = screen->Height() / double(screen->Dpi());
    return float(std::sqrt(width * width + height * height));
}

float ScreenUtility::DeviceAspectRatio() {
    const Engine::Screen* screen = CurrentScreen();
    if (!screen) return 0.0f;
    const int longSide = std::max(screen->Width(), screen->Height());
    const int shortSide = std::min(screen->Width(), screen->Height());
    return shortSide <= 0 ? 0.0f : float(longSide / shortSide);
}

bool ScreenUtility::IsDeviceIPad() {
    const Engine::Screen* screen = CurrentScreen();
    if (!screen) return false;
    const std::string& model = screen->Profile().model;
    return model.starts_with("iPad") && !model.starts_with("iPhone");
}

}  // namespace Tintora::Core
