// The ads service when the player leaves the app and comes back: the app-open ad on return,
// shown under the splash, and the game's audio held while a full-screen ad is up.

#include <cmath>

#include "ads/service/AdsService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/text/Format.h"

namespace Tintora::Ads {

void AdsService::OnApplicationPause(bool paused) {
    _appPaused = paused;
    if (paused) {
        _expandTimeOut = Engine::DateTime::Now();
        return;
    }
    if (ShouldTryAppOpenOnReturn()) StartRoutine(TryShowAppOpenOnAppExpand());
}

bool AdsService::ShouldTryAppOpenOnReturn() const {
    if (!_adsPlatform || !Config()._appOpenEnabledAfterAppPause || _adDisabled || !_adsPlatform->IsSupportAppOpen()) {
        return false;
    }
    const double awaySeconds = (Engine::DateTime::Now() - _expandTimeOut).TotalSeconds();
    return awaySeconds > Config()._appOpenAfterAppPauseSeconds;
}

Engine::Routine AdsService::TryShowAppOpenOnAppExpand() {
    Engine::Log::Info("AdsService : TryShowAppOpenOnAppExpand");
    if (_isAdsShowedNow) {
        Engine::Log::Info("AdsService: ShowAppOpen can't be showed because another ads show now");
        co_return;
    }
    if (_currencyManager && !AppOpenGatePasses(Config()._appOpenAfterAppPauseSettings, *_currencyManager)) co_return;
    if (IsAppOpenFresh()) {
        if (auto* splash = Core::ServiceLocator::Get<Loading::ISplashScreenService>(true)) {
            splash->ShowInstantly();
            _isAdsShowedNow = true;
            ShowAppOpenUnderSplash(*splash);
        }
        co_return;
    }
    _appOpenLoaded = false;
    _adsPlatform->LoadAppOpen();
    if (auto* splash = Core::ServiceLocator::Get<Loading::ISplashScreenService>(true)) {
        splash->Show();
        _isAdsShowedNow = true;
        _returnSplash = splash;
    }
    // Counted in whole checks, so the wait is exactly the configured seconds.
    const auto checks = static_cast<int>(std::lround(Config()._appOpenLoadWaitSeconds / ReturnLoadCheckSeconds));
    for (int left = checks; !_appOpenLoaded && left > 0; --left) {
        co_await Engine::WaitForRealSeconds{ReturnLoadCheckSeconds};
    }
    const bool available = _adsPlatform->IsAppOpenAdAvailable() && _appOpenLoaded;
    Engine::Log::Info(Engine::Format("AdsService : AppOpenAd Available {0}", available));
    Loading::ISplashScreenService* splash = _returnSplash.Get();
    if (available && splash) {
        ShowAppOpenUnderSplash(*splash);
    } else {
        EndReturnFlow();
    }
}

void AdsService::ShowAppOpenUnderSplash(Loading::ISplashScreenService& splash) {
    _returnSplash = &splash;
    // An ad held back by the app-open rest, or none to show, ends the flow at once.
    if (!ShowAppOpen(PLACE::Expand, nullptr, [this] { EndReturnFlow(); })) EndReturnFlow();
}

void AdsService::EndReturnFlow() {
    _isAdsShowedNow = false;
    if (Loading::ISplashScreenService* splash = _returnSplash.Get()) splash->Hide();
    _returnSplash = {};
}

void AdsService::SetGameAudioPaused(bool paused) { OwnerLoop().Audio().SetPaused(paused); }

}  // namespace Tintora::Ads
