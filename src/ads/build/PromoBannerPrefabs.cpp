/*
 * Builds the carousel, its page dot and three banners, each registered under its own address. Face
 * makes what the banners share, including the Button, and each banner's builder then adds the
 * component that drives it and hands over the parts it needs. The carousel holds no banner or dot
 * of its own: BannersSlideshow gets a slot template, the content row and the dots' container, and
 * knows the dot by address. The page dot therefore has to be registered along with the carousel.
 */
#include "ads/build/PromoBannerPrefabs.h"

#include "ads/promo/banners/BannersSlideshow.h"
#include "ads/promo/banners/PromoBannerBase.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "progression/quests/views/QuestsBanner.h"
#include "ui/UiBuild.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Ads {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
using Engine::TextAnchor;

// The carousel fills the band its parent gives it (300 high): a row of banners with their page
// dots under it. A slot is as wide as the banner and its gaps, so the next banners peek in at
// both sides of a phone's screen.
constexpr Engine::Vector2 SlotSize{1000.0f, 250.0f};
// In the 300 high band the row takes 12 to 262 from the top and the dots 272 to 292, which leaves
// 10 between them.
constexpr float RowTop = 12.0f;
// Taken off both sides of a slot: a 1000 wide slot shows a 960 wide banner, and banners in
// adjoining slots stand 40 apart.
constexpr float BannerGap = 20.0f;
constexpr Engine::Vector2 DotsSize{400.0f, 20.0f};
constexpr float DotsBottom = 8.0f;
constexpr float DotSide = 16.0f;
// A row of n dots is 16n + 12(n - 1) wide: 14 dots take 380 of the 400 in DotsSize, while 15 would
// take 408.
constexpr float DotGap = 12.0f;
constexpr Engine::Color DotOff = Palette::Hex(0xC9C6D6);

// A banner's face: its art, a bold title and a line under it, on the left; the art keeps its
// right part for its picture.
constexpr float TextLeft = 40.0f;
constexpr Engine::Vector2 TitleSize{560.0f, 70.0f};
// The three heights are measured from the banner's middle line, up being positive. The title spans
// 15 to 85, the body -35 to 15 and the timer -97 to -47, all within the 125 that a slot has on
// each side of the line.
constexpr float TitleY = 50.0f;
constexpr int TitleTextSize = 50;
constexpr Engine::Vector2 BodySize{560.0f, 50.0f};
constexpr float BodyY = -10.0f;
constexpr int BodyTextSize = 32;
constexpr Engine::Vector2 TimerSize{230.0f, 50.0f};
constexpr float TimerY = -72.0f;
constexpr int TimerTextSize = 32;
// The daily picture's frame in its art: centred 330 right of the middle, 188 square.
constexpr Engine::Vector2 PreviewPosition{330.0f, 0.0f};
// The picture spans 236 to 424 right of the middle. The text column ends 40 + 560 = 600 from the
// left of a 960 wide banner, which is 120 right of the middle, so the two stay 116 apart.
constexpr Engine::Vector2 PreviewSize{188.0f, 188.0f};

// What differs between banner faces. The name becomes the object's name, and each text comes as a
// localisation key with the English words the label is first given. The pointers refer to string
// literals, so a look can be copied freely.
struct BannerLook {
    const char* name;
    const char* sprite;
    const char* titleKey;
    const char* title;
    const char* bodyKey;
    const char* body;
};
constexpr BannerLook QuestsLook{"QuestsBanner", "promo_banner_quests", "PromoBanner/QuestsTitle", "Daily quests",
                                "PromoBanner/QuestsBody", "Finish today's tasks for rewards"};
constexpr BannerLook DailyLook{"DailyPictureBanner", "promo_banner_daily", "PromoBanner/DailyTitle", "Picture of the day",
                               "PromoBanner/DailyBody", "A new picture every day"};
constexpr BannerLook TrophyLook{"TrophyRoadBanner", "promo_banner_trophy", "PromoBanner/TrophyTitle", "Trophy road",
                                "PromoBanner/TrophyBody", "Finish pictures, climb, win rewards"};

// Sets the English words first and then ties the same object to its key, so Localised finds a
// label already there.
void Text(Engine::SceneObject& parent, const char* name, float y, Engine::Vector2 size, const char* key,
          const char* english, int textSize, bool bold) {
    Engine::SceneObject& object = Build::Placed(parent, name, {0.0f, 0.5f}, {TextLeft, y}, size);
    Build::Label(object, english, textSize, Palette::White, TextAnchor::MiddleLeft, bold);
    Build::Localised(object, key);
}

// The banner fills its slot but for the gaps at its sides; the whole banner is its button.
Engine::SceneObject& Face(Engine::SceneObject& parent, const BannerLook& look) {
    Engine::SceneObject& root = Build::Filling(parent, look.name);
    Engine::UI::SetOffsetMin(root, {BannerGap, 0.0f});
    // The maximum offset counts from the right edge, so moving that side inwards takes a negative
    // value.
    Engine::UI::SetOffsetMax(root, {-BannerGap, 0.0f});
    Build::SoftShadow(root, 18.0f, 6.0f, 0.14f);
    Build::Sprite(Build::Filling(root, "Background"), look.sprite, Palette::White, true);
    Text(root, "Title", TitleY, TitleSize, look.titleKey, look.title, TitleTextSize, true);
    Text(root, "Body", BodyY, BodySize, look.bodyKey, look.body, BodyTextSize, false);
    // Added here so that the builders below can fetch it from the root with GetComponent once Face
    // has returned.
    root.AddComponent<Engine::UI::Button>();
    return root;
}

Engine::SceneObject& BuildQuestsBanner(Engine::SceneObject& parent) {
    Engine::SceneObject& root = Face(parent, QuestsLook);
    // The timer is a pill with its text as a child. The banner gets both, so it can switch the
    // whole pill through _timerParent and write only the text through _timer.
    Engine::SceneObject& timer = Build::Placed(root, "Timer", {0.0f, 0.5f}, {TextLeft, TimerY}, TimerSize);
    Build::Sprite(timer, "panel_rounded", Palette::Hex(0x6A4AE6));
    Engine::SceneObject& text = Build::Filling(timer, "Text");
    Build::Label(text, "", TimerTextSize, Palette::White, TextAnchor::MiddleCenter, true);
    auto& banner = root.AddComponent<Progression::QuestsBanner>();
    banner._timerParent = &timer;
    banner._timer = &text.AddComponent<UI::UniversalText>();
    return root;
}

Engine::SceneObject& BuildDailyPictureBanner(Engine::SceneObject& parent) {
    Engine::SceneObject& root = Face(parent, DailyLook);
    Engine::SceneObject& preview = Build::Placed(root, "Preview", UI::Anchors::Centre, PreviewPosition, PreviewSize);
    auto& banner = root.AddComponent<PromoBannerDaily>();
    // A RawImage and not a sprite, since it takes a plain texture; no picture is set here, which
    // leaves that to the banner component.
    banner._contentPreview = &preview.AddComponent<Engine::UI::RawImage>();
    banner._button = root.GetComponent<Engine::UI::Button>();
    return root;
}

// A banner whose press its promo's settings say: the trophy road shows its promo.
Engine::SceneObject& BuildTrophyRoadBanner(Engine::SceneObject& parent) {
    Engine::SceneObject& root = Face(parent, TrophyLook);
    // The base component is used as it is, since this face has no timer or preview to fill.
    root.AddComponent<PromoBannerBase>()._button = root.GetComponent<Engine::UI::Button>();
    return root;
}

// The grey dot stays visible and the violet one lies over it as the toggle's check graphic, so
// switching the toggle shows or hides just the violet.
Engine::SceneObject& BuildPageDot(Engine::SceneObject& parent) {
    Engine::SceneObject& dot = Build::Placed(parent, "PageDot", UI::Anchors::Centre, {}, {DotSide, DotSide});
    Build::Sprite(dot, "page_dot", DotOff);
    Engine::UI::Image& on = Build::Sprite(Build::Filling(dot, "On"), "page_dot", Palette::Violet);
    dot.AddComponent<Engine::UI::Toggle>().SetCheckGraphic(&on);
    return dot;
}

Engine::SceneObject& BuildCarousel(Engine::SceneObject& parent) {
    Engine::SceneObject& root = Build::Filling(parent, "PromoCarousel");
    // Clips the row to the band, as neighbouring banners reach past its sides.
    root.AddComponent<Engine::UI::RectMask2D>();

    Engine::SceneObject& content = Build::Placed(root, "Content", UI::Anchors::Top, {0.0f, -RowTop}, SlotSize);
    Engine::SceneObject& slot = Build::Placed(root, "SlotTemplate", UI::Anchors::Centre, {}, SlotSize);
    slot.AddComponent<BannerContainer>();
    // Inactive so that the template itself is not drawn. It hangs beside the content and not in
    // it, so it takes no place in the row.
    slot.SetActive(false);
    Engine::SceneObject& dots = Build::Placed(root, "Dots", UI::Anchors::Bottom, {0.0f, DotsBottom}, DotsSize);
    auto& row = dots.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row.SetSpacing(DotGap);
    row.SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
    // The four switches below leave the dots at their own 16 by 16 and keep them together in the
    // middle; controlled or expanded children would be resized or spread over the 400 wide row.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);

    auto& scroll = root.AddComponent<UI::ScrollRectNested>();
    scroll.SetContent(&content);
    scroll.SetVertical(false);
    // With inertia off and movement unrestricted, the scroll view neither coasts after a drag nor
    // springs back at the ends. The content stays where the drag left it until the slideshow,
    // which holds both the view and the content, moves it.
    scroll.SetInertia(false);
    scroll.SetMovementType(Engine::UI::ScrollRect::MovementType::Unrestricted);
    auto& carousel = root.AddComponent<BannersSlideshow>();
    carousel._originalBanner = &slot;
    carousel._contentContainer = &content;
    carousel._scrollRect = &scroll;
    carousel._toggleContainer = &dots;
    carousel._toggleAddress = PageDotAddress;
    carousel._hideWhenEmpty = true;
    return root;
}

}  // namespace

void RegisterPromoBannerPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register(PromoCarouselAddress, BuildCarousel);
    prefabs.Register(PageDotAddress, BuildPageDot);
    prefabs.Register(QuestsBannerAddress, BuildQuestsBanner);
    prefabs.Register(DailyPictureBannerAddress, BuildDailyPictureBanner);
    prefabs.Register(TrophyRoadBannerAddress, BuildTrophyRoadBanner);
}

}  // namespace Tintora::Ads
