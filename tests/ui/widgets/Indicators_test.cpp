/*
 * Exercises widgets that react to outside state: a badge driven by integer preferences, a tooltip
 * with timed text and hiding, a border picked by rarity, and a switcher that sets animator bools
 * as popups open and close. Where enabling matters, a test builds the object inactive, fills in
 * the component and then activates it, so that enabling sees the full setup. Time passes by
 * stepping the loop, so frame counts stand for seconds.
 */
#include <gtest/gtest.h>

#include "core/contracts/IContentRarityLookup.h"
#include "core/events/EventsManager.h"
#include "core/services/Service.h"
#include "engine/anim/Animator.h"
#include "engine/io/Preferences.h"
#include "ui/PopupsTestSupport.h"
#include "ui/widgets/Indicators.h"

namespace Tintora::UiTests {

// Rarity indexes by picture id.
class RarityTable final : public Core::Service, public ContentApp::IContentRarityLookup {
    TINTORA_LOCATOR_CLASS(Tintora::UiTests::RarityTable)
    TINTORA_SERVICE_BIND(ContentApp::IContentRarityLookup)
public:
    // An id missing from the map gives nullopt, which a caller can tell apart from a stored 0. The
    // key is copied into a std::string because this map cannot be searched with a string_view.
    std::optional<int> GetContentRarityIndex(std::string_view contentId) const override {
        const auto found = rarities.find(std::string(contentId));
        return found == rarities.end() ? std::nullopt : std::optional<int>(found->second);
    }
    std::map<std::string, int> rarities;
};

// An animator with the states and bools the tests read.
inline Engine::Animator& TestAnimator(Engine::SceneObject& object) {
    auto& animator = object.AddComponent<Engine::Animator>();
    // EXPECT_TRUE rather than ASSERT_TRUE, since a fatal assertion needs a function that returns
    // void. The three bools start false, so a true read later proves that something set it.
    EXPECT_TRUE(animator.LoadController(R"({"defaultState": "Idle", "bools": {"popup": false, "except": false, "closed": false},
        "states": [{"name": "Idle", "length": 0}, {"name": "Show", "length": 0}, {"name": "Hide", "length": 0}]})"));
    return animator;
}

}  // namespace Tintora::UiTests

namespace {

class IndicatorsTest : public ::testing::Test {
protected:
    Engine::LogCapture log;
    TestSupport::SteppedLoop frames;
};

}  // namespace

TEST_F(IndicatorsTest, TheBadgeShowsWhileAnyFlagHoldsOne) {
    Engine::SceneObject& button = frames.Create("ShopButton");
    button.SetActive(false);
    Engine::SceneObject& badge = button.CreateChild("Badge");
    badge.SetActive(false);
    auto& indicator = button.AddComponent<RedIndicatorHandler>();
    indicator._indicatorBody = badge;
    indicator._triggerList = {"coins_for_ads", "free_gift"};
    button.SetActive(true);
    EXPECT_FALSE(badge.ActiveSelf()) << "both keys absent";

    struct Case {
        int coins;
        int gift;
        bool shown;
    };
    // A flag counts at exactly 1: coins at 2 with no gift leave the badge hidden. One flag at 1 is
    // enough on its own.
    for (const Case c : {Case{1, 0, true}, Case{0, 0, false}, Case{2, 0, false}, Case{0, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.coins << " " << c.gift);
        Engine::Preferences::SetInt("coins_for_ads", c.coins);
        Engine::Preferences::SetInt("free_gift", c.gift);
        // Whichever key is published, every key of the list is looked at.
        Core::EventsManager::Instance().Publish<std::string>(ContentApp::GameUIEvents::ChangeShopIndicator,
                                                             "some_other_key");
        EXPECT_EQ(badge.ActiveSelf(), c.shown);
        EXPECT_EQ(indicator.IndicatorActiveState(), c.shown);
    }
    // Coins are already 0 from the last case, so clearing the gift turns the state off. From
    // there, a true state would show that the event published below reached the disabled
    // indicator.
    Engine::Preferences::SetInt("free_gift", 0);
    Core::EventsManager::Instance().Publish<std::string>(ContentApp::GameUIEvents::ChangeShopIndicator, "free_gift");
    ASSERT_FALSE(indicator.IndicatorActiveState());
    button.SetActive(false);
    Engine::Preferences::SetInt("coins_for_ads", 1);
    Core::EventsManager::Instance().Publish<std::string>(ContentApp::GameUIEvents::ChangeShopIndicator, "coins_for_ads");
    EXPECT_FALSE(indicator.IndicatorActiveState()) << "a disabled indicator does not listen";
    button.SetActive(true);
    EXPECT_TRUE(indicator.IndicatorActiveState()) << "it looks again when enabled";
}

TEST_F(IndicatorsTest, TheBadgeIsTouchedOnlyOnAChange) {
    Engine::SceneObject& button = frames.Create("Button");
    button.SetActive(false);
    Engine::SceneObject& badge = button.CreateChild("Badge");
    auto& indicator = button.AddComponent<RedIndicatorHandler>();
    indicator._indicatorBody = badge;
    button.SetActive(true);
    EXPECT_TRUE(badge.ActiveSelf()) << "the state starts false, so the scene's visibility stays";
}

TEST_F(IndicatorsTest, TheTooltipShowsItsTextAfterTheDelayAndHidesAtTheDisplayTime) {
    Engine::SceneObject& object = frames.Create("Tooltip");
    object.SetActive(false);
    auto& tooltip = object.AddComponent<TooltipOverlay>();
    tooltip._animator = UiTests::TestAnimator(object);
    tooltip._text = object.CreateChild("Text").AddComponent<Engine::UI::Text>();
    object.SetActive(true);
    EXPECT_EQ(TooltipOverlay::Instance(), &tooltip);
    Engine::Animator& animator = *tooltip._animator;

    // The counts here fit frames of 0.02 s: 5 frames make 0.1 s, short of the 0.2 s delay, and 11
    // make 0.22 s.
    tooltip.Show("first", "", {}, 0.2f, 1.0f);
    EXPECT_EQ(animator.CurrentStateName(), "Show");
    frames.Step(5);
    EXPECT_EQ(tooltip._text->GetText(), "") << "the text waits for its delay";
    frames.Step(6);
    EXPECT_EQ(tooltip._text->GetText(), "first");
    tooltip.Show("second", "", {}, 0.0f, 3.0f);
    // These frames bring the total to 1.12 s since the first call. That is past its display time
    // of 1 s, which therefore runs from the call and not from the end of the delay (1.2 s), and
    // well short of the second call's 3 s.
    frames.Step(45);
    EXPECT_EQ(animator.CurrentStateName(), "Hide") << "the first call's display time hides the second tooltip too";

    // A display time shorter than the delay: the text at the delay, Hide one frame later.
    animator.Play("Idle");
    tooltip.Show("third", "", {}, 0.5f, 0.1f);
    frames.Step(25);
    EXPECT_EQ(tooltip._text->GetText(), "third");
    EXPECT_EQ(animator.CurrentStateName(), "Show");
    frames.Step();
    EXPECT_EQ(animator.CurrentStateName(), "Hide");
}

TEST_F(IndicatorsTest, TheCloseButtonRunsTheClickActionOncePerPressHoweverOftenEnabled) {
    Engine::SceneObject& object = frames.Create("Tooltip");
    object.SetActive(false);
    auto& tooltip = object.AddComponent<TooltipOverlay>();
    tooltip._animator = UiTests::TestAnimator(object);
    tooltip._close = object.CreateChild("Close").AddComponent<Engine::UI::Button>();
    object.SetActive(true);
    // If enabling again added a second click listener beside the first, the single press below
    // would count 2.
    object.SetActive(false);
    object.SetActive(true);
    int clicks = 0;
    tooltip.Show("text", "", [&] { ++clicks; }, 0.0f, 6.0f);
    // No frame passes between the press and the checks, so both the action and Hide have to happen
    // inside Invoke.
    tooltip._close->OnClick().Invoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tooltip._animator->CurrentStateName(), "Hide");
}

TEST_F(IndicatorsTest, ATooltipIconReplacesTheOneBefore) {
    frames.loop.PrefabRegistry().Register("Icons/Quest", [](Engine::SceneObject& parent) -> Engine::SceneObject& {
        // A new child is made under the given parent on each call, so the holder would end up with
        // two if the first icon were not removed.
        return parent.CreateChild("QuestIcon");
    });
    Engine::SceneObject& object = frames.Create("Tooltip");
    auto& tooltip = object.AddComponent<TooltipOverlay>();
    Engine::SceneObject& holder = object.CreateChild("Icon");
    tooltip._iconParent = holder;
    tooltip.Show("a", "Icons/Quest", {}, 0.0f, 6.0f);
    frames.Step(2);
    tooltip.Show("b", "Icons/Quest", {}, 0.0f, 6.0f);
    frames.Step(2);
    EXPECT_EQ(holder.ChildCount(), 1u);
    EXPECT_TRUE(holder.ActiveSelf());
    tooltip.Show("c", "", {}, 0.0f, 6.0f);
    EXPECT_FALSE(holder.ActiveSelf()) << "no icon: the holder is hidden";
}

TEST_F(IndicatorsTest, TheFrameOfAPictureFollowsItsRarity) {
    auto& table = frames.Create("Catalogue").AddComponent<UiTests::RarityTable>();
    table.rarities = {{"silver_cat", 1}, {"gold_fox", 2}, {"odd", 3}};
    Engine::SceneObject& holder = frames.Create("Frames");
    auto& frame = holder.AddComponent<FrameHandler>();
    // The place in _borders is the rarity index, so the order matters: 0 None, 1 Silver, 2 Gold.
    for (const char* name : {"None", "Silver", "Gold"}) {
        Engine::SceneObject& border = holder.CreateChild(name);
        border.SetActive(false);
        frame._borders.emplace_back(border);
    }
    struct Case {
        const char* id;
        int shown;
    };
    // Index 3 has no border among the three and an unknown id has no index; both fall back to
    // border 0.
    for (const Case c : {Case{"silver_cat", 1}, Case{"gold_fox", 2}, Case{"odd", 0}, Case{"unknown", 0}}) {
        SCOPED_TRACE(c.id);
        frame.ShowFrameForContent(c.id);
        EXPECT_EQ(frame.BorderId(), c.shown);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(frame._borders[static_cast<size_t>(i)]->ActiveSelf(), i == c.shown);
    }
}

namespace {

class AnimateSwitcherTest : public UiTests::PopupsTest {};

}  // namespace

TEST_F(AnimateSwitcherTest, PopupsOpeningAndAllClosingSetTheirFlags) {
    StartPopups();
    Engine::SceneObject& panel = frames.Create("Panel");
    panel.SetActive(false);
    Engine::Animator& animator = UiTests::TestAnimator(panel);
    auto& switcher = panel.AddComponent<AnimateSwitcher>();
    // A trigger pairs the name of an animator bool with the value to write into it. The triggers
    // are in place before the panel is activated.
    switcher.onPopupShowTrigger = {"popup", true};
    switcher.exceptPopups = {{"except", true}, {A}};
    switcher.onAllPopupsClosedTrigger = {"closed", true};
    panel.SetActive(true);
    frames.Step();

    Open(B);
    EXPECT_TRUE(animator.GetBool("popup"));
    EXPECT_FALSE(animator.GetBool("except"));
    // An opening outside exceptPopups leaves the state Hidden; one on that list sets its own flag
    // as well and brings the state back to Shown.
    EXPECT_EQ(switcher.CurrentState(), AnimateSwitcher::States::Hidden);
    Open(A);
    EXPECT_TRUE(animator.GetBool("except"));
    EXPECT_EQ(switcher.CurrentState(), AnimateSwitcher::States::Shown);
    manager->CloseAllPopups();
    frames.Step(3);
    EXPECT_TRUE(animator.GetBool("closed"));
    EXPECT_EQ(switcher.CurrentState(), AnimateSwitcher::States::Shown);
}
