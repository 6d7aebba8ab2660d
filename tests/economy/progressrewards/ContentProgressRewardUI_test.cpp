// The progress-reward bar on the colouring screen, over the real service: gifts placed and hidden
// by the opening's progress, the travelling percent label, a finished picture, a set without a
// final chest, and the gift that plays before the stage popup flies from it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "economy/progressrewards/ContentProgressRewardUI.h"
#include "economy/progressrewards/ProgressRewardsSupport.h"
#include "engine/Prefabs.h"
#include "ui/UiBuild.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::ContentProgressRewardUI;

// The tests work on the bar through the real service, the event bus and stepped frames; bar
// belongs to the scene, and the fixture keeps a plain pointer to it.
class ProgressRewardBarTest : public ProgressRewardsTest {
protected:
    // The service, then the bar on a canvas, then the picture opened.
    void StartBar(const std::string& config, float progress) {
        // Start comes first because it registers the economy's prefabs, among them the bar's
        // template, and loads the service. Open comes last, when the bar is already there to take
        // the opening's progress.
        Start(config);
        Engine::SceneObject& canvas = World().Create("Canvas");
        UI::Build::RootCanvas(canvas, 0);
        Engine::SceneObject& slot = UI::Build::Placed(canvas, "Slot", {0.5f, 0.0f}, {0.0f, 300.0f}, {1000.0f, 176.0f});
        Engine::SceneObject* root = World().loop.PrefabRegistry().Instantiate(Economy::ProgressRewardBarAddress, &slot).Get();
        ASSERT_NE(root, nullptr);
        bar = root->GetComponent<ContentProgressRewardUI>();
        ASSERT_NE(bar, nullptr);
        Open(progress);
        World().Step();
    }
    std::string Label() const { return bar->_percentLabel->text(); }
    bool GiftShown(size_t gift) const {
        const Engine::SceneObject* object = bar->Gifts().at(gift).Get();
        return object && object->ActiveSelf();
    }
    float WorldX(const Engine::SceneObject& object) const { return UI::RectWorldPosition(object).x; }

    ContentProgressRewardUI* bar = nullptr;
};

// 30 % is past the first threshold, 25, so gift 0 is hidden and the next gift is index 1. The
// label does not stand at the fill's end but halfway between the bar's start and gift 1.
TEST_F(ProgressRewardBarTest, OpenedAt30PercentThePassedGiftIsHiddenAndTheLabelSitsBeforeTheNextGift) {
    StartBar(Config({25, 50, 75}), 0.3f);
    ASSERT_TRUE(bar->Shown());
    ASSERT_EQ(bar->Gifts().size(), 4u) << "three stages and the final chest";
    EXPECT_FALSE(GiftShown(0));
    EXPECT_TRUE(GiftShown(1));
    EXPECT_TRUE(GiftShown(3));
    EXPECT_EQ(bar->NextGift(), 1);
    EXPECT_EQ(Label(), "30%");
    const float start = WorldX(*bar->_barStartPoint);
    const float next = WorldX(*bar->Gifts()[1]);
    EXPECT_NEAR(WorldX(bar->_percentLabel->GameObject()), start + (next - start) * 0.5f, 0.5f);
}

TEST_F(ProgressRewardBarTest, TheLabelShowsTheWholePercentAndIsNotRewrittenWhileItStays) {
    StartBar(Config({50}), 0.1f);
    Core::EventsManager::Instance().Publish<float>(ProgressEvents::ProgressChanged, 0.379f);
    EXPECT_EQ(Label(), "37%");
    // A text the bar would never write shows whether it writes again: 0.375 is still 37 %, so
    // "kept" survives, while 0.38 makes a new whole percent and replaces it.
    bar->_percentLabel->SetText("kept");
    Core::EventsManager::Instance().Publish<float>(ProgressEvents::ProgressChanged, 0.375f);
    EXPECT_EQ(Label(), "kept");
    Core::EventsManager::Instance().Publish<float>(ProgressEvents::ProgressChanged, 0.38f);
    EXPECT_EQ(Label(), "38%");
}

TEST_F(ProgressRewardBarTest, AFinishedPictureHidesTheBar) {
    StartBar(Config({25, 50, 75}), 1.0f);
    EXPECT_FALSE(bar->Shown());
}

TEST_F(ProgressRewardBarTest, ASetWithoutAFinalChestHasNoFinalGiftAndItsFinalStageIsIgnored) {
    StartBar(Config({50}, ""), 0.0f);
    ASSERT_EQ(bar->Gifts().size(), 1u);
    // With one stage and no final chest, index 1 is the place the final gift would have. Opening
    // it must neither delay the popup nor leave a position to fly from.
    bar->OnOpenReward(1);
    EXPECT_EQ(rewards->DelayPopupShowTime(), 0.0f);
    EXPECT_FALSE(rewards->NextRewardFlyPosition());
}

TEST_F(ProgressRewardBarTest, AnOpenedGiftPlaysForASecondThenHidesAsItsPopupFliesFromIt) {
    StartBar(Config({25, 50}), 0.0f);
    // Going from 0 to 0.3 passes the 25 % gift while the picture is open, so its animation plays
    // first.
    Core::EventsManager::Instance().Publish<float>(ProgressEvents::ProgressChanged, 0.3f);
    const auto* gift = bar->Gifts()[0]->GetComponent<Engine::Animator>();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->CurrentStateName(), ContentProgressRewardUI::GiftActivateState);
    World().Step(45);  // 0.9 s
    EXPECT_TRUE(GiftShown(0));
    EXPECT_EQ(Shown(), nullptr);
    // The 45 frames before and these 40 make 85, or 1.7 s at 0.02 s a frame, which is past the
    // gift's second and leaves the popup time to load.
    World().Step(SettleFrames);
    EXPECT_FALSE(GiftShown(0));
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(bar->NextGift(), 0) << "counted at the opening only";
    EXPECT_FALSE(rewards->NextRewardFlyPosition()) << "the popup took the gift to fly from";
    // NextGift still answers 0, yet the label has moved on and stands halfway to gift 1.
    EXPECT_NEAR(WorldX(bar->_percentLabel->GameObject()),
                WorldX(*bar->_barStartPoint) + (WorldX(*bar->Gifts()[1]) - WorldX(*bar->_barStartPoint)) * 0.5f, 0.5f);
}

}  // namespace
}  // namespace Tintora::EconomyTests
