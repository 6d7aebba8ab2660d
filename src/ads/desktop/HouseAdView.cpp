/*
 * Draws house ads as the stage of the desktop ad SDK and drives that SDK's clock from the frame
 * loop. Build makes the views hidden, and they are switched on and off afterwards. A full-screen
 * request is stored in _playing; Update steps it from waiting to shown to ended, and End hands the
 * outcome back through the callback. The countdown, the painted picture and the close button all
 * follow from the elapsed time kept there. The banner runs beside this and is laid out again when
 * the canvas scale changes.
 */
#include "ads/desktop/HouseAdView.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderService.h"
#include "engine/time/Time.h"
#include "ui/UiBuild.h"
#include "ui/text/Translated.h"

namespace Tintora::Ads {
namespace {

using Core::Platform::HouseAdEnd;
using Core::Platform::HouseAdFormat;
namespace Palette = UI::Palette;

// The picture coloured in the ad, a sailboat: one letter per tile, each a colour of the key below.
constexpr std::array<std::string_view, HouseAdView::PictureSide> PictureRows{
    "..y....r..", ".yyy...w..", "..y...ww..", "......www.", ".....wwww.",
    "....wwwww.", ".hhhhhhhhh", "..hhhhhhh.", "ssssssssss", "ssssssssss",
};
struct PictureColour {
    char key;
    Engine::Color colour;
};
// In the order the ad colours them.
constexpr std::array<PictureColour, 6> PictureColours{{
    {'s', Palette::Hex(0x3D8BFD)},
    {'h', Palette::Hex(0x8B5A3C)},
    {'w', Palette::Hex(0xFFFFFF)},
    {'r', Palette::Coral},
    {'y', Palette::Hex(0xFFC93C)},
    {'.', Palette::Hex(0xBFE3FF)},
}};
constexpr Engine::Color Unpainted = Palette::Hex(0xD9D6E3);
constexpr Engine::Color Backdrop = Palette::Ink;

constexpr float TileSide = 64.0f;
constexpr float TileGap = 4.0f;
constexpr float CardInset = 40.0f;
constexpr float PictureSidePixels = HouseAdView::PictureSide * TileSide;
// The side is 10 * 64 + 2 * 40 = 720, so a child inset by CardInset has exactly the 640 the tiles
// need.
constexpr Engine::Vector2 CardSize{PictureSidePixels + 2.0f * CardInset, PictureSidePixels + 2.0f * CardInset};
constexpr Engine::Vector2 TitleSize{960.0f, 120.0f};
constexpr Engine::Vector2 CountdownSize{900.0f, 110.0f};
constexpr Engine::Vector2 CloseSize{420.0f, 140.0f};
constexpr int TitleTextSize = 60;
constexpr int CountdownTextSize = 64;
constexpr int NumberTextSize = 26;
constexpr float TitleTop = 260.0f;
constexpr float CountdownBelowCard = 90.0f;
constexpr float CloseBottom = 240.0f;
constexpr float BannerTextShare = 0.5f;
constexpr float BannerMarkWidthShare = 0.18f;
constexpr float BannerLineInsetShare = 0.15f;

// The ad's texts by term key; the labels' English stands until the translation is put on them.
constexpr const char* TitleKey = "HouseAd/Title";
constexpr const char* TitleEnglish = "Colour more pictures in Tintora";
constexpr const char* BannerMarkKey = "HouseAd/Mark";
constexpr const char* CloseKey = "HouseAd/Close";
constexpr const char* RewardInKey = "HouseAd/RewardIn";
constexpr const char* EndsInKey = "HouseAd/EndsIn";
constexpr const char* RewardEarnedKey = "HouseAd/RewardEarned";
constexpr const char* AdOverKey = "HouseAd/Thanks";

// The index plus one is the number printed on a tile: 's' gives 0 and shows as 1. An unknown
// letter falls back to the last entry, '.'.
int ColourIndex(char key) {
    for (size_t i = 0; i < PictureColours.size(); ++i) {
        if (PictureColours[i].key == key) return static_cast<int>(i);
    }
    return static_cast<int>(PictureColours.size()) - 1;
}

char TileKey(int tile) {
    return PictureRows[static_cast<size_t>(tile / HouseAdView::PictureSide)][static_cast<size_t>(tile % HouseAdView::PictureSide)];
}

}  // namespace

void HouseAdView::Build(std::shared_ptr<Core::Platform::DesktopAdsSdk> sdk) {
    _sdk = std::move(sdk);
    if (_sdk) _sdk->SetStage(this);
    BuildFullScreen(GameObject());
    BuildBanner(GameObject());
}

void HouseAdView::BuildFullScreen(Engine::SceneObject& root) {
    Engine::SceneObject& screen = root.CreateChild(FullScreenName);
    UI::Build::RootCanvas(screen, FullScreenSortingOrder);
    // The backdrop takes every press, so nothing under the ad can be touched while it shows.
    UI::Build::Sprite(UI::Build::Filling(screen, "Backdrop"), "", Backdrop, true);
    Engine::SceneObject& title = UI::Build::Placed(screen, "Title", UI::Anchors::Top, {0.0f, -TitleTop}, TitleSize);
    UI::Build::Label(title, TitleEnglish, TitleTextSize, Palette::White, Engine::TextAnchor::MiddleCenter, true);
    UI::Build::Localised(title, TitleKey);
    Engine::SceneObject& card = UI::Build::Placed(screen, "Picture", {0.5f, 0.5f}, {0.0f, 0.0f}, CardSize);
    UI::Build::Sprite(UI::Build::Filling(card, "Background"), "panel_rounded", Palette::White);
    BuildPicture(card);
    Engine::SceneObject& countdown = UI::Build::Placed(
        screen, "Countdown", {0.5f, 0.5f}, {0.0f, -(CardSize.y * 0.5f + CountdownBelowCard)}, CountdownSize);
    _countdown = &UI::Build::Label(countdown, "", CountdownTextSize, Palette::White, Engine::TextAnchor::MiddleCenter, true);
    UI::Build::FitOnOneLine(*_countdown);
    _closeButton = &UI::Build::PillButton(screen, CloseButtonName, UI::Anchors::Bottom, {0.0f, CloseBottom}, CloseSize,
                                          Palette::Coral, "Close");
    UI::Build::Localised(*_closeButton->GameObject().Child(0), CloseKey);
    // The listener checks CanClose itself, so a press with no ad playing or the countdown still
    // running does nothing, and End finds _playing set.
    _closeButton->OnClick().AddListener([this] {
        if (CanClose()) End(HouseAdEnd::Watched);
    });
    _closeButton->GameObject().SetActive(false);
    screen.SetActive(false);
    _fullScreen = &screen;
}

// Works out the colouring order first, then makes the tiles. One pass per colour collects its
// tiles in reading order: the two bottom rows of 's', tiles 80 to 99, take the first 20 places,
// and tile 61, the first 'h', comes next. Each letter in PictureRows needs an entry in
// PictureColours, or its tile would be missing from _fillOrder.
void HouseAdView::BuildPicture(Engine::SceneObject& card) {
    Engine::SceneObject& grid = UI::Build::Filling(card, "Tiles", CardInset);
    int next = 0;
    for (const PictureColour& colour : PictureColours) {
        for (int tile = 0; tile < PictureSide * PictureSide; ++tile) {
            if (TileKey(tile) == colour.key) _fillOrder[static_cast<size_t>(next++)] = tile;
        }
    }
    for (int tile = 0; tile < PictureSide * PictureSide; ++tile) {
        const float x = (static_cast<float>(tile % PictureSide) + 0.5f) * TileSide;
        const float y = -(static_cast<float>(tile / PictureSide) + 0.5f) * TileSide;
        // x and y are the tile's centre; half a side turns them into its top left corner, which
        // the pivot below matches. Tile 23, in row 2 and column 3, lands at (192, -128).
        Engine::SceneObject& object = UI::Build::Placed(grid, "Tile", {0.0f, 1.0f}, {x - TileSide * 0.5f, y + TileSide * 0.5f},
                                                        {TileSide - TileGap, TileSide - TileGap});
        object.GetRectTransform().pivot = {0.0f, 1.0f};
        _tiles[static_cast<size_t>(tile)] = &UI::Build::Sprite(object, "", Unpainted);
        // The number has to be the image's first child, since PaintPicture finds it with Child(0).
        UI::Build::Label(UI::Build::Filling(object, "Number"), std::to_string(ColourIndex(TileKey(tile)) + 1), NumberTextSize,
                         Palette::InkSoft);
    }
}

// Makes only the strip's background and mark; its height and texts wait for LayOutBanner. The
// order of the two children matters there, as it takes the mark by index 1.
void HouseAdView::BuildBanner(Engine::SceneObject& root) {
    Engine::SceneObject& banner = root.CreateChild(BannerName);
    _bannerCanvas = &UI::Build::RootCanvas(banner, BannerSortingOrder);
    Engine::SceneObject& strip = UI::Build::Placed(banner, BannerStripName, UI::Anchors::Bottom, {0.0f, 0.0f}, {0.0f, 0.0f});
    Engine::RectTransform& rect = strip.GetRectTransform();
    rect.anchorMin.x = 0.0f;
    rect.anchorMax.x = 1.0f;
    UI::Build::Sprite(UI::Build::Filling(strip, "Background"), "", Palette::White, true);
    Engine::SceneObject& mark = UI::Build::Filling(strip, "Mark");
    mark.GetRectTransform().anchorMax.x = BannerMarkWidthShare;
    UI::Build::Sprite(mark, "", Palette::Violet);
    _bannerStrip = &strip;
    banner.SetActive(false);
    _banner = &banner;
}

void HouseAdView::PlayFullScreen(HouseAdFormat format, const std::string& placement, EndCallback onEnd) {
    // The running ad keeps its own callback; only the new request is answered, so its caller isn't
    // left waiting.
    if (_playing) {
        Engine::Log::Warning("HouseAdView: an ad is already playing; the new one ends at once");
        if (onEnd) onEnd(HouseAdEnd::Left);
        return;
    }
    const double duration = format == HouseAdFormat::Rewarded ? RewardedSeconds : InterstitialSeconds;
    _playing = Playing{format, std::move(onEnd), duration, 0.0, false, placement};
}

HouseAdFormat HouseAdView::Format() const { return _playing ? _playing->format : HouseAdFormat::Interstitial; }

std::string HouseAdView::Placement() const { return _playing ? _playing->placement : std::string(); }

// Step caps elapsed at duration, so this turns true exactly when the countdown reaches 0 and
// ShowCountdown brings up the button.
bool HouseAdView::CanClose() const { return _playing && _playing->shown && _playing->elapsed >= _playing->duration; }

double HouseAdView::SecondsLeft() const {
    if (!_playing || !_playing->shown) return 0.0;
    return std::max(0.0, _playing->duration - _playing->elapsed);
}

void HouseAdView::Update() {
    // Unscaled time keeps the SDK's clock and the countdown running while game time is slowed or
    // stopped.
    const double seconds = OwnerLoop().FrameTime().UnscaledDeltaTime();
    if (_sdk) _sdk->Advance(seconds);
    if (_playing) Step(seconds);
    if (_banner && _banner->ActiveSelf()) LayOutBanner();
}

void HouseAdView::Step(double seconds) {
    const Engine::Input& input = OwnerLoop().UserInput();
    if (!_playing->shown) {
        // The frame that shows the ad adds no time, so the countdown starts from its full length.
        if (input.TouchCount() == 0) Begin();
        return;
    }
    if (input.IsBackPressed()) {
        End(CanClose() ? HouseAdEnd::Watched : HouseAdEnd::Left);
        return;
    }
    _playing->elapsed = std::min(_playing->duration, _playing->elapsed + seconds);
    ShowCountdown();
}

void HouseAdView::Begin() {
    _playing->shown = true;
    // No real count equals -1, so the first ShowCountdown repaints the picture and rewrites the
    // text left by the ad before.
    _paintedTiles = -1;
    _shownSeconds = -1;
    if (Engine::SceneObject* screen = _fullScreen.Get()) screen->SetActive(true);
    if (Engine::UI::Button* close = _closeButton.Get()) close->GameObject().SetActive(false);
    ShowCountdown();
}

void HouseAdView::ShowCountdown() {
    const Playing& playing = *_playing;
    PaintPicture(playing.duration > 0.0 ? playing.elapsed / playing.duration : 1.0);
    // Rounded up, so 0.8 seconds left still reads 1, and 0 appears only when the time is over.
    const int seconds = static_cast<int>(std::ceil(SecondsLeft()));
    // Text and button change only with the whole second. The picture is handled above this test
    // because its tiles fill in between seconds.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    const bool rewarded = playing.format == HouseAdFormat::Rewarded;
    std::string text;
    if (seconds > 0) {
        text = UI::Translated(rewarded ? RewardInKey : EndsInKey, {std::to_string(seconds)});
    } else {
        text = UI::Translated(rewarded ? RewardEarnedKey : AdOverKey);
    }
    if (Engine::UI::Text* label = _countdown.Get()) label->SetText(text);
    if (Engine::UI::Button* close = _closeButton.Get()) close->GameObject().SetActive(seconds == 0);
}

// Colours the first part of _fillOrder and resets the rest: 2.5 of 5 seconds give floor(0.5 * 100)
// = 50 tiles. The loop covers the whole picture, so a new ad with 0 painted also clears the
// finished picture of the last one.
void HouseAdView::PaintPicture(double share) {
    const int total = PictureSide * PictureSide;
    const int painted = std::clamp(static_cast<int>(std::floor(share * total)), 0, total);
    if (painted == _paintedTiles) return;
    _paintedTiles = painted;
    for (int i = 0; i < total; ++i) {
        const int tile = _fillOrder[static_cast<size_t>(i)];
        Engine::UI::Image* image = _tiles[static_cast<size_t>(tile)].Get();
        if (!image) continue;
        image->SetColor(i < painted ? PictureColours[static_cast<size_t>(ColourIndex(TileKey(tile)))].colour : Unpainted);
        // A coloured tile shows no number, as on the colouring screen.
        if (Engine::SceneObject* number = image->GameObject().Child(0)) number->SetActive(i >= painted);
    }
}

void HouseAdView::End(HouseAdEnd end) {
    // The callback is taken out and _playing cleared before the call, so the callback may ask for
    // the next ad at once; with _playing still set, PlayFullScreen would turn that ad away.
    EndCallback onEnd = std::move(_playing->onEnd);
    _playing.reset();
    if (Engine::SceneObject* screen = _fullScreen.Get()) screen->SetActive(false);
    if (onEnd) onEnd(end);
}

void HouseAdView::ShowBanner(bool atTop, float heightPoints) {
    _bannerAtTop = atTop;
    _bannerPoints = heightPoints;
    // Zero never matches a usable canvas scale, so the strip is laid out again even if only its
    // edge or height has changed.
    _bannerScale = 0.0f;
    if (Engine::SceneObject* banner = _banner.Get()) banner->SetActive(true);
    LayOutBanner();
}

void HouseAdView::HideBanner() {
    _bannerPoints = 0.0f;
    if (Engine::SceneObject* banner = _banner.Get()) banner->SetActive(false);
}

float HouseAdView::BannerPixels() const {
    if (_bannerPoints <= 0.0f) return 0.0f;
    // Points are scaled from 160 dpi: 50 points on a 320 dpi screen are 100 pixels.
    return std::floor(OwnerLoop().Render().GetScreen().Dpi() / BannerReferenceDpi * _bannerPoints);
}

void HouseAdView::LayOutBanner() {
    Engine::UI::Canvas* canvas = _bannerCanvas.Get();
    Engine::SceneObject* strip = _bannerStrip.Get();
    if (!canvas || !strip) return;
    const float scale = canvas->ScaleFactor();
    // A scale of 0 can't be divided by; leaving _bannerScale alone lets Update try again on the
    // next frame.
    if (scale <= 0.0f || scale == _bannerScale) return;
    _bannerScale = scale;
    // Screen pixels become canvas units: 100 pixels at a scale of 2 are 50 units.
    const float height = BannerPixels() / scale;
    Engine::RectTransform& rect = strip->GetRectTransform();
    const float edge = _bannerAtTop ? 1.0f : 0.0f;
    // Anchor and pivot share one edge, so the strip grows from it into the screen.
    rect.anchorMin.y = rect.anchorMax.y = rect.pivot.y = edge;
    rect.sizeDelta = {0.0f, height};
    // BuildBanner leaves two children; a third means the line is there already, and building again
    // would stack a second set of texts.
    if (strip->ChildCount() > 2) return;
    // The line is built on the first lay-out, when the strip's height is known.
    Engine::SceneObject& line = UI::Build::Filling(*strip, "Line", height * BannerLineInsetShare);
    line.GetRectTransform().anchorMin.x = BannerMarkWidthShare;
    const int textSize = std::max(1, static_cast<int>(height * BannerTextShare));
    // One line across the strip, shrunk to fit a narrow screen.
    Engine::UI::Text& text = UI::Build::Label(line, TitleEnglish, textSize, Palette::Ink, Engine::TextAnchor::MiddleCenter, true);
    text.SetWrap(false);
    text.SetBestFit(true, 1, textSize);
    UI::Build::Localised(line, TitleKey);
    // The mark shrinks too: some languages' word for an ad is longer than "AD".
    Engine::SceneObject& markText = UI::Build::Filling(*strip->Child(1), "Text");
    Engine::UI::Text& markLabel =
        UI::Build::Label(markText, "AD", textSize, Palette::White, Engine::TextAnchor::MiddleCenter, true);
    markLabel.SetWrap(false);
    markLabel.SetBestFit(true, 1, textSize);
    UI::Build::Localised(markText, BannerMarkKey);
}

void HouseAdView::OnDestroy() {
    // The SDK is shared and may outlive this view, so it must not keep the pointer set in Build.
    if (_sdk) _sdk->SetStage(nullptr);
    // An ad still up when the game ends is left; its end is not reported to a closing SDK.
    _playing.reset();
}

}  // namespace Tintora::Ads
