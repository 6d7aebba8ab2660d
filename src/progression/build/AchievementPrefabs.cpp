// The achievements' templates. The card: the achievement's icon in its tier's frame, the gift at
// its corner, the tier's name and description, the progress bar with "points/target", and the
// collect button in its grey and its bright look over the "collected" mark. The feed block: a
// white card with the title and the see-all button over a horizontal strip of cards. The popup:
// the title, how many tiers are collected, and the grid of cards. The achievement icons by id, the
// tier frames by gradation, and the feed's badge.

#include <string>

#include "economy/build/EconomyLook.h"
#include "economy/build/EconomyPrefabs.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualCollection.h"
#include "lobby/build/LobbyLook.h"
#include "lobby/build/LobbyPrefabs.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/achievements/views/AchievementCards.h"
#include "progression/achievements/views/CounterNewInMyFeed.h"
#include "progression/achievements/views/MyFeedAchievements.h"
#include "progression/achievements/views/PopupAchievements.h"
#include "progression/build/ProgressionPrefabs.h"
#include "progression/build/QuestLook.h"
#include "ui/IconLoader.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupFrame.h"

namespace Tintora::Progression {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
namespace EconomyLook = Economy::Look;
using Engine::TextAnchor;
using Engine::Vector2;

// ---- the card ----

constexpr Vector2 Card{260.0f, 420.0f};
// Offsets from the card's top run negative downward. The frame covers 14 to 164, the name 172 to
// 212, the description 212 to 272, the progress bar 286 to 320 and the collect button 334 to 406
// of the card's 420, so a change to one height has to be checked against its neighbours.
constexpr float FrameSide = 150.0f;
constexpr float IconSide = 96.0f;
constexpr float FrameTop = -14.0f;
// Leaves 12 units free on either side of the 260 wide card.
constexpr float TextWidth = 236.0f;
constexpr Vector2 GrooveSize{216.0f, 34.0f};
constexpr Vector2 CollectButton{216.0f, 72.0f};
constexpr Engine::Color CardColor = Palette::Hex(0xFFF6EE);

// Makes a centred text block hanging from the card's top edge, with top as a negative offset. The
// text starts empty; the returned component is what the card's view keeps to write into.
UI::UniversalText& CardText(Engine::SceneObject& card, std::string name, float top, float height, int size,
                            Engine::Color color, bool bold) {
    Engine::SceneObject& object = Build::Placed(card, std::move(name), UI::Anchors::Top, {0.0f, top}, {TextWidth, height});
    Build::Label(object, "", size, color, TextAnchor::MiddleCenter, bold);
    return object.AddComponent<UI::UniversalText>();
}

// Builds the bar as a slider that takes no input, so only code moves it. The slider drives the
// fill inside FillArea, whose inset keeps the fill off the groove's edge. The "0/1" is a
// placeholder until the view writes the real count.
void AddProgress(Engine::SceneObject& card, AchievementItemView& view) {
    Engine::SceneObject& groove = Build::Placed(card, "Progress", UI::Anchors::Bottom, {0.0f, 100.0f}, GrooveSize);
    Build::Sprite(groove, "progress_bar_bg", Palette::Groove);
    Engine::SceneObject& area = Build::Filling(groove, "FillArea", 4.0f);
    Engine::SceneObject& fill = Build::Filling(area, "Fill");
    Build::Sprite(fill, "progress_bar_fill", Palette::Success);
    auto& slider = groove.AddComponent<Engine::UI::Slider>();
    slider.SetInteractable(false);
    slider.SetFillRect(&fill);
    view._slider = &slider;
    Engine::SceneObject& count = Build::Filling(groove, "Count");
    Build::Label(count, "0/1", 24, Palette::Ink, TextAnchor::MiddleCenter, true);
    view._countCompleteText = &count.AddComponent<UI::UniversalText>();
}

// The collect button with its two looks, and the "collected" mark in its place.
void AddCollect(Engine::SceneObject& card, AchievementItemView& view) {
    Engine::SceneObject& object = Build::Placed(card, "CollectButton", UI::Anchors::Bottom, {0.0f, 14.0f}, CollectButton);
    view._collectBtn = &object.AddComponent<Engine::UI::Button>();
    // Both looks fill the same button and carry the same caption under the same key; they differ
    // in colour only. Neither is hidden here, so it is up to the view to choose between them.
    Engine::SceneObject& locked = Build::Filling(object, "Locked");
    Build::Sprite(locked, "tab_selected", Palette::Groove, true);
    QuestLook::LocalisedLabel(Build::Filling(locked, "Label"), "AchievementsCollect", "Collect", 32, Palette::InkSoft,
                              TextAnchor::MiddleCenter, true);
    // Mind the field names: _btnCollectNormal holds the grey Locked look and _btnCollectDisable
    // the coral Ready look. Code that switches them has to go by these assignments, not by the
    // names.
    view._btnCollectNormal = &locked;
    Engine::SceneObject& ready = Build::Filling(object, "Ready");
    Build::Sprite(ready, "tab_selected", Palette::Coral, true);
    QuestLook::LocalisedLabel(Build::Filling(ready, "Label"), "AchievementsCollect", "Collect", 32, Palette::White,
                              TextAnchor::MiddleCenter, true);
    view._btnCollectDisable = &ready;

    // Takes the same offset and size as the collect button, so the mark sits exactly in its place.
    // It starts hidden, and the view gets it through _collectObj.
    Engine::SceneObject& collected = Build::Placed(card, "Collected", UI::Anchors::Bottom, {0.0f, 14.0f}, CollectButton);
    Build::Sprite(collected, "tab_selected", Palette::Hex(0xE3F7EC));
    Engine::SceneObject& tick = Build::Placed(collected, "Tick", {0.0f, 0.5f}, {14.0f, 0.0f}, {46.0f, 46.0f});
    Build::Sprite(tick, "button_round", Palette::Success);
    Build::Sprite(Build::Filling(tick, "Icon", 10.0f), "checkmark", Palette::White).SetPreserveAspect(true);
    QuestLook::LocalisedLabel(Build::Placed(collected, "Label", {1.0f, 0.5f}, {-12.0f, 0.0f}, {146.0f, 56.0f}),
                              "AchievementsCollected", "Collected", 30, Palette::Success, TextAnchor::MiddleCenter, true);
    collected.SetActive(false);
    view._collectObj = &collected;
}

// Builds one card and hands the view its parts as they are made. The same template serves the
// feed's strip and the popup's grid, which both take their measures from the Card constant.
Engine::SceneObject& BuildCard(Engine::SceneObject& parent) {
    Engine::SceneObject& card = parent.CreateChild("AchievementCard");
    card.GetRectTransform().sizeDelta = Card;
    // The size is given twice: sizeDelta sets the rect itself, while the preferred size is what a
    // layout group reads, such as the one in the feed's strip.
    auto& size = card.AddComponent<Engine::UI::LayoutElement>();
    size.SetPreferredWidth(Card.x);
    size.SetPreferredHeight(Card.y);
    Build::Sprite(card, "panel_rounded", CardColor, true);
    auto& view = card.AddComponent<AchievementItemView>();
    view._grayMat = EconomyLook::GreyMaterial();
    Engine::SceneObject& frame = Build::Placed(card, "Frame", UI::Anchors::Top, {0.0f, FrameTop}, {FrameSide, FrameSide});
    // The frame and the icon get loaders and no sprite here, since they differ from card to card.
    // Their pictures are the templates registered below under FRAME_PATH and ICON_PATH.
    view._iconFrameLoader = &frame.AddComponent<UI::IconLoader>();
    // Centres the icon in the frame: -14 - (150 - 96) / 2 = -41, so 27 units of frame show above
    // the icon and 27 below it.
    const float iconTop = FrameTop - (FrameSide - IconSide) / 2.0f;
    Engine::SceneObject& icon = Build::Placed(card, "Icon", UI::Anchors::Top, {0.0f, iconTop}, {IconSide, IconSide});
    view._iconLoader = &icon.AddComponent<UI::IconLoader>();
    Engine::SceneObject& gift = Build::Placed(card, "Gift", {1.0f, 1.0f}, {-12.0f, -12.0f}, {58.0f, 58.0f});
    Build::Sprite(gift, "gift", Palette::White).SetPreserveAspect(true);
    view._gift = &gift;
    view._nameText = &CardText(card, "Name", -172.0f, 40.0f, 30, Palette::Ink, true);
    // A name has one line of the card; long names in some languages shrink to stay on it.
    if (Engine::UI::Text* name = view._nameText->GetTextUI()) Build::FitOnOneLine(*name);
    view._descriptionText = &CardText(card, "Description", -212.0f, 60.0f, 24, Palette::InkSoft, false);
    AddProgress(card, view);
    AddCollect(card, view);
    return card;
}

// ---- the feed block ----

constexpr float BlockHeight = 610.0f;
// Of the block's 610 units the header takes 120 and the bottom gap 30, which leaves a strip of 460
// for cards 420 high. A taller card needs a taller block.
constexpr float BlockHeader = 120.0f;
constexpr float StripBottom = 30.0f;
constexpr float StripGap = 24.0f;

// Builds the block with a fixed preferred height and a flexible width, so a layout around it
// decides how wide it gets. The strip's row is left empty here; the block component receives the
// scroll view, the card width and the spacing it needs to work with the cards.
Engine::SceneObject& BuildFeedBlock(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("MyFeedAchievements");
    auto& size = root.AddComponent<Engine::UI::LayoutElement>();
    size.SetPreferredHeight(BlockHeight);
    size.SetFlexibleWidth(1.0f);
    auto& block = root.AddComponent<MyFeedAchievements>();
    // These two must agree with the real layout, so they come from the constants that size the
    // card and space the row. One card's start lies 260 + 24 = 284 units after the last one's.
    block._cardWidth = Card.x;
    block._spacing = StripGap;
    Engine::SceneObject& content = Build::Filling(root, "Content");
    Build::SoftShadow(content, 24.0f, 8.0f, 0.12f);
    Build::Sprite(Build::Filling(content, "Background"), "panel_rounded", Palette::White, true);
    Engine::SceneObject& header = Lobby::Look::TopBand(content, "Header", 0.0f, BlockHeader);
    QuestLook::LocalisedLabel(Build::Placed(header, "Title", {0.0f, 0.5f}, {QuestLook::CardInset, 0.0f}, {560.0f, 70.0f}),
                              "AchievementsTitle", "Achievements", 50, Palette::Ink, TextAnchor::MiddleLeft, true);
    Engine::UI::Button& seeAll = Build::PillButton(header, "SeeAllButton", {1.0f, 0.5f}, {-QuestLook::CardInset, 0.0f},
                                                   {260.0f, 86.0f}, Palette::Violet, "See all");
    // The pill's caption is its first child. The key has to land on that object, so this line
    // depends on the order in which PillButton creates its children.
    Build::Localised(*seeAll.GameObject().Child(0), "AchievementsSeeAll");
    block._seeAll = &seeAll;

    Engine::SceneObject& strip = Lobby::Look::Between(content, "Cards", BlockHeader, StripBottom);
    // Cuts off cards that are scrolled beyond the strip's edges.
    strip.AddComponent<Engine::UI::RectMask2D>();
    Engine::UI::ScrollRect& scroll = Lobby::Look::ScrollView(strip, true, true);
    Engine::SceneObject& row = *scroll.Content();
    auto& layout = EconomyLook::Stack<Engine::UI::HorizontalLayoutGroup>(row, StripGap, Engine::UI::TextAnchor::MiddleLeft);
    layout.SetPadding({QuestLook::CardInset, QuestLook::CardInset, 0.0f, 0.0f});
    // Makes the row as wide as its cards, which gives the scroll view its range. Three cards need
    // 3 * 260 + 2 * 24 = 828 units plus the inset at both ends; with a fixed width, cards past it
    // could not be reached.
    row.AddComponent<Engine::UI::ContentSizeFitter>().SetHorizontalFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    block._scroll = &scroll;
    return root;
}

// ---- the popup ----

constexpr Vector2 Panel{960.0f, 1600.0f};
// The status row hangs at 190 and is 60 high, so it ends at 250, 20 above the grid. With 40 left
// at the bottom, the grid's window is 1600 - 270 - 40 = 1290 high.
constexpr float GridTop = 270.0f;
constexpr float GridBottom = 40.0f;
constexpr int GridGap = 20;
// Room for three columns: three cards with gaps of 20 take 820 of the 880 units, while four cards
// alone would take 1040.
constexpr float GridWidth = 880.0f;

// Builds the popup around an empty grid. The popup component is given the grid, its viewport and
// the card measures, and the cards themselves are not created here.
Engine::SceneObject& BuildPopup(Engine::SceneObject& parent) {
    auto frame = Build::PopupFrame<PopupAchievements>(parent, "PopupAchievements", Panel);
    PopupAchievements& popup = frame.popup;
    Build::Localised(EconomyLook::Title(frame.panel, "Achievements").GameObject(), "AchievementsTitle");
    Engine::SceneObject& row = Build::Placed(frame.panel, "Status", UI::Anchors::Top, {0.0f, -190.0f}, {GridWidth, 60.0f});
    QuestLook::LocalisedLabel(Build::Placed(row, "Caption", {0.0f, 0.5f}, {0.0f, 0.0f}, {300.0f, 60.0f}),
                              "AchievementsCollected", "Collected", 36, Palette::InkSoft, TextAnchor::MiddleLeft, false);
    Engine::SceneObject& counter = Build::Placed(row, "Counter", {1.0f, 0.5f}, {0.0f, 0.0f}, {300.0f, 60.0f});
    Build::Label(counter, "0/0", 40, Palette::Ink, TextAnchor::MiddleRight, true);
    popup._counter = &counter.AddComponent<UI::UniversalText>();

    Engine::SceneObject& area = Lobby::Look::Between(frame.panel, "Grid", GridTop, GridBottom);
    // The area stretches with the panel, so sizeDelta is a difference from the panel's width and
    // not a width: 880 - 960 = -80 gives 880. Writing GridWidth here directly would make it 1840
    // wide.
    area.GetRectTransform().sizeDelta.x = GridWidth - Panel.x;
    area.AddComponent<Engine::UI::RectMask2D>();
    Engine::UI::ScrollRect& scroll = Lobby::Look::ScrollView(area, false, true);
    popup._gridView = &scroll.Content()->AddComponent<Engine::UI::VirtualGrid>();
    // The viewport is the masked area, not the scrolled content that carries the grid: it is the
    // window through which cards are seen.
    popup._viewport = &area;
    popup._cardSize = Card;
    popup._paddingTop = GridGap;
    popup._paddingBottom = GridGap;
    popup._paddingX = GridGap;
    popup._paddingY = GridGap;
    EconomyLook::CloseCross(frame.panel);
    return frame.root;
}

// ---- icons, frames and the badge ----

struct AchievementIcon {
    // Completes the template's address after ICON_PATH, so a changed id registers the icon under
    // another address.
    const char* id;
    const char* sprite;
};

// An achievement whose id is not in this table gets no icon template from this registration.
constexpr AchievementIcon AchievementIcons[] = {
    {"ContentCompleted", "achievement_finished"}, {"StartPattern", "achievement_start"},
    {"UseBoosterHint", "hint_bulb"},              {"EnterContent", "achievement_gallery"},
    {"UseBooster", "paint_bucket"},
};

// A tier has no picture of its own: all the frames use one sprite, and the colour tells the tiers
// apart.
struct TierFrame {
    Gradation gradation;
    Engine::Color color;
};

// A new gradation needs a row here as well, or no frame is registered for it.
constexpr TierFrame TierFrames[] = {
    {Gradation::def, Palette::Hex(0x8FC6A8)},  {Gradation::rare, Palette::Hex(0x5FA8F5)},
    {Gradation::silv, Palette::Hex(0xB8BCCB)}, {Gradation::epic, Palette::Hex(0xA77CF7)},
    {Gradation::gold, Palette::Hex(0xF5B83D)},
};

void RegisterFrames(Engine::Prefabs& prefabs) {
    for (const TierFrame& frame : TierFrames) {
        const Engine::Color color = frame.color;
        prefabs.Register(std::string(AchievementsService::FRAME_PATH) + EnumToString(frame.gradation),
                         [color](Engine::SceneObject& parent) -> Engine::SceneObject& {
                             Engine::SceneObject& icon = Build::Filling(parent, "Frame");
                             Build::Sprite(icon, "achievement_frame", color).SetPreserveAspect(true);
                             return icon;
                         });
    }
}

// A coral dot at the feed tab icon's corner.
Engine::SceneObject& BuildBadge(Engine::SceneObject& parent) {
    // Hung on the parent's top right corner and pushed 6 units outward both ways, so the dot
    // sticks out over the corner.
    Engine::SceneObject& root = Build::Placed(parent, "NewInMyFeed", {1.0f, 1.0f}, {6.0f, 6.0f}, {34.0f, 34.0f});
    auto& counter = root.AddComponent<CounterNewInMyFeed>();
    Engine::SceneObject& dot = Build::Filling(root, "Dot");
    Build::Sprite(dot, "button_round", Palette::White);
    Build::Sprite(Build::Filling(dot, "Fill", 4.0f), "button_round", Palette::Coral);
    // The view gets the inner dot and not the root. Hiding the dot therefore leaves the object
    // that carries the counter active.
    counter._badge = &dot;
    return root;
}

}  // namespace

// Ties the builders to the addresses they are created by. The card, feed block and badge use
// shared constants, while the popup's address is spelled out here, so renaming it means changing
// whoever opens it too.
void RegisterAchievementPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register(AchievementCardAddress, BuildCard);
    prefabs.Register(Lobby::MyFeedAchievementsAddress, BuildFeedBlock);
    prefabs.Register("Popups/PopupAchievements", BuildPopup);
    prefabs.Register(Lobby::MyFeedBadgeAddress, BuildBadge);
    for (const AchievementIcon& icon : AchievementIcons) {
        Economy::RegisterIcon(prefabs, std::string(AchievementsService::ICON_PATH) + icon.id, icon.sprite);
    }
    RegisterFrames(prefabs);
    Economy::RegisterChestIcon(prefabs, "Chest", "NUProggresGift_1");
}

}  // namespace Tintora::Progression
