/*
 * Plays interstitial and rewarded ads on a fake screen made from a prefab. Both requests take the
 * same path: turn away while _isAdsShowed is set, make a screen, set the flag, then hand the
 * screen its label and callbacks. Whichever ending the screen reports runs the caller's callback,
 * clears the flag and raises the matching event.
 */
#include "ads/mock/MockAdsService.h"

#include <utility>

#include "ads/mock/MockAdsUI.h"
#include "core/constants/EnumNames.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"

namespace Tintora::Ads {
namespace {

// Callers may pass an empty function, and calling one would throw.
void Run(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

void MockAdsService::Load() {
    Service::Load();
    Engine::Log::Info("MockAdsService: Loaded");
}

MockAdsUI* MockAdsService::MakeScreen() {
    const Engine::Ref<Engine::SceneObject> instance =
        OwnerLoop().PrefabRegistry().Instantiate(_mockAdsUITemplate, &GameObject());
    MockAdsUI* screen = instance ? instance->GetComponentInChildren<MockAdsUI>(true) : nullptr;
    if (!screen) {
        Engine::Log::Error("MockAdsService: the fake ad screen " + _mockAdsUITemplate + " can't be made", this);
        // An instance without a MockAdsUI can't show an ad and would otherwise stay behind under
        // this object.
        if (instance) Engine::Destroy(*instance);
        return nullptr;
    }
    instance->SetActive(true);
    return screen;
}

void MockAdsService::ShowInterstitial(PLACE place, std::function<void()> onShowed, std::function<void()> onClosed) {
    if (_isAdsShowed) {
        Engine::Log::Info("MockAdsService: another fake ad is on screen; the interstitial at " + EnumToString(place) +
                          " ends at once");
        Run(onClosed);
        return;
    }
    MockAdsUI* screen = MakeScreen();
    if (!screen) {
        Run(onClosed);
        return;
    }
    // Set only once a screen exists, so a failed MakeScreen doesn't leave the service busy with no
    // ad to end it.
    _isAdsShowed = true;
    // A failing fake interstitial ends as a closed one: its callers go on.
    auto close = [this, onClosed = std::move(onClosed)] {
        Run(onClosed);
        _isAdsShowed = false;
        InterstitialClosed().Raise();
    };
    // After the label come the failure, start and finish callbacks; close is given for both
    // endings, so either one runs the same steps.
    screen->StartShow(Engine::Format(InterstitialLabel, EnumToString(place)), close,
                      [this, onShowed = std::move(onShowed)] {
                          Run(onShowed);
                          InterstitialShowed().Raise();
                      },
                      close);
}

void MockAdsService::ShowRewarded(PLACE place, const std::string& customReward, std::function<void()> onSuccess,
                                  std::function<void()> onFailure) {
    if (_isAdsShowed) {
        Engine::Log::Info("MockAdsService: another fake ad is on screen; the rewarded ad at " + EnumToString(place) +
                          " fails at once");
        Run(onFailure);
        return;
    }
    MockAdsUI* screen = MakeScreen();
    if (!screen) {
        Run(onFailure);
        return;
    }
    _isAdsShowed = true;
    screen->simulateFailure = _simulateFailureAds;
    // The callbacks hold customReward by value, because the string behind the reference may be
    // gone by the time the ad ends.
    screen->StartShow(
        Engine::Format(RewardedLabel, EnumToString(place)),
        [this, place, onFailure = std::move(onFailure)] {
            Run(onFailure);
            _isAdsShowed = false;
            RewardErrorShowed().Raise(place);
        },
        [this, place] { RewardStarted().Raise(place); },
        [this, place, customReward, onSuccess = std::move(onSuccess)] {
            Run(onSuccess);
            _isAdsShowed = false;
            RewardCompleted().Raise(place, customReward);
        });
}

}  // namespace Tintora::Ads
