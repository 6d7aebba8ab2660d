// The templates of the daily bonus: the week popup (a white card with a bold title, a line under
// it, six day cells in two rows of three and the seventh day across the third row, the claim
// buttons at the bottom and the close cross) for the daily and the VIP line, and the lobby's
// round daily-bonus button. A day cell is a rounded card: gold for today, violet mist for the
// other days, its title on top and its rewards (icon over count) below; a claimed day fades
// under a green tick, a skipped day greys under its "Missed" mark.

#include "economy/build/EconomyLook.h"
#include "economy/build/EconomyPrefabs.h"
#include "economy/dailybonus/DailyBonusPopup.h"
#include "economy/dailybonus/DailyRewardButton.h"
#include "economy/dailybonus/DailyRewardView.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/IconLoader.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupFrame.h"
#include "ui/promo/OneShowPerDay.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
using Engine::Vector2;

// Both weeks use the same popup class and layout. This id, copied into the popup's _configID,
// tells the lines apart, along with the title key and the promo id.
constexpr const char* DailyLineId = "daily";
constexpr const char* VipLineId = "daily_vip";
constexpr Vector2 Panel{960.0f, 1480.0f};
constexpr Vector2 Cell{272.0f, 330.0f};
constexpr float CellGap = 24.0f;
constexpr float GridTop = -250.0f;
constexpr int CellsPerRow = 3;
// Lower than the other cells to keep clear of the buttons: the third row starts 958 below the
// panel's top and ends at 1238, while the buttons' tops are at 1480 - 60 - 132 = 1288. At the full
// 330 it would touch them.
constexpr float LastCellHeight = 280.0f;
constexpr float RewardIconSide = 112.0f;
constexpr Vector2 RewardSlot{120.0f, 170.0f};
// Two slots of 120 with a gap of 8 take 248 of a cell's 272. A third would need 376 and overflow
// the cell.
constexpr int RewardSlots = 2;
constexpr int DayTitleSize = 38;
constexpr int RewardCountSize = 40;
constexpr Vector2 MainButton{520.0f, 132.0f};
constexpr Vector2 HalfButton{400.0f, 132.0f};
// At 400 wide, the two buttons leave a gap of 30 between them and reach 415 from the middle,
// inside the panel's half width of 480.
constexpr float HalfButtonOffset = 215.0f;
constexpr float ButtonBottom = 60.0f;
constexpr float CaptionOverhang = 30.0f;

// A reward slot: the currency's icon over its count.
UI::IconView& RewardSlotView(Engine::SceneObject& row, int index) {
    // Each slot is placed at the centre; the row's layout group then spreads them side by side.
    // The height of 170 holds the 112 icon and the 56 count with 2 to spare.
    Engine::SceneObject& slot = Build::Placed(row, "Reward" + std::to_string(index), UI::Anchors::Centre, {0.0f, 0.0f},
                                              RewardSlot);
    auto& view = slot.AddComponent<UI::IconView>();
    Engine::SceneObject& icon = Build::Placed(slot, "Icon", UI::Anchors::Top, {0.0f, 0.0f},
                                              {RewardIconSide, RewardIconSide});
    view._iconParent = &icon.AddComponent<UI::IconLoader>();
    Engine::SceneObject& count = Build::Placed(slot, "Count", UI::Anchors::Bottom, {0.0f, 0.0f}, {RewardSlot.x, 56.0f});
    view._countText = &Build::Label(count, "", RewardCountSize, Palette::Ink, Engine::TextAnchor::MiddleCenter, true);
    return view;
}

// A state layer over the whole cell, shown by the cell's view.
Engine::SceneObject& StateLayer(Engine::SceneObject& cell, std::string name, Engine::Color color) {
    // The layer is left active, so a cell shows the right state only after its view has switched
    // the layers.
    Engine::SceneObject& layer = Build::Filling(cell, std::move(name));
    Build::Sprite(layer, "panel_rounded", color);
    return layer;
}

void AddClaimedMark(Engine::SceneObject& cell, DailyRewardView& view) {
    Engine::SceneObject& fade = StateLayer(cell, "Fade", Palette::Hex(0xFFFFFF, 0.55f));
    // The tick is a child of the wash, so the view shows or hides both through the one pointer.
    Engine::SceneObject& tick = Build::Placed(fade, "Tick", UI::Anchors::Centre, {0.0f, -10.0f}, {110.0f, 110.0f});
    Build::Sprite(tick, "button_round", Palette::Success);
    Build::Sprite(Build::Filling(tick, "Icon", 20.0f), "checkmark", Palette::White).SetPreserveAspect(true);
    view._fade = &fade;
}

// The seventh day after a missed day: its rewards in grey under a light wash, and why.
void AddLostPrizeMark(Engine::SceneObject& cell, DailyRewardView& view) {
    // A thinner wash than the one for a skipped day, 0.45 against 0.7, so the rewards can still be
    // made out.
    Engine::SceneObject& skip = StateLayer(cell, "DaySkip", Palette::Hex(0xECEAF2, 0.45f));
    Engine::SceneObject& label = Build::Placed(skip, "StreakBroken", {1.0f, 0.5f}, {-36.0f, 0.0f}, {250.0f, 120.0f});
    Build::Label(label, "Streak broken", 32, Palette::InkSoft, Engine::TextAnchor::MiddleRight, true);
    Build::Localised(label, "DailyStreakBroken");
    // Uses the same field as the mark of an ordinary skipped day. A cell gets one of the two
    // marks, and its view need not know which.
    view._daySkip = &skip;
}

void AddSkippedMark(Engine::SceneObject& cell, DailyRewardView& view) {
    Engine::SceneObject& skip = StateLayer(cell, "DaySkip", Palette::Hex(0xC9C6D6, 0.7f));
    Engine::SceneObject& cross = Build::Placed(skip, "Cross", UI::Anchors::Centre, {0.0f, 10.0f}, {80.0f, 80.0f});
    Build::Sprite(cross, "close_x", Palette::InkSoft).SetPreserveAspect(true);
    Engine::SceneObject& label = Build::Placed(skip, "Missed", UI::Anchors::Bottom, {0.0f, 24.0f}, {Cell.x, 50.0f});
    Build::Label(label, "Missed", 32, Palette::InkSoft, Engine::TextAnchor::MiddleCenter, true);
    Build::Localised(label, "DailyMissed");
    view._daySkip = &skip;
}

DailyRewardView& BuildDayCell(Engine::SceneObject& parent, int day, Vector2 position, Vector2 size) {
    // Days count from zero here while the object names count from one: day 0 becomes "Day1".
    const bool lastDay = day == DaysInBonusWeek - 1;
    Engine::SceneObject& cell = Build::Placed(parent, "Day" + std::to_string(day + 1), UI::Anchors::Top, position, size);
    auto& view = cell.AddComponent<DailyRewardView>();
    view._grayMat = Look::GreyMaterial();
    // The order of building is the order of layers: the two backgrounds come first, then the title
    // and rewards, and the claimed and skipped washes last so that they lie over the content.
    view._nextDay = &StateLayer(cell, "NextDay", Palette::VioletMist);
    view._today = &StateLayer(cell, "Today", Look::Gold);
    Engine::SceneObject& title = Build::Placed(cell, "DayTitle", UI::Anchors::Top, {0.0f, -14.0f}, {size.x, 56.0f});
    Build::Label(title, "", DayTitleSize, Palette::Ink, Engine::TextAnchor::MiddleCenter, true);
    view._dayTitleText = &title.AddComponent<UI::UniversalText>();
    // The strip reaches 200 above the cell's bottom and the title 70 below its top. That leaves 60
    // between them in a normal cell but just 10 in the last one, which is 280 high.
    Engine::SceneObject& rewards = Build::Placed(cell, "Rewards", UI::Anchors::Bottom, {0.0f, 30.0f},
                                                 {size.x, RewardSlot.y});
    Look::Stack<Engine::UI::HorizontalLayoutGroup>(rewards, 8.0f, Engine::UI::TextAnchor::MiddleCenter);
    // The slots are added in order and left empty, so the view can show at most RewardSlots
    // rewards, the first one on the left.
    for (int slot = 0; slot < RewardSlots; ++slot) view._rewardViews.emplace_back(&RewardSlotView(rewards, slot));
    AddClaimedMark(cell, view);
    if (lastDay) {
        AddLostPrizeMark(cell, view);
    } else {
        AddSkippedMark(cell, view);
    }
    return view;
}

void BuildWeek(Engine::SceneObject& panel, DailyBonusPopup& popup) {
    // The width of three cells and two gaps, 3 * 272 + 2 * 24 = 864, so the last cell lines up
    // with the edges of the rows above and leaves 48 on either side of the panel.
    const float rowWidth = CellsPerRow * Cell.x + (CellsPerRow - 1) * CellGap;
    for (int day = 0; day + 1 < DaysInBonusWeek; ++day) {
        const int column = day % CellsPerRow;
        const int row = day / CellsPerRow;
        // Taking one from the column centres a row of three, so this holds for CellsPerRow of 3
        // alone. Day 4, for example, is column 1 of row 1 and lands at x = 0, y = -250 - 354 =
        // -604.
        const Vector2 position{(static_cast<float>(column) - 1.0f) * (Cell.x + CellGap),
                               GridTop - static_cast<float>(row) * (Cell.y + CellGap)};
        // The position in _days is the day's index, so the cells must be added in day order with
        // the last day after the loop.
        popup._days.emplace_back(&BuildDayCell(panel, day, position, Cell));
    }
    // The 2 is the number of full rows above, six days in threes. It does not follow a change of
    // CellsPerRow or DaysInBonusWeek.
    const float lastTop = GridTop - 2.0f * (Cell.y + CellGap);
    popup._days.emplace_back(&BuildDayCell(panel, DaysInBonusWeek - 1, {0.0f, lastTop}, {rowWidth, LastCellHeight}));
}

// Builds two sets in the same strip: one wide claim button, or a plain claim beside a doubled one.
// They overlap and all start active, so the popup has to choose which set to show.
void BuildClaimButtons(Engine::SceneObject& panel, DailyBonusPopup& popup) {
    auto& claim = Look::Action(panel, "ClaimButton", {0.0f, ButtonBottom}, MainButton, Palette::Coral, "Claim");
    Build::Localised(*claim.GameObject().Child(0), "DailyClaim");
    popup._claimButton = &claim;
    auto& single = Look::Action(panel, "DoubleButtonClaim", {-HalfButtonOffset, ButtonBottom}, HalfButton,
                                Palette::Coral, "Claim");
    Build::Localised(*single.GameObject().Child(0), "DailyClaim");
    popup._doubleButtonClaim = &single;
    auto& doubled = Look::Action(panel, "DoubleButton", {HalfButtonOffset, ButtonBottom}, HalfButton, Palette::Violet,
                                 "Claim x2");
    Build::Localised(*doubled.GameObject().Child(0), "DailyClaimX2");
    popup._doubleButton = &doubled;
}

// The week shows once a day by itself: its close marks the day of its promo.
Engine::SceneObject& BuildWeekPopup(Engine::SceneObject& parent, std::string name, const char* lineId,
                                    const char* titleKey, const char* promoId) {
    auto frame = Build::PopupFrame<DailyBonusPopup>(parent, std::move(name), Panel);
    DailyBonusPopup& popup = frame.popup;
    popup._configID = lineId;
    // The trigger sits on the popup's root and takes the promo id of its own line, so each week's
    // showing is marked under the id passed in for it.
    auto& dayMark = frame.root.AddComponent<UI::OneShowPerDayPromoTrigger>();
    dayMark._promoPopup = &popup;
    dayMark._promoID = promoId;
    // The English title is the same for both lines; the key is what makes them differ once
    // translated.
    Build::Localised(Look::Title(frame.panel, "Daily bonus").GameObject(), titleKey);
    UI::UniversalText& line = Look::TextLine(frame.panel, "Subtitle", -150.0f, 70.0f, "Come back every day for a reward",
                                             Look::BodySize, Palette::InkSoft, false);
    Build::Localised(line.GameObject(), "DailyBonusSubtitle");
    BuildWeek(frame.panel, popup);
    BuildClaimButtons(frame.panel, popup);
    Look::CloseCross(frame.panel);
    return frame.root;
}

Engine::SceneObject& BuildDailyBonusPopup(Engine::SceneObject& parent) {
    return BuildWeekPopup(parent, "DailyBonusPopup", DailyLineId, "DailyBonusTitle", DailyBonusPromoId);
}

// Binds the VIP line's ids to the shared builder, as a template is registered as a function of the
// parent alone.
Engine::SceneObject& BuildVipDailyBonusPopup(Engine::SceneObject& parent) {
    return BuildWeekPopup(parent, "VipDailyBonusPopup", VipLineId, "VipDailyBonusTitle", VipDailyBonusPromoId);
}

// The lobby's button: a round violet face with the calendar, its caption under it.
Engine::SceneObject& BuildDailyBonusButton(Engine::SceneObject& parent) {
    const Look::HeaderButton button =
        Look::RoundHeaderButton(parent, "DailyBonusButton", Palette::Violet, "calendar", CaptionOverhang);
    // The click behaviour goes on the round face, while the root, which also holds the caption, is
    // what the template returns.
    button.face.AddComponent<DailyRewardButton>();
    UI::UniversalText& caption = Look::HeaderCaption(button.caption, "Label", Palette::Violet);
    caption.SetText("Bonus");
    Build::Localised(caption.GameObject(), "DailyBonusButton");
    return button.root;
}

}  // namespace

void RegisterDailyBonusPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register("Popups/DailyBonusPopup", BuildDailyBonusPopup);
    prefabs.Register("Popups/VipDailyBonusPopup", BuildVipDailyBonusPopup);
    // The lobby button's address is a shared constant, unlike the popups' addresses, which are
    // spelled out here.
    prefabs.Register(DailyBonusButtonAddress, BuildDailyBonusButton);
}

}  // namespace Tintora::Economy
