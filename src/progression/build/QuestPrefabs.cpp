// The daily quests' templates. The feed block: a white card with the title and the countdown over
// a horizontal row of quest cards (icon, task, points, an open button) ending with a see-all
// card, or the all-done panel in their place. The popup: the title, how many quests are done and
// the countdown, the day chest with its rewards (or the all-done panel) and a card per quest
// with its rewards and its collect button. Quest type icons by type.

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
#include "engine/ui/Text.h"
#include "lobby/build/LobbyLook.h"
#include "lobby/build/LobbyPrefabs.h"
#include "progression/build/ProgressionPrefabs.h"
#include "progression/build/QuestLook.h"
#include "progression/quests/QuestsService.h"
#include "progression/quests/views/MyFeedQuests.h"
#include "progression/quests/views/PopupQuests.h"
#include "ui/IconLoader.h"
#include "ui/UiBuild.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/PopupFrame.h"
#include "core/services/ServiceLocator.h"

namespace Tintora::Progression {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
namespace EconomyLook = Economy::Look;
using Engine::TextAnchor;
using Engine::Vector2;

// The number of cards built into both the feed block and the popup. The starting text "0/3" and
// the English "all three quests" spell out the same number, so they have to change with it.
constexpr int QuestsInDay = 3;
// Reward places on a popup card and in the day chest. The strips that hold them write their widths
// with a factor of 3 of their own, so a different count needs those widths changed too.
constexpr int RewardSlots = 3;
constexpr Engine::Color CardColor = Palette::Hex(0xFFF6EE);
constexpr Engine::Color ChestPanelColor = Palette::Hex(0xFFF1C9);
constexpr Engine::Color DonePanelColor = Palette::Hex(0xE3F7EC);

// ---- the feed block ----

constexpr float BlockHeight = 560.0f;
// The header's band. The cards and the all-done panel both start below it, which leaves 560 - 120
// - 30 = 410 for cards 360 tall.
constexpr float BlockHeader = 120.0f;
// A page of the row is a card across the block's width: the block is the feed's width, the
// cards stand inset from its edges and twice that apart, so each page shows one card whole.
constexpr float BlockWidth = 1020.0f;
// 1020 - 2 * 30 = 960 wide. With the gap of 60 below, the step from one card to the next is 1020,
// exactly the block's width.
constexpr Vector2 FeedCard{BlockWidth - 2.0f * QuestLook::CardInset, 360.0f};
constexpr float FeedCardGap = 2.0f * QuestLook::CardInset;
constexpr float FeedCardsBottom = 30.0f;
constexpr Vector2 OpenButton{220.0f, 96.0f};

void OpenQuestsPopup() {
    // A missing popups manager is tolerated: the press then does nothing.
    if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true)) {
        // Forget lets the popup open on its own, as a button handler has nothing to wait for.
        popups->ShowPopupAsync(POPUP::PopupQuests, UI::PopupShow::STACK).Forget();
    }
}

// A card of a fixed size in a layout row.
Engine::SceneObject& RowCard(Engine::SceneObject& row, std::string name, Vector2 size, Engine::Color color) {
    // The name is moved into CreateChild, so it must not be read again after this line.
    Engine::SceneObject& card = row.CreateChild(std::move(name));
    card.GetRectTransform().sizeDelta = size;
    Build::Sprite(card, "panel_rounded", color, true);
    return card;
}

// Adds one quest page as the last child of the row. It returns nothing, so BuildFeedBlock finds
// the new card by its place at the end of the row.
void BuildFeedCard(Engine::SceneObject& row, int index) {
    Engine::SceneObject& card = RowCard(row, "Quest" + std::to_string(index + 1), FeedCard, CardColor);
    auto& view = card.AddComponent<QuestItemViewMyFeed>();
    // Three insets (left of the icon, right of it, and at the card's right edge) and the icon come
    // off the width: 960 - 90 - 120 = 750. The text starts at 180 and so ends at 930, one inset
    // from the edge.
    const float textWidth = FeedCard.x - 3.0f * QuestLook::CardInset - QuestLook::IconSide;
    QuestLook::AddIconAndTask(card, view, -QuestLook::CardInset, textWidth);
    // The points start at x = 180, under the task text, and stand 50 above the card's bottom.
    QuestLook::AddPoints(card, view, {QuestLook::CardInset * 2.0f + QuestLook::IconSide, QuestLook::CardInset + 20.0f});
    Engine::UI::Button& open = Build::PillButton(card, "OpenButton", {1.0f, 0.0f}, {-QuestLook::CardInset, QuestLook::CardInset},
                                                 OpenButton, Palette::Violet, "Open");
    // The translation goes on the button's first child, which is taken to be its label. If
    // PillButton put another child first, the key would land on the wrong object.
    Build::Localised(*open.GameObject().Child(0), "QuestsOpen");
    view._collect = &open;
}

// The last page of the row: the day chest and the button to the popup.
void BuildSeeAllCard(Engine::SceneObject& row, MyFeedQuests& block) {
    // The same size as a quest card, so that the row's last page takes the same step as the
    // others.
    Engine::SceneObject& card = RowCard(row, "SeeAll", FeedCard, ChestPanelColor);
    Engine::SceneObject& chest = Build::Placed(card, "Chest", {0.0f, 0.5f}, {QuestLook::CardInset, 20.0f}, {150.0f, 150.0f});
    chest.AddComponent<UI::IconLoader>().LoadAsync(QuestsService::ICONS_PATH_GIFT);
    // The text starts at 30 + 150 + 30 = 210, right of the chest, and is 720 wide, so it ends at
    // 930, one inset from the card's edge.
    Engine::SceneObject& text = Build::Placed(card, "Text", {0.0f, 1.0f}, {210.0f, -QuestLook::CardInset},
                                              {FeedCard.x - 240.0f, 170.0f});
    QuestLook::LocalisedLabel(text, "QuestsDayChest", "Collect all three quests for the day's chest",
                              QuestLook::TaskTextSize, Palette::Ink, TextAnchor::UpperLeft, true);
    Engine::UI::Button& all = Build::PillButton(card, "SeeAllButton", {1.0f, 0.0f},
                                                {-QuestLook::CardInset, QuestLook::CardInset}, {300.0f, 96.0f},
                                                Palette::Coral, "See all");
    Build::Localised(*all.GameObject().Child(0), "QuestsSeeAll");
    // The listener holds an Engine::Ref and not the plain reference, because it may be called
    // after the block is gone. In that case only OnSeeAll is skipped and the popup still opens.
    const Engine::Ref<MyFeedQuests> blockRef = &block;
    all.OnClick().AddListener([blockRef] {
        if (const MyFeedQuests* live = blockRef.Get()) live->OnSeeAll();
        OpenQuestsPopup();
    });
}

// The countdown at the header's right: "New quests in" over the time.
UI::UniversalText& HeaderTimer(Engine::SceneObject& header) {
    // The caption is centred 22 above the header's middle line and the time 24 below it, so the
    // two lines, 44 and 50 tall, meet at about the middle.
    Engine::SceneObject& caption = Build::Placed(header, "TimerCaption", {1.0f, 0.5f}, {-QuestLook::CardInset, 22.0f},
                                                 {360.0f, 44.0f});
    QuestLook::LocalisedLabel(caption, "QuestsNewIn", "New quests in", 30, Palette::InkSoft, TextAnchor::MiddleRight,
                              false);
    Engine::SceneObject& timer = Build::Placed(header, "Timer", {1.0f, 0.5f}, {-QuestLook::CardInset, -24.0f},
                                               {360.0f, 50.0f});
    Build::Label(timer, "00:00:00", 40, Palette::Ink, TextAnchor::MiddleRight, true);
    return timer.AddComponent<UI::UniversalText>();
}

void BuildAllDonePanel(Engine::SceneObject& parent, MyFeedQuests& block) {
    // Uses the same band as the Cards object in BuildFeedBlock, so swapping one for the other does
    // not change the block's height. If one of the two bands is changed, the other has to follow.
    Engine::SceneObject& done = Lobby::Look::Between(parent, "AllDone", BlockHeader, FeedCardsBottom);
    Build::Sprite(Build::Filling(done, "Background", QuestLook::CardInset), "panel_rounded", DonePanelColor);
    Lobby::Look::RoundBadge(done, "Tick", {0.5f, 0.5f}, {0.0f, 70.0f}, 120.0f, Palette::Success, "checkmark");
    Engine::SceneObject& text = Build::Placed(done, "Text", UI::Anchors::Centre, {0.0f, -40.0f}, {860.0f, 60.0f});
    QuestLook::LocalisedLabel(text, "QuestsAllDone", "All quests done for today!", 44, Palette::Ink,
                              TextAnchor::MiddleCenter, true);
    Engine::SceneObject& timer = Build::Placed(done, "Timer", UI::Anchors::Centre, {0.0f, -100.0f}, {860.0f, 50.0f});
    Build::Label(timer, "", 36, Palette::InkSoft, TextAnchor::MiddleCenter, false);
    // A second countdown, apart from the header's _timer. Both texts have to be kept up to date by
    // the view, since nothing links them here.
    block._timer2 = &timer.AddComponent<UI::UniversalText>();
    // The template starts with the quest cards showing and this panel hidden.
    done.SetActive(false);
    block._complateAllTasks = &done;
}

// Builds the block from the outside in: the root with its layout size and view, the content, the
// header, the row of pages and last the all-done panel. It fills the fields of MyFeedQuests as
// each part comes into being.
Engine::SceneObject& BuildFeedBlock(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("MyFeedQuests");
    auto& size = root.AddComponent<Engine::UI::LayoutElement>();
    size.SetPreferredHeight(BlockHeight);
    size.SetFlexibleWidth(1.0f);
    auto& block = root.AddComponent<MyFeedQuests>();
    // All the visible parts hang below Content, while the layout size and the view sit on the
    // root. Switching Content off therefore hides the block without switching off its view.
    Engine::SceneObject& content = Build::Filling(root, "Content");
    Build::SoftShadow(content, 24.0f, 8.0f, 0.12f);
    Build::Sprite(Build::Filling(content, "Background"), "panel_rounded", Palette::White, true);
    block._content = &content;
    Engine::SceneObject& header = Lobby::Look::TopBand(content, "Header", 0.0f, BlockHeader);
    Engine::SceneObject& title = Build::Placed(header, "Title", {0.0f, 0.5f}, {QuestLook::CardInset, 0.0f}, {520.0f, 70.0f});
    QuestLook::LocalisedLabel(title, "DailyQuestsTitle", "Daily quests", 50, Palette::Ink, TextAnchor::MiddleLeft, true);
    block._timer = &HeaderTimer(header);

    Engine::SceneObject& cards = Lobby::Look::Between(content, "Cards", BlockHeader, FeedCardsBottom);
    // The row is several times wider than the block, so without this mask the neighbouring pages
    // would be drawn outside it.
    cards.AddComponent<Engine::UI::RectMask2D>();
    Engine::UI::ScrollRect& scroll = Lobby::Look::ScrollView(cards, true, true);
    // Without inertia the row does not coast on after a drag ends.
    scroll.SetInertia(false);
    Engine::SceneObject& row = *scroll.Content();
    auto& layout = EconomyLook::Stack<Engine::UI::HorizontalLayoutGroup>(row, FeedCardGap, Engine::UI::TextAnchor::MiddleLeft);
    // The padding puts the first and the last card one inset from the row's ends, half of the gap
    // between cards.
    layout.SetPadding({QuestLook::CardInset, QuestLook::CardInset, 0.0f, 0.0f});
    // The row's width follows its children: 30 + 4 * 960 + 3 * 60 + 30 = 4080, which is four pages
    // of 1020. Scrolling by one block width thus moves by exactly one card.
    row.AddComponent<Engine::UI::ContentSizeFitter>().SetHorizontalFit(
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    for (int quest = 0; quest < QuestsInDay; ++quest) {
        BuildFeedCard(row, quest);
        // The card just built is the row's last child, so this lookup has to come before anything
        // else is added to the row. The list keeps the order of the cards on screen.
        block._questTasks.emplace_back(row.Child(row.ChildCount() - 1)->GetComponent<QuestItemViewMyFeed>());
    }
    // Added after the loop so that it is the last page. It is not put in _questTasks, which holds
    // quest cards only.
    BuildSeeAllCard(row, block);
    // _scrollContent is the masked window that holds the row, not the moving row itself, which is
    // scroll.Content().
    block._scrollContent = &cards;
    block._scrollRect = &scroll;
    BuildAllDonePanel(content, block);
    return root;
}

// ---- the popup ----

constexpr Vector2 Panel{960.0f, 1600.0f};
// The panel spans 250 to 550 below the popup's top, which leaves 30 before the cards at 580.
constexpr float TopPanelTop = -250.0f;
constexpr float TopPanelHeight = 300.0f;
constexpr Vector2 PopupCard{880.0f, 300.0f};
// Three cards with their gaps take 3 * (300 + 24) = 972, so the list ends at 1552 in a panel 1600
// tall.
constexpr float CardsTop = -580.0f;
constexpr float PopupCardGap = 24.0f;
// An icon of 72 at the top and a count of 46 at the bottom use 118 of the 120, so the two do not
// overlap.
constexpr Vector2 RewardSlot{96.0f, 120.0f};
constexpr float RewardIconSide = 72.0f;
constexpr Vector2 CardButton{260.0f, 96.0f};

// One reward place, used by the quest cards and by the day chest. The size argument is the font
// size of the count: 34 on a card and 38 in the chest. Icon and count start empty and are reached
// through the returned IconView.
UI::IconView& RewardSlotView(Engine::SceneObject& parent, std::string name, int size) {
    Engine::SceneObject& slot = parent.CreateChild(std::move(name));
    slot.GetRectTransform().sizeDelta = RewardSlot;
    auto& view = slot.AddComponent<UI::IconView>();
    Engine::SceneObject& icon = Build::Placed(slot, "Icon", UI::Anchors::Top, {0.0f, 0.0f}, {RewardIconSide, RewardIconSide});
    view._iconParent = &icon.AddComponent<UI::IconLoader>();
    Engine::SceneObject& count = Build::Placed(slot, "Count", UI::Anchors::Bottom, {0.0f, 0.0f}, {RewardSlot.x, 46.0f});
    view._countText = &Build::Label(count, "", size, Palette::Ink, TextAnchor::MiddleCenter, true);
    return view;
}

// The card's button place: a grey "In progress" plate, or the coral collect button.
void AddCardButtons(Engine::SceneObject& card, QuestItemViewPopup& view) {
    // The three forms of the button place share this corner and the size CardButton, so a change
    // of state does not shift the card's layout.
    const Vector2 at{-QuestLook::CardInset, QuestLook::CardInset};
    Engine::SceneObject& normal = Build::Placed(card, "InProgress", {1.0f, 0.0f}, at, CardButton);
    Build::Sprite(normal, "tab_selected", Palette::Groove);
    Engine::SceneObject& label = Build::Filling(normal, "Label");
    QuestLook::LocalisedLabel(label, "QuestsInProgress", "In progress", 36, Palette::InkSoft, TextAnchor::MiddleCenter,
                              true);
    // The in-progress plate and the collect button are both left active by the template. The view
    // gets a pointer to each form and has to show just one.
    view._buttonNormal = &normal;
    Engine::UI::Button& collect = Build::PillButton(card, "CollectButton", {1.0f, 0.0f}, at, CardButton, Palette::Coral,
                                                    "Collect");
    Build::Localised(*collect.GameObject().Child(0), "QuestsCollect");
    // Two fields for one button: _buttonCollect is its object, for showing and hiding, and
    // _collect is the button component, for presses.
    view._buttonCollect = &collect.GameObject();
    view._collect = &collect;
    Engine::SceneObject& collected = Build::Placed(card, "Collected", {1.0f, 0.0f}, at, CardButton);
    Build::Sprite(collected, "tab_selected", DonePanelColor);
    // The tick ends at 18 + 56 = 74, and the label, 170 wide and 16 from the right edge of 260,
    // starts at 74 as well. A wider label would run into the tick.
    Engine::SceneObject& tick = Build::Placed(collected, "Tick", {0.0f, 0.5f}, {18.0f, 0.0f}, {56.0f, 56.0f});
    Build::Sprite(tick, "button_round", Palette::Success);
    Build::Sprite(Build::Filling(tick, "Icon", 12.0f), "checkmark", Palette::White).SetPreserveAspect(true);
    Engine::SceneObject& done = Build::Placed(collected, "Label", {1.0f, 0.5f}, {-16.0f, 0.0f}, {170.0f, 60.0f});
    QuestLook::LocalisedLabel(done, "QuestsCollected", "Done", 36, Palette::Success, TextAnchor::MiddleRight, true);
    collected.SetActive(false);
    view._check = &collected;
}

// Builds a whole popup card with its view wired. It serves both the popup's list and the
// separately registered test card, so a change here shows in both.
Engine::SceneObject& BuildPopupCard(Engine::SceneObject& parent, std::string name) {
    Engine::SceneObject& card = parent.CreateChild(std::move(name));
    card.GetRectTransform().sizeDelta = PopupCard;
    Build::Sprite(card, "panel_rounded", CardColor, true);
    auto& view = card.AddComponent<QuestItemViewPopup>();
    // Leaves room for the rewards as well: 880 - 90 - 120 - 288 = 382. The text runs from 180 to
    // 562, exactly where the reward strip begins (880 - 30 - 288).
    const float textWidth = PopupCard.x - 3.0f * QuestLook::CardInset - QuestLook::IconSide - 3.0f * RewardSlot.x;
    QuestLook::AddIconAndTask(card, view, -QuestLook::CardInset, textWidth);
    QuestLook::AddPoints(card, view, {QuestLook::CardInset * 2.0f + QuestLook::IconSide, QuestLook::CardInset + 20.0f});
    Engine::SceneObject& rewards = Build::Placed(card, "Rewards", {1.0f, 1.0f}, {-QuestLook::CardInset, -20.0f},
                                                 {3.0f * RewardSlot.x, RewardSlot.y});
    // No spacing, because the three slots of 96 already fill the strip's 288. Aligned right, so
    // that fewer rewards stay at the card's edge.
    EconomyLook::Stack<Engine::UI::HorizontalLayoutGroup>(rewards, 0.0f, Engine::UI::TextAnchor::MiddleRight);
    for (int slot = 0; slot < RewardSlots; ++slot) {
        view._rewardViews.emplace_back(&RewardSlotView(rewards, "Reward" + std::to_string(slot + 1), 34));
    }
    AddCardButtons(card, view);
    return card;
}

// The day chest with the day reward's lines, or the all-done panel in its place.
void BuildTopPanels(Engine::SceneObject& panel, PopupQuests& popup) {
    // The chest and the all-done panel below have the same place and size, so one can stand in for
    // the other without moving the cards.
    Engine::SceneObject& chest = Build::Placed(panel, "DayReward", UI::Anchors::Top, {0.0f, TopPanelTop},
                                               {PopupCard.x, TopPanelHeight});
    Build::Sprite(chest, "panel_rounded", ChestPanelColor);
    Engine::SceneObject& icon = Build::Placed(chest, "Chest", {0.0f, 0.5f}, {QuestLook::CardInset, 0.0f}, {190.0f, 190.0f});
    icon.AddComponent<UI::IconLoader>().LoadAsync(QuestsService::ICONS_PATH_GIFT);
    Engine::SceneObject& text = Build::Placed(chest, "Text", {0.0f, 1.0f}, {250.0f, -36.0f}, {600.0f, 110.0f});
    QuestLook::LocalisedLabel(text, "QuestsDayChest", "Collect all three quests for the day's chest", 38, Palette::Ink,
                              TextAnchor::UpperLeft, true);
    // The strip starts at 250, in line with the text above it. Three slots and two gaps need 3 *
    // 96 + 2 * 34 = 356 of its 390.
    Engine::SceneObject& strip = Build::Placed(chest, "Rewards", {0.0f, 0.0f}, {250.0f, 26.0f}, {3.0f * 130.0f, RewardSlot.y});
    EconomyLook::Stack<Engine::UI::HorizontalLayoutGroup>(strip, 34.0f, Engine::UI::TextAnchor::MiddleLeft);
    // RewardOfTheDay sits on the strip itself and holds the slots. The popup's own field below
    // gets only the whole chest panel.
    auto& day = strip.AddComponent<RewardOfTheDay>();
    for (int slot = 0; slot < RewardSlots; ++slot) {
        day._rewardViews.emplace_back(&RewardSlotView(strip, "Reward" + std::to_string(slot + 1), 38));
    }
    popup._rewardTopPanel = &chest;

    Engine::SceneObject& done = Build::Placed(panel, "AllDone", UI::Anchors::Top, {0.0f, TopPanelTop},
                                              {PopupCard.x, TopPanelHeight});
    Build::Sprite(done, "panel_rounded", DonePanelColor);
    Lobby::Look::RoundBadge(done, "Tick", {0.5f, 0.5f}, {0.0f, 50.0f}, 120.0f, Palette::Success, "checkmark");
    Engine::SceneObject& doneText = Build::Placed(done, "Text", UI::Anchors::Centre, {0.0f, -70.0f}, {800.0f, 70.0f});
    QuestLook::LocalisedLabel(doneText, "QuestsAllDone", "All quests done for today!", 44, Palette::Ink,
                              TextAnchor::MiddleCenter, true);
    // Hidden at first, so a new popup starts with the chest showing.
    done.SetActive(false);
    popup._completeTopPanel = &done;
}

// Under the title: how many quests are done, and the countdown.
void BuildStatusRow(Engine::SceneObject& panel, PopupQuests& popup) {
    // Two pairs share the row: caption and count from the left use 310, time and caption from the
    // right use 510, which leaves 60 of the 880 free between them.
    Engine::SceneObject& row = Build::Placed(panel, "Status", UI::Anchors::Top, {0.0f, -150.0f}, {PopupCard.x, 60.0f});
    Engine::SceneObject& doneCaption = Build::Placed(row, "DoneCaption", {0.0f, 0.5f}, {0.0f, 0.0f}, {150.0f, 60.0f});
    QuestLook::LocalisedLabel(doneCaption, "QuestsDone", "Done:", 36, Palette::InkSoft, TextAnchor::MiddleLeft, false);
    // The count begins right at the caption's end, 150 from the left, so a longer translation has
    // to be fitted into that width and not wrapped. The Text component exists because
    // LocalisedLabel has just added the label.
    Build::FitOnOneLine(*doneCaption.GetComponent<Engine::UI::Text>());
    Engine::SceneObject& count = Build::Placed(row, "Count", {0.0f, 0.5f}, {150.0f, 0.0f}, {160.0f, 60.0f});
    Build::Label(count, "0/3", 40, Palette::Ink, TextAnchor::MiddleLeft, true);
    popup._countCollectPoints = &count.AddComponent<UI::UniversalText>();
    Engine::SceneObject& timer = Build::Placed(row, "Timer", {1.0f, 0.5f}, {0.0f, 0.0f}, {200.0f, 60.0f});
    Build::Label(timer, "00:00:00", 40, Palette::Ink, TextAnchor::MiddleRight, true);
    popup._timer = &timer.AddComponent<UI::UniversalText>();
    // Stands left of the time: 200 for the time and 10 of space make the offset of 210.
    Engine::SceneObject& caption = Build::Placed(row, "TimerCaption", {1.0f, 0.5f}, {-210.0f, 0.0f}, {300.0f, 60.0f});
    QuestLook::LocalisedLabel(caption, "QuestsNewIn", "New quests in", 36, Palette::InkSoft, TextAnchor::MiddleRight,
                              false);
}

// The shared popup frame creates the root, the panel and the PopupQuests component. The functions
// called here add to the panel and fill the popup's fields, and the frame's root is what gets
// returned.
Engine::SceneObject& BuildQuestsPopup(Engine::SceneObject& parent) {
    auto frame = Build::PopupFrame<PopupQuests>(parent, "PopupQuests", Panel);
    PopupQuests& popup = frame.popup;
    Build::Localised(EconomyLook::Title(frame.panel, "Daily quests").GameObject(), "DailyQuestsTitle");
    BuildStatusRow(frame.panel, popup);
    BuildTopPanels(frame.panel, popup);
    Engine::SceneObject& cards = Build::Placed(frame.panel, "Cards", UI::Anchors::Top, {0.0f, CardsTop},
                                               {PopupCard.x, QuestsInDay * (PopupCard.y + PopupCardGap)});
    EconomyLook::Stack<Engine::UI::VerticalLayoutGroup>(cards, PopupCardGap, Engine::UI::TextAnchor::UpperCenter);
    for (int quest = 0; quest < QuestsInDay; ++quest) {
        Engine::SceneObject& card = BuildPopupCard(cards, "Quest" + std::to_string(quest + 1));
        // The views are added in screen order, so an index in _questTasks is also the card's place
        // from the top.
        popup._questTasks.emplace_back(card.GetComponent<QuestItemViewPopup>());
    }
    // The list object itself, whose vertical stack places whatever cards are its children.
    popup._parant = &cards;
    EconomyLook::CloseCross(frame.panel);
    return frame.root;
}

// ---- icons ----

struct QuestIcon {
    // The end of the icon's address, after ICONS_PATH. It has to match the quest type's text
    // exactly.
    const char* type;
    const char* sprite;
};

// A type without a row here gets no icon from this table, so a new quest type needs a new row.
// Several types use general sprites, such as "gift" for "Advertising".
constexpr QuestIcon QuestIcons[] = {
    {"Pattern", "quest_pattern"}, {"Boost", "hint_bulb"}, {"Difficult", "quest_difficult"},
    {"Advertising", "gift"},      {"Sticker", "sparkle"},
};

}  // namespace

// The single entry point: it also registers the albums and the achievements, so a caller does not
// have to call any of the other Register functions in the header separately.
void RegisterProgressionPrefabs(Engine::Prefabs& prefabs) {
    RegisterAlbumPrefabs(prefabs);
    prefabs.Register(Lobby::MyFeedQuestsAddress, BuildFeedBlock);
    prefabs.Register("Popups/PopupQuests", BuildQuestsPopup);
    // BuildPopupCard also needs a name, while a registered builder takes only the parent, so the
    // lambda supplies the name.
    prefabs.Register(PopupQuests::TestCardAddress, [](Engine::SceneObject& parent) -> Engine::SceneObject& {
        return BuildPopupCard(parent, "TestQuest");
    });
    for (const QuestIcon& icon : QuestIcons) {
        // The address is the path and the type joined: the row for "Pattern" is registered at
        // ICONS_PATH followed by "Pattern" and drawn with "quest_pattern".
        Economy::RegisterIcon(prefabs, std::string(QuestsService::ICONS_PATH) + icon.type, icon.sprite);
    }
    Economy::RegisterChestIcon(prefabs, "Chest", "Chest_ProggresGift_1");
    RegisterAchievementPrefabs(prefabs);
    RegisterTutorialPrefabs(prefabs);
    RegisterStoryPrefabs(prefabs);
}

}  // namespace Tintora::Progression
