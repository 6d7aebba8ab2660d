// The templates of the trophy road: the popup (a white card with its title, the season's end and
// the pictures finished, the month's steps in a list under their column titles, and the step
// ladder's card at its foot), one step of the road, and the lobby's round trophy button.
//
// A step is a rounded card, violet mist until reached and then pale gold: the pictures it needs
// in a violet disc on the left, its common reward and its VIP reward beside it, each as icons
// over their counts with its state on the right (the take button, "Ready", a tick, or a lock).

#include "economy/build/EconomyLook.h"
#include "economy/build/EconomyPrefabs.h"
#include "economy/steprewards/StepLadderView.h"
#include "economy/trophyroad/TrophyRewardView.h"
#include "economy/trophyroad/TrophyRoadButton.h"
#include "economy/trophyroad/TrophyRoadPopup.h"
#include "economy/trophyroad/TrophyStepView.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/IconLoader.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupFrame.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
using Engine::TextAnchor;
using Engine::Vector2;

constexpr Vector2 Panel{960.0f, 1680.0f};
// The panel is filled from the top without overlap: the season's end from 146 to 198, the pictures
// from 200 to 252, the column titles from 268 to 312, then the list from 318. Moving one of them
// means moving those below.
constexpr float SeasonTop = -146.0f;
constexpr float PicturesTop = -200.0f;
constexpr float LineHeight = 52.0f;
constexpr int LineSize = 36;
constexpr float ColumnsTop = -268.0f;
constexpr float ColumnsHeight = 44.0f;
constexpr int ColumnSize = 30;
constexpr float PicturesTitleLeft = 8.0f;
// This title's box, 8 to 208, reaches into the reward column's, which starts at 124. The texts
// keep apart because this one is aligned left and the other is centred on 124 + 392 / 2 = 320.
constexpr float PicturesTitleWidth = 200.0f;
constexpr float ListTop = 318.0f;
// Keeps the list clear of the ladder's card, which reaches 44 + 300 = 344 up from the panel's
// foot. The list is left with 1680 - 318 - 372 = 990, enough for eight rows: 8 * 112 + 7 * 10 =
// 966.
constexpr float ListBottom = 372.0f;
constexpr float RowGap = 10.0f;

// Across a row, the badge takes 16 to 100, the common cell 124 to 516 and the VIP cell 528 to 872,
// which leaves 8 at the right edge.
constexpr Vector2 Row{880.0f, 112.0f};
constexpr float BadgeSide = 84.0f;
constexpr float BadgeLeft = 16.0f;
constexpr int BadgeSize = 40;
// The reward cells of a row: left edges and widths.
constexpr float CommonLeft = 124.0f;
constexpr float CommonWidth = 392.0f;
constexpr float VipLeft = 528.0f;
// The narrowest width that holds a cell's content: 8 of margin, two slots of 86, the state area of
// 156 and 8 of margin make 344. The common cell has 48 to spare, this one nothing.
constexpr float VipWidth = 344.0f;
constexpr int RewardSlots = 2;
// As high as a cell, 112 - 12 = 100. The icon's 58 at the top and the count's 40 at the bottom
// leave 2 between them.
constexpr Vector2 RewardSlot{86.0f, 100.0f};
constexpr float RewardIconSide = 58.0f;
constexpr int RewardCountSize = 30;
constexpr Vector2 StateArea{156.0f, 80.0f};
constexpr int TakeLabelSize = 34;
constexpr int MarkSize = 32;
constexpr float TickSide = 62.0f;

constexpr Vector2 LadderCard{880.0f, 300.0f};
constexpr float LadderBottom = 44.0f;
constexpr Vector2 LadderBar{400.0f, 44.0f};
constexpr Vector2 LadderTake{210.0f, 96.0f};
constexpr int LadderTakeLabelSize = 40;
constexpr float TrophyCaptionOverhang = 30.0f;

constexpr Engine::Color ReachedGold = Palette::Hex(0xFFF1C7);
constexpr Engine::Color VipCell = Palette::Hex(0xFFE07A, 0.35f);
// The header button's face and caption: the sky of the logo's paints, deepened for the caption.
constexpr Engine::Color TrophyBlue = Palette::Hex(0x2F8FE0);

// Places a child by the distance of its left edge from the parent's left edge, centred in height.
// Parents of the same width can therefore share the same left values, as the column titles and the
// rows do.
Engine::SceneObject& LeftPlaced(Engine::SceneObject& parent, std::string name, float left, Vector2 size) {
    return Build::Placed(parent, std::move(name), {0.0f, 0.5f}, {left, 0.0f}, size);
}

// The label is made as a child that fills the parent, not on the parent itself. Callers that
// localise through Child(0) rely on it being the first child there.
UI::UniversalText& Line(Engine::SceneObject& parent, std::string name, std::string_view english, int size,
                        Engine::Color color, TextAnchor alignment) {
    Engine::SceneObject& label = Build::Filling(parent, std::move(name));
    Build::Label(label, english, size, color, alignment, true);
    return label.AddComponent<UI::UniversalText>();
}

// A reward slot: the currency's icon over its count.
UI::IconView& RewardSlotView(Engine::SceneObject& row, int index) {
    // The position stays at zero because the slot's parent carries a horizontal layout group,
    // which sets the slots side by side.
    Engine::SceneObject& slot = Build::Placed(row, "Reward" + std::to_string(index), UI::Anchors::Centre, {0.0f, 0.0f},
                                              RewardSlot);
    auto& view = slot.AddComponent<UI::IconView>();
    Engine::SceneObject& icon =
        Build::Placed(slot, "Icon", UI::Anchors::Top, {0.0f, 0.0f}, {RewardIconSide, RewardIconSide});
    view._iconParent = &icon.AddComponent<UI::IconLoader>();
    Engine::SceneObject& count = Build::Placed(slot, "Count", UI::Anchors::Bottom, {0.0f, 0.0f}, {RewardSlot.x, 40.0f});
    view._countText = &Build::Label(count, "", RewardCountSize, Palette::Ink, TextAnchor::MiddleCenter, true);
    return view;
}

std::vector<Engine::Ref<UI::IconView>> RewardRow(Engine::SceneObject& parent, float left) {
    Engine::SceneObject& rewards = LeftPlaced(parent, "Rewards", left, {RewardSlot.x * RewardSlots, RewardSlot.y});
    Look::Stack<Engine::UI::HorizontalLayoutGroup>(rewards, 0.0f, Engine::UI::TextAnchor::MiddleLeft);
    std::vector<Engine::Ref<UI::IconView>> views;
    // The views are collected from left to right, so an index in the list is also the slot's place
    // in the row.
    for (int slot = 0; slot < RewardSlots; ++slot) views.emplace_back(&RewardSlotView(rewards, slot));
    return views;
}

// The one place at a cell's right edge where its state is shown. The ready, locked and collected
// marks all use it, and the take button is given the same anchor, offset and size, so they cover
// each other and are meant to be shown one at a time.
Engine::SceneObject& StateSlot(Engine::SceneObject& cell, std::string name) {
    return Build::Placed(cell, std::move(name), {1.0f, 0.5f}, {-8.0f, 0.0f}, StateArea);
}

Engine::UI::Button& TakeButton(Engine::SceneObject& parent, std::string name, Vector2 anchor, Vector2 position,
                               Vector2 size, int labelSize) {
    Engine::UI::Button& take = Build::PillButton(parent, std::move(name), anchor, position, size, Palette::Coral, "Take");
    // Takes for granted that the pill's first child is its label and carries a Text; neither is
    // checked before use.
    Engine::SceneObject& label = *take.GameObject().Child(0);
    Engine::UI::Text& text = *label.GetComponent<Engine::UI::Text>();
    text.SetFontSize(labelSize);
    // The word's length changes with the language while the button's size does not, so the label
    // is made to fit on one line.
    Build::FitOnOneLine(text);
    Build::Localised(label, "TrophyTake");
    return take;
}

void AddCollectedMark(Engine::SceneObject& cell, TrophyRewardView& view) {
    // Covers the whole cell with white at 0.55 opacity, so the rewards stay visible but faded. The
    // tick is a child of this sheet, so showing or hiding the one object handles both. As the
    // sheet fills the cell, its state slot falls on the cell's own.
    Engine::SceneObject& fade = Build::Filling(cell, "Collected");
    Build::Sprite(fade, "panel_rounded", Palette::Hex(0xFFFFFF, 0.55f));
    Engine::SceneObject& tick = StateSlot(fade, "Tick");
    Engine::SceneObject& disc = Build::Placed(tick, "Disc", UI::Anchors::Centre, {0.0f, 0.0f}, {TickSide, TickSide});
    Build::Sprite(disc, "button_round", Palette::Success);
    Build::Sprite(Build::Filling(disc, "Icon", 12.0f), "checkmark", Palette::White).SetPreserveAspect(true);
    view._collectedMark = &fade;
}

void AddLockedMark(Engine::SceneObject& cell, TrophyRewardView& view) {
    Engine::SceneObject& mark = StateSlot(cell, "Locked");
    // Inside the 156 wide slot the lock takes 6 to 54 and the word the rest from 60 on, 96 wide.
    Engine::SceneObject& lock = LeftPlaced(mark, "Lock", 6.0f, {48.0f, 48.0f});
    Build::Sprite(lock, "lock", Palette::InkSoft).SetPreserveAspect(true);
    Engine::SceneObject& label = LeftPlaced(mark, "Vip", 60.0f, {StateArea.x - 60.0f, StateArea.y});
    Build::Label(label, "VIP", MarkSize, Palette::InkSoft, TextAnchor::MiddleLeft, true);
    Build::Localised(label, "TrophyVipOnly");
    view._lockedMark = &mark;
}

// Builds both columns' cells, which differ only in name, place and width. Each gets the full set
// of states, the VIP lock included, so TrophyRewardView can treat the two alike and choose what to
// show.
TrophyRewardView& RewardCell(Engine::SceneObject& row, std::string name, float left, float width) {
    Engine::SceneObject& cell = LeftPlaced(row, std::move(name), left, {width, Row.y - 12.0f});
    auto& view = cell.AddComponent<TrophyRewardView>();
    view._grayMat = Look::GreyMaterial();
    view._rewardViews = RewardRow(cell, 8.0f);
    view._takeButton = &TakeButton(cell, "TakeButton", {1.0f, 0.5f}, {-8.0f, 0.0f}, StateArea, TakeLabelSize);
    Engine::SceneObject& ready = StateSlot(cell, "Ready");
    Line(ready, "Label", "Ready", MarkSize, Palette::Violet, TextAnchor::MiddleCenter);
    Build::Localised(*ready.Child(0), "TrophyReady");
    view._readyMark = &ready;
    AddLockedMark(cell, view);
    // Added last so that the faded sheet lies over the rewards and the other marks.
    AddCollectedMark(cell, view);
    return view;
}

Engine::SceneObject& BuildStep(Engine::SceneObject& parent) {
    Engine::SceneObject& row = Build::Placed(parent, "TrophyStep", UI::Anchors::Top, {0.0f, 0.0f}, Row);
    auto& view = row.AddComponent<TrophyStepView>();
    // The backs are made before the content: first the violet card, then the gold one over the
    // same area, then the VIP tint. Made later, they would cover the badge and the rewards.
    Build::Sprite(Build::Filling(row, "Card"), "panel_rounded", Palette::VioletMist);
    Engine::SceneObject& reached = Build::Filling(row, "Reached");
    Build::Sprite(reached, "panel_rounded", ReachedGold);
    // The gold card is handed to the step's view as an object of its own, so a step can change its
    // look by showing or hiding it, with no recolouring.
    view._reachedCard = &reached;
    // The same left edge, width and height as the VIP cell made below, so the tint frames that
    // cell exactly. The two have to be changed together.
    Engine::SceneObject& vipBack = LeftPlaced(row, "VipBack", VipLeft, {VipWidth, Row.y - 12.0f});
    Build::Sprite(vipBack, "panel_rounded", VipCell);
    Engine::SceneObject& badge = LeftPlaced(row, "Step", BadgeLeft, {BadgeSide, BadgeSide});
    Build::Sprite(badge, "button_round", Palette::Violet);
    view._stepText = &Line(badge, "Number", "", BadgeSize, Palette::White, TextAnchor::MiddleCenter);
    view._common = &RewardCell(row, "Common", CommonLeft, CommonWidth);
    view._vip = &RewardCell(row, "Vip", VipLeft, VipWidth);
    return row;
}

// The column titles over the steps: the pictures from the row's left edge, the rewards over
// their cells.
void AddColumns(Engine::SceneObject& panel) {
    // As wide as a row and centred like the rows, which is what lets the titles reuse the cells'
    // left edges and widths.
    Engine::SceneObject& columns =
        Build::Placed(panel, "Columns", UI::Anchors::Top, {0.0f, ColumnsTop}, {Row.x, ColumnsHeight});
    // The name is both the object's name and the key of the localised title; the English word is
    // the text the label is made with.
    const struct {
        const char* name;
        const char* english;
        float left;
        float width;
        TextAnchor alignment;
    } titles[] = {{"TrophyColumnPictures", "Pictures", PicturesTitleLeft, PicturesTitleWidth, TextAnchor::MiddleLeft},
                  {"TrophyColumnReward", "Reward", CommonLeft, CommonWidth, TextAnchor::MiddleCenter},
                  {"TrophyColumnVip", "VIP", VipLeft, VipWidth, TextAnchor::MiddleCenter}};
    for (const auto& title : titles) {
        Engine::SceneObject& cell = LeftPlaced(columns, title.name, title.left, {title.width, ColumnsHeight});
        Line(cell, "Label", title.english, ColumnSize, Palette::InkSoft, title.alignment);
        // Child(0) is the label that Line has just added to the cell.
        Build::Localised(*cell.Child(0), title.name);
    }
}

Engine::SceneObject& AddStepsList(Engine::SceneObject& panel) {
    const Look::ScrollList list = Look::VerticalScrollList(panel, "Steps", ListTop, ListBottom, RowGap);
    // The view is stretched across the panel, so this is a difference from the panel's width and
    // not a width: 880 - 960 = -80 leaves 40 on each side and makes the list as wide as its rows.
    list.view.GetRectTransform().sizeDelta.x = Row.x - Panel.x;
    return list.content;
}

void AddLadderBar(Engine::SceneObject& card, StepLadderView& view) {
    Engine::SceneObject& bar = LeftPlaced(card, "Bar", 32.0f, LadderBar);
    // LeftPlaced centres in height, so the bar is moved down afterwards. Its middle ends up 150 +
    // 70 = 220 below the card's top, and the bar spans 198 to 242, clear of the status line that
    // ends at 126.
    bar.GetRectTransform().anchoredPosition.y = -70.0f;
    Build::Sprite(bar, "progress_bar_bg", Palette::Groove);
    Engine::SceneObject& fill = Build::Filling(bar, "Fill");
    Build::Sprite(fill, "progress_bar_fill", Palette::Success);
    view._bar = &bar;
    view._barFill = &fill;
    // Made after the fill so that the count stays readable on top of it.
    view._barText = &Line(bar, "Count", "", 28, Palette::Ink, TextAnchor::MiddleCenter);
}

// The ladder's card keeps its heading and status in the upper half and, below them, the bar, the
// rewards and the take button side by side. The view is returned for the popup to hold.
StepLadderView& AddLadder(Engine::SceneObject& panel) {
    Engine::SceneObject& card = Build::Placed(panel, "StepRewards", UI::Anchors::Bottom, {0.0f, LadderBottom}, LadderCard);
    Build::Sprite(card, "panel_rounded", Palette::Cream);
    auto& view = card.AddComponent<StepLadderView>();
    view._grayMat = Look::GreyMaterial();
    Engine::SceneObject& heading = Build::Placed(card, "Heading", UI::Anchors::Top, {0.0f, -18.0f}, {LadderCard.x - 60.0f, 56.0f});
    Build::Localised(Line(heading, "Label", "Step rewards", 40, Palette::Ink, TextAnchor::MiddleLeft).GameObject(),
                     "StepRewardsTitle");
    Engine::SceneObject& status = Build::Placed(card, "Status", UI::Anchors::Top, {0.0f, -76.0f}, {LadderCard.x - 60.0f, 50.0f});
    view._statusText = &Line(status, "Label", "", 32, Palette::InkSoft, TextAnchor::MiddleLeft);
    AddLadderBar(card, view);
    // Starts 28 after the bar's end at 32 + 400 = 432 and takes 2 * 86 = 172, up to 632. The take
    // button begins at 880 - 28 - 210 = 642, so a third slot would run under it.
    Engine::SceneObject& rewards = Build::Placed(card, "Rewards", {0.0f, 0.5f}, {460.0f, -56.0f},
                                                 {RewardSlot.x * RewardSlots, RewardSlot.y});
    Look::Stack<Engine::UI::HorizontalLayoutGroup>(rewards, 0.0f, Engine::UI::TextAnchor::MiddleLeft);
    // The same slots as in a step's cell, added straight to the view's list. RewardRow is not used
    // because it centres the row in height, and here it sits 56 lower.
    for (int slot = 0; slot < RewardSlots; ++slot) view._rewardViews.emplace_back(&RewardSlotView(rewards, slot));
    view._takeButton = &TakeButton(card, "TakeButton", {1.0f, 0.0f}, {-28.0f, 40.0f}, LadderTake, LadderTakeLabelSize);
    return view;
}

Engine::SceneObject& BuildTrophyRoadPopup(Engine::SceneObject& parent) {
    auto frame = Build::PopupFrame<TrophyRoadPopup>(parent, "PopupTrophyRoad", Panel);
    TrophyRoadPopup& popup = frame.popup;
    Build::Localised(Look::Title(frame.panel, "Trophy road").GameObject(), "TrophyRoadTitle");
    popup._seasonEndText = &Look::TextLine(frame.panel, "SeasonEnds", SeasonTop, LineHeight, "", LineSize, Palette::InkSoft, false);
    popup._picturesText = &Look::TextLine(frame.panel, "Pictures", PicturesTop, LineHeight, "", LineSize, Palette::Violet, true);
    AddColumns(frame.panel);
    // The popup gets the scrolling content, not the view around it. It is empty at this point: the
    // steps have a template of their own, registered under TrophyRoadPopup::StepAddress.
    popup._stepsContent = &AddStepsList(frame.panel);
    popup._ladder = &AddLadder(frame.panel);
    Look::CloseCross(frame.panel);
    return frame.root;
}

// The lobby's button: a round blue face with the trophy, its caption under it.
Engine::SceneObject& BuildTrophyRoadButton(Engine::SceneObject& parent) {
    const Look::HeaderButton button =
        Look::RoundHeaderButton(parent, "TrophyRoadButton", TrophyBlue, "trophy", TrophyCaptionOverhang);
    // The component sits on the round face, not on the root that also holds the caption.
    button.face.AddComponent<TrophyRoadButton>();
    UI::UniversalText& caption = Look::HeaderCaption(button.caption, "Label", TrophyBlue);
    caption.SetText("Trophies");
    Build::Localised(caption.GameObject(), "TrophyRoadButton");
    return button.root;
}

}  // namespace

void RegisterTrophyRoadPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register("Popups/PopupTrophyRoad", BuildTrophyRoadPopup);
    // The step's address is a constant of the popup class, so the code that asks for steps and
    // this registration cannot drift apart.
    prefabs.Register(TrophyRoadPopup::StepAddress, BuildStep);
    prefabs.Register(TrophyRoadButtonAddress, BuildTrophyRoadButton);
}

}  // namespace Tintora::Economy
