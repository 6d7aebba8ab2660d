#pragma once
// The splash overlay: SplashScreenService creates it at start-up from the asset at
// "SplashScreen/DefaultSplashScreen" under its own object and shows or hides it through the
// triggers "Show", "ShowInstantly" and "Hide" of the overlay's animator, the contract with its
// animation. The first screen hides it when it first shows; the ads service shows and hides it
// around an ad when the app comes back.
//
// The service is loaded once the overlay exists. An overlay that can't be created is logged and
// leaves the service not loaded (a time limit on the loader's marker behind it lets start-up
// go on); without a view Show, ShowInstantly and Hide do nothing.

#include "core/services/Service.h"
#include "core/services/ServiceType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"

namespace Tintora::Loading {

class ISplashScreenService {
    TINTORA_BINDABLE(Tintora::Loading::ISplashScreenService)
public:
    virtual ~ISplashScreenService() = default;
    virtual void Show() = 0;
    virtual void ShowInstantly() = 0;
    virtual void Hide() = 0;
};

// On the root of the splash overlay.
class SplashScreenView : public Engine::Component {
public:
    enum class ShowingOptions { Normal = 0, Instant = 1 };

    static constexpr const char* ShowTrigger = "Show";
    static constexpr const char* ShowInstantlyTrigger = "ShowInstantly";
    static constexpr const char* HideTrigger = "Hide";

    // The overlay's animator, taken from its own object when first needed; null when none.
    Engine::Animator* GetAnimator();

private:
    Engine::Ref<Engine::Animator> _animator;
};

class SplashScreenService : public Core::Service, public ISplashScreenService {
    TINTORA_LOCATOR_CLASS(Tintora::Loading::SplashScreenService)
    TINTORA_SERVICE_BIND(Tintora::Loading::ISplashScreenService)
public:
    static constexpr const char* SplashScreenAddress = "SplashScreen/DefaultSplashScreen";

    // Show the overlay as soon as it exists.
    bool ShowOnStart = false;

    // Creates the overlay; loaded once it exists.
    void Load() override;
    void Show() override { SetTrigger(SplashScreenView::ShowTrigger); }
    void ShowInstantly() override { SetTrigger(SplashScreenView::ShowInstantlyTrigger); }
    void Hide() override { SetTrigger(SplashScreenView::HideTrigger); }

    SplashScreenView* GetView() const { return _splashScreen.Get(); }

private:
    Engine::Routine CreateSplashScreen();
    void SetTrigger(const char* trigger);

    Engine::Ref<SplashScreenView> _splashScreen;
};

}  // namespace Tintora::Loading
