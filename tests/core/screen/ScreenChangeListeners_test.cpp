// The two screen-change listeners: the banner shown again at its place when one was showing,
// and the virtual list rebuilt from its first item once the size has been still for the delay.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/screen/UpdateAdsBannerOnScreenChange.h"
#include "core/screen/UpdateLoopListOnScreenChange.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "support/FakeAdsManager.h"
#include "support/SteppedLoop.h"

using Engine::LogCapture;
using Tintora::PLACE;
using Tintora::Ads::FakeAdsManager;
using Tintora::Core::ScreenUtility;
using Tintora::Core::UpdateAdsBannerOnScreenChange;
using Tintora::Core::UpdateLoopListOnScreenChange;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Provides a running ScreenUtility, whose size watch raises the changes both listeners wait for. A
// derived fixture adds the virtual list.
class ScreenChangeListeners : public ::testing::Test {
protected:
    ScreenChangeListeners() {
        screen().SetSize(1080, 1920);
        world.Create("ScreenUtility").AddComponent<ScreenUtility>();
        world.Step();
    }
    Engine::Screen& screen() { return world.loop.Render().GetScreen(); }
    // Turns the screen and steps until the watch has raised the change (a few frames).
    void Rotate() {
        // Both values are read before the call, so this swaps the sides and two turns restore the
        // first size.
        screen().SetSize(screen().Height(), screen().Width());
        // Four frames are 0.08 s, longer than the 0.05 s between two looks at the size.
        world.Step(4);
    }

    // The listener logs this line for every change it handles, banner or not, so the count shows
    // that it was reached even when nothing is shown.
    long BannerUpdates() const { return std::ranges::count(log.Messages(), "ScreenUtility: Ads Banner update"); }

    TestSupport::SteppedLoop world;
    LogCapture log;
};

TEST_F(ScreenChangeListeners, TheBannerIsShownAgainAtItsPlaceOnlyWhileShowing) {
    auto& ads = world.Create("Ads").AddComponent<FakeAdsManager>();
    auto& listener = world.Create("Banner").AddComponent<UpdateAdsBannerOnScreenChange>();
    world.Step();

    Rotate();  // no banner
    EXPECT_THAT(ads.ShowBannerCalls(), IsEmpty());
    EXPECT_EQ(BannerUpdates(), 1);

    ads.SetBanner(true, PLACE::Lobby);
    Rotate();
    // Time for a wrong second call: one change must show the banner once, not once per look.
    world.Step(20);
    EXPECT_THAT(ads.ShowBannerCalls(), ElementsAre(PLACE::Lobby));
    EXPECT_EQ(BannerUpdates(), 2);

    // A disabled listener takes no part in the change at all, and enabling it again must bring
    // back exactly one call per change, not two.
    listener.SetEnabled(false);
    Rotate();
    EXPECT_THAT(ads.ShowBannerCalls(), ElementsAre(PLACE::Lobby));
    listener.SetEnabled(true);
    Rotate();
    EXPECT_THAT(ads.ShowBannerCalls(), ElementsAre(PLACE::Lobby, PLACE::Lobby));
}

// The listener has to cope with there being no ads manager in the scene: it logs the change and
// shows nothing.
TEST_F(ScreenChangeListeners, WithoutAnAdsServiceTheChangeIsOnlyLogged) {
    world.Create("Banner").AddComponent<UpdateAdsBannerOnScreenChange>();
    world.Step();
    Rotate();
    EXPECT_EQ(BannerUpdates(), 1);
}

TEST_F(ScreenChangeListeners, ANewScreenUtilityKeepsItsOwnHandlers) {
    auto& ads = world.Create("Ads").AddComponent<FakeAdsManager>();
    ads.SetBanner(true, PLACE::Shop);
    auto& listener = world.Create("Banner").AddComponent<UpdateAdsBannerOnScreenChange>();
    world.Step();

    // The utility is replaced; a listener of the new one must not lose its handler when the
    // old listener stops listening.
    Engine::DestroyImmediate(ScreenUtility::Instance()->GameObject());
    world.Create("ScreenUtility2").AddComponent<ScreenUtility>();
    world.Step();
    auto& second = world.Create("Banner2").AddComponent<UpdateAdsBannerOnScreenChange>();
    world.Step();
    // The old listener still holds a subscription number from the destroyed utility. If the new
    // utility counts its numbers the same way, giving the old one back blindly would remove the
    // second listener's handler.
    listener.SetEnabled(false);
    Rotate();
    // Exactly one call, made by the second listener, as the first is disabled.
    EXPECT_THAT(ads.ShowBannerCalls(), ElementsAre(PLACE::Shop));
    EXPECT_TRUE(second.Enabled());
}

// A list of 100 items, each 100 high, in a viewport 400 high, so only a few are bound at a time. A
// rebuild shows itself in two ways: more binds and a return to the first item.
class LoopListRebuild : public ScreenChangeListeners {
protected:
    LoopListRebuild() {
        Engine::SceneObject& canvas = world.Create("Canvas");
        canvas.AddComponent<Engine::UI::Canvas>();
        Engine::SceneObject& viewport = canvas.CreateChild("Viewport");
        viewport.GetRectTransform() = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 400}};
        content = &viewport.CreateChild("Content");
        content->GetRectTransform() = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}};
        auto& scroll = viewport.AddComponent<Engine::UI::ScrollRect>();
        scroll.SetContent(content);
        scroll.SetHorizontal(false);
        list = &content->AddComponent<Engine::UI::VirtualList>();
        list->SetItemSize({400, 100});
        list->Init(100, {[](Engine::SceneObject& parent) -> Engine::SceneObject& { return parent.CreateChild("Item"); },
                         [this](Engine::SceneObject&, int) { ++binds; }});
        listener = &world.Create("Rebuild").AddComponent<UpdateLoopListOnScreenChange>();
        // Assigned before the first frame, so the listener has its list when it starts.
        listener->loopList = list;
        world.Step();
    }

    Engine::SceneObject* content = nullptr;
    Engine::UI::VirtualList* list = nullptr;
    UpdateLoopListOnScreenChange* listener = nullptr;
    int binds = 0;
};

TEST_F(LoopListRebuild, RebuiltFromTheFirstItemOnceTheSizeIsStillForTheDelay) {
    list->MoveToIndex(30);
    world.Step();
    // The starting point has to be away from the top, or a return to index 0 would prove nothing.
    ASSERT_EQ(list->FirstShownIndex(), 29);
    const int bindsBefore = binds;

    Rotate();  // noticed within 4 frames (0.08 s); the wait of 1.5 s starts there
    world.Step(60);  // 1.2 s more
    EXPECT_EQ(binds, bindsBefore);
    // About 1.28 s have passed at most, so without a restart the rebuild would come within the
    // next 60 frames and the check after them would fail.
    Rotate();  // restarts the wait
    world.Step(60);
    EXPECT_EQ(binds, bindsBefore);
    EXPECT_EQ(list->FirstShownIndex(), 29);
    // At least 1.2 s and 0.4 s, together 1.6 s, since the second change was noticed: the delay of
    // 1.5 s is over.
    world.Step(20);
    EXPECT_GT(binds, bindsBefore);
    EXPECT_EQ(list->FirstShownIndex(), 0);
    EXPECT_FLOAT_EQ(content->GetRectTransform().anchoredPosition.y, 0.0f);

    const int bindsAfter = binds;
    // Four seconds, enough for two more delays if the wait were to start itself again.
    world.Step(200);  // one rebuild per change
    EXPECT_EQ(binds, bindsAfter);
}

TEST_F(LoopListRebuild, AListGoneBeforeTheRebuildIsReported) {
    // The list is a component of this object and goes with it, while the listener still refers to
    // it. The rebuild must notice this after its wait and log it; 100 frames are 2 s.
    Engine::DestroyImmediate(*content);
    Rotate();
    world.Step(100);
    EXPECT_TRUE(log.Contains("UpdateLoopListOnScreenChange: no list to rebuild"));
}

}  // namespace
