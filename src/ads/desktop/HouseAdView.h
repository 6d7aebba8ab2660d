#pragma once
// The desktop game's own ads, drawn in the game window: the stage of the desktop ad SDK.
// - A full-screen ad over everything: one of our pictures coloured tile by tile while a
//   countdown runs ("Reward in 5"); its close button shows only when the countdown is over, and
//   closing then counts as watched. The back key leaves it at any time (a rewarded ad left so
//   pays nothing). An ad asked for while a finger is on the screen waits until it is lifted, so a
//   touch meant for the game never lands on an ad.
// - A banner strip at the top or bottom with a line about the game, as high as the SDK says.
// It also moves the SDK's clock, on unscaled time.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ads/DesktopAdsSdk.h"
#include "platform/ads/IHouseAdStage.h"

namespace Tintora::Ads {

class HouseAdView final : public Engine::Component, public Core::Platform::IHouseAdStage {
public:
    static constexpr double RewardedSeconds = 5.0;
    static constexpr double InterstitialSeconds = 3.0;
    static constexpr int FullScreenSortingOrder = 1100;
    static constexpr int BannerSortingOrder = 850;
    static constexpr float BannerReferenceDpi = 160.0f;
    static constexpr int PictureSide = 10;
    static constexpr const char* FullScreenName = "HouseAd";
    static constexpr const char* CloseButtonName = "HouseAdClose";
    static constexpr const char* BannerName = "HouseAdBanner";
    static constexpr const char* BannerStripName = "HouseAdBannerStrip";

    // Builds the ad's views under the object and drives the SDK's clock.
    void Build(std::shared_ptr<Core::Platform::DesktopAdsSdk> sdk);

    void PlayFullScreen(Core::Platform::HouseAdFormat format, const std::string& placement, EndCallback onEnd) override;
    void ShowBanner(bool atTop, float heightPoints) override;
    void HideBanner() override;

    // A full-screen ad is asked for or on screen.
    bool IsPlaying() const { return _playing.has_value(); }
    // What the full-screen ad asked for or on screen is, and where it was asked for; an
    // interstitial of no place while none plays.
    Core::Platform::HouseAdFormat Format() const;
    std::string Placement() const;
    // The full-screen ad is on screen with its countdown over: its close button can be pressed.
    bool CanClose() const;
    const Engine::UI::Button* CloseButton() const { return _closeButton.Get(); }
    // Seconds of the countdown still to run; 0 when none is on screen.
    double SecondsLeft() const;
    // The banner strip's height in screen pixels; 0 while it is hidden.
    float BannerPixels() const;

    void Update() override;
    void OnDestroy() override;

private:
    struct Playing {
        Core::Platform::HouseAdFormat format = Core::Platform::HouseAdFormat::Interstitial;
        EndCallback onEnd;
        double duration = 0.0;
        double elapsed = 0.0;
        // Waits for every finger to be lifted before it shows.
        bool shown = false;
        std::string placement;
    };

    void BuildFullScreen(Engine::SceneObject& root);
    void BuildPicture(Engine::SceneObject& card);
    void BuildBanner(Engine::SceneObject& root);
    void Begin();
    void Step(double seconds);
    void ShowCountdown();
    void PaintPicture(double share);
    void End(Core::Platform::HouseAdEnd end);
    void LayOutBanner();

    std::shared_ptr<Core::Platform::DesktopAdsSdk> _sdk;
    std::optional<Playing> _playing;
    Engine::Ref<Engine::SceneObject> _fullScreen;
    Engine::Ref<Engine::UI::Text> _countdown;
    Engine::Ref<Engine::UI::Button> _closeButton;
    std::array<Engine::Ref<Engine::UI::Image>, PictureSide * PictureSide> _tiles;
    // Tile indexes in the order they are coloured: colour by colour, row by row.
    std::array<int, PictureSide * PictureSide> _fillOrder{};
    int _paintedTiles = -1;
    int _shownSeconds = -1;
    Engine::Ref<Engine::SceneObject> _banner;
    Engine::Ref<Engine::SceneObject> _bannerStrip;
    Engine::Ref<Engine::UI::Canvas> _bannerCanvas;
    bool _bannerAtTop = false;
    float _bannerPoints = 0.0f;
    float _bannerScale = 0.0f;
};

}  // namespace Tintora::Ads
