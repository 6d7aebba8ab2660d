// The templates of the reward popups: the popup frame's card with the title, the chest (its icon
// and an "Open" button), and, once opened, the grid of reward cells (icon over a bold count, a
// sparkle behind) with the collect button and the violet ad button. A small animator drives the
// chest through hidden, closed, opening and opened.

#include "economy/build/EconomyLook.h"
#include "economy/build/EconomyPrefabs.h"
#include "economy/rewardpopups/BonusGetRewardPopup.h"
#include "economy/rewardpopups/OpenRewardPopup.h"
#include "economy/rewardpopups/PopupVipReward.h"
#include "economy/rewardpopups/RewardView.h"
#include "economy/rewardpopups/RewardsContainer.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "ui/IconLoader.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupFrame.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
using Engine::Vector2;

constexpr const char* RowAddress = "Rewards/RewardsRow";
constexpr const char* CellAddress = "Rewards/RewardView";
constexpr Vector2 Panel{880.0f, 1240.0f};
// Three cells with their gaps take 678 of the row's 880, while four would need 912 and stick out.
// Two rows with their gap take 492 of the grid's 500.
constexpr Vector2 Cell{210.0f, 236.0f};
constexpr float CellGap = 24.0f;
constexpr float IconSide = 150.0f;
constexpr float RowGap = 20.0f;
constexpr Vector2 MainButton{520.0f, 132.0f};
constexpr float ButtonBottom = 60.0f;
// The ad button stands above the collect button, which covers 60 to 192 from the panel's bottom;
// starting at 220 leaves 28 between them. A taller MainButton needs this raised too.
constexpr float AdsButtonBottom = 220.0f;
constexpr float ChestSide = 300.0f;
// Seconds the chest takes to open.
constexpr double OpeningSeconds = 0.35;

// The usual path is hidden, closed once IsCanShow is set, opening once IsCanOpen is set, and
// opened when the 0.35 seconds have run out. IsNotShow leads from hidden straight to opened,
// passing the chest by. No transition leaves the opened state. Looping, WhenBool and ExitTime
// apply to the state or transition named just before them, so the order of the chain matters.
Engine::AnimatorController ChestAnimatorController() {
    return Engine::AnimatorBuilder()
        .Bool(OpenRewardPopup::IsChestFlies)
        .Bool(OpenRewardPopup::IsFullCodeAnimate)
        .Bool(OpenRewardPopup::IsCanShow)
        .Bool(OpenRewardPopup::IsCanLoop)
        .Bool(OpenRewardPopup::IsCanOpen)
        .Bool(OpenRewardPopup::IsNotShow)
        .DefaultState(OpenRewardPopup::HiddenState)
        .State(OpenRewardPopup::HiddenState, 0.0)
        .State(OpenRewardPopup::ClosedState, 1.0)
        .Looping()
        .State(OpenRewardPopup::OpeningState, OpeningSeconds)
        .State(OpenRewardPopup::OpenedState, 1.0)
        .Looping()
        .Transition(OpenRewardPopup::HiddenState, OpenRewardPopup::OpenedState)
        .WhenBool(OpenRewardPopup::IsNotShow, true)
        .Transition(OpenRewardPopup::HiddenState, OpenRewardPopup::ClosedState)
        .WhenBool(OpenRewardPopup::IsCanShow, true)
        .Transition(OpenRewardPopup::ClosedState, OpenRewardPopup::OpeningState)
        .WhenBool(OpenRewardPopup::IsCanOpen, true)
        .Transition(OpenRewardPopup::OpeningState, OpenRewardPopup::OpenedState)
        .ExitTime()
        .Build();
}

// Serves both as the registered row template and as the first row built into the grid, so the rows
// look alike. The stack centres its cells and leaves their sizes alone.
Engine::SceneObject& BuildRow(Engine::SceneObject& parent) {
    Engine::SceneObject& row = Build::Placed(parent, "Row", UI::Anchors::Top, {0.0f, 0.0f}, {Panel.x, Cell.y});
    Look::Stack<Engine::UI::HorizontalLayoutGroup>(row, CellGap, Engine::UI::TextAnchor::MiddleCenter);
    return row;
}

// A cell is built blank, with an icon loader and an empty count; the view gets pointers to the
// parts that are filled in later.
Engine::SceneObject& BuildCell(Engine::SceneObject& parent) {
    Engine::SceneObject& cell = Build::Placed(parent, "RewardView", UI::Anchors::Centre, {0.0f, 0.0f}, Cell);
    auto& view = cell.AddComponent<RewardView>();
    // Added before the icon and the count so that it lies behind them.
    Engine::SceneObject& sparkle = Build::Placed(cell, "Particle", UI::Anchors::Top, {0.0f, 10.0f}, {Cell.x, Cell.x});
    Build::Sprite(sparkle, "sparkle", Look::Gold).SetPreserveAspect(true);
    view.particle = &sparkle;
    // The icon covers 12 to 162 from the cell's top and the count starts at 166, so a bigger icon
    // would run into the number.
    Engine::SceneObject& icon = Build::Placed(cell, "Icon", UI::Anchors::Top, {0.0f, -12.0f}, {IconSide, IconSide});
    view._iconLoader = &icon.AddComponent<UI::IconLoader>();
    Engine::SceneObject& count = Build::Placed(cell, "Count", UI::Anchors::Bottom, {0.0f, 0.0f}, {Cell.x, 70.0f});
    Build::Label(count, "", Look::PriceSize, Palette::Ink, Engine::TextAnchor::MiddleCenter, true);
    view._universalText = &count.AddComponent<UI::UniversalText>();
    return cell;
}

// The grid of rows, top to bottom, with the collect and ad buttons under it.
void BuildRewards(Engine::SceneObject& panel, OpenRewardPopup& popup) {
    Engine::SceneObject& rewards = Build::Filling(panel, "Rewards");
    popup.rewardsObject = &rewards;
    popup._rewardText = &Look::TextLine(rewards, "RewardText", -170.0f, 70.0f, "You got", Look::BodySize,
                                        Palette::InkSoft, false);
    Build::Localised(popup._rewardText->GameObject(), "RewardYouGot");
    // Starts 10 below the "You got" line, which ends at 240 from the top.
    Engine::SceneObject& grid = Build::Placed(rewards, "Grid", UI::Anchors::Top, {0.0f, -250.0f}, {Panel.x, 500.0f});
    Look::Stack<Engine::UI::VerticalLayoutGroup>(grid, RowGap, Engine::UI::TextAnchor::UpperCenter);
    auto& container = grid.AddComponent<RewardsContainer>();
    // The container gets one ready row, and the addresses from which rows and cells can be made.
    // Those addresses must be the ones registered in RegisterRewardPrefabs, hence the shared
    // constants.
    container.horizontalContainer = &BuildRow(grid);
    container.rowTemplate = RowAddress;
    container.rewardViewTemplate = CellAddress;
    popup.rewardsContainer = &container;
    auto& collect = Look::Action(rewards, "CollectButton", {0.0f, ButtonBottom}, MainButton, Palette::Coral, "Claim");
    popup.collectBtn = &collect;
    // The popup gets the label as well as the button so it can change the caption; the "Open"
    // button has a fixed text key instead.
    popup.collectBtnText = &Look::ButtonLabel(collect);
    auto& ads = Look::Action(rewards, "AdsButton", {0.0f, AdsButtonBottom}, MainButton, Palette::Violet, "Claim x2");
    popup.adsBtn = &ads;
    popup.adsBtnText = &Look::ButtonLabel(ads);
    // The rewards and the chest both start inactive, so a newly built popup shows neither until
    // one of them is switched on.
    rewards.SetActive(false);
}

// The chest: its icon and the button that opens it.
void BuildChest(Engine::SceneObject& panel, OpenRewardPopup& popup) {
    Engine::SceneObject& chest = Build::Filling(panel, "Chest");
    popup.chestObject = &chest;
    Engine::SceneObject& icon = Build::Placed(chest, "ChestIcon", UI::Anchors::Centre, {0.0f, 60.0f},
                                              {ChestSide, ChestSide});
    popup.iconLoader = &icon.AddComponent<UI::IconLoader>();
    popup.chestTargetRect = &icon;
    auto& open = Look::Action(chest, "OpenButton", {0.0f, ButtonBottom}, MainButton, Palette::Coral, "Open");
    Build::Localised(*open.GameObject().Child(0), "RewardOpen");
    popup.openBtn = &open;
    chest.SetActive(false);
}

// Builds the body shared by the reward popups and wires its parts into the popup's fields. TPopup
// has to be an OpenRewardPopup or derive from it, because BuildChest and BuildRewards take that
// type. The title is left empty here.
template <class TPopup>
Engine::SceneObject& BuildRewardPopup(Engine::SceneObject& parent, std::string name) {
    auto frame = Build::PopupFrame<TPopup>(parent, std::move(name), Panel);
    TPopup& popup = frame.popup;
    popup.titleLocText = &Look::Title(frame.panel, "");
    BuildChest(frame.panel, popup);
    BuildRewards(frame.panel, popup);
    // The animator sits on the panel, not on the root, and the popup reaches it through its
    // pointer. The template keyword is needed because the frame's type depends on TPopup.
    auto& animator = frame.panel.template AddComponent<Engine::Animator>();
    animator.SetController(ChestAnimatorController());
    popup.animator = &animator;
    return frame.root;
}

Engine::SceneObject& BuildOpenReward(Engine::SceneObject& parent) {
    return BuildRewardPopup<OpenRewardPopup>(parent, "OpenRewardPopup");
}

Engine::SceneObject& BuildBonusGet(Engine::SceneObject& parent) {
    return BuildRewardPopup<BonusGetRewardPopup>(parent, "BonusGetRewardPopup");
}

// The VIP chest: the daily one, or the start one while a start reward is pending.
Engine::SceneObject& BuildVipReward(Engine::SceneObject& parent) {
    Engine::SceneObject& root = BuildRewardPopup<PopupVipReward>(parent, "PopupVipReward");
    // Counts on the popup component being on the root that the frame answers. The chest ids are
    // set after the shared build, which knows nothing of them.
    auto& popup = *root.GetComponent<PopupVipReward>();
    popup._itemId = PopupVipReward::DailyChestId;
    popup._hasStartReward = true;
    popup._itemStartId = PopupVipReward::StartChestId;
    return root;
}

}  // namespace

// The row and cell go in under the addresses the rewards container carries, the popups under their
// own.
void RegisterRewardPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register(RowAddress, BuildRow);
    prefabs.Register(CellAddress, BuildCell);
    prefabs.Register("Popups/OpenReward", BuildOpenReward);
    prefabs.Register("Popups/BonusGetPopup", BuildBonusGet);
    prefabs.Register("Popups/PopupVipReward", BuildVipReward);
}

}  // namespace Tintora::Economy
