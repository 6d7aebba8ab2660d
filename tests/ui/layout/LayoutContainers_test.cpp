/*
 * Checks a container that fits its anchors to the screen's safe area and to ad banners, and a
 * nested scroll list that passes cross drags to the scroll view around it. The safe area tests set
 * the screen first, then enable a container and read its anchors as shares of the screen. The
 * banner tests also step game time, because the container searches for the ads service at
 * intervals. The scroll tests build a small scene, drag a pointer across it and compare which
 * content moved and which events the list reported.
 */
#include <gmock/gmock.h>

#include <gtest/gtest.h>
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/ui/UiScene.h"
#include "support/FakeAdsManager.h"
#include "ui/layout/LayoutContainers.h"

using Tintora::Ads::BANNER_POS;
using Tintora::Ads::FakeAdsManager;
using Tintora::UI::ScreenSafeAreaContainer;
using Tintora::UI::ScrollRectNested;

namespace {

// The null device's screen: 1080 x 1920, with a notch of 80 at the top and a home bar of 60.
constexpr float ScreenWidth = 1080.0f;
constexpr float ScreenHeight = 1920.0f;
// The area starts 60 above the bottom and ends at 60 + 1780 = 1840, which is 80 below the top
// edge.
constexpr Engine::Rect NotchedArea{0.0f, 60.0f, 1080.0f, 1780.0f};

class SafeAreaTest : public ::testing::Test {
protected:
    SafeAreaTest() { frames.loop.Render().GetScreen().SetSafeArea(NotchedArea); }

    ScreenSafeAreaContainer& MakeContainer(bool adsBannerAffect, bool homeButtonAffect = true) {
        Engine::SceneObject& object = frames.Create("SafeArea");
        // The object stays inactive until both flags are set, so enabling it already works with
        // them. The tests read the anchors straight afterwards, without stepping a frame.
        object.SetActive(false);
        auto& container = object.AddComponent<ScreenSafeAreaContainer>();
        container._adsBannerAffect = adsBannerAffect;
        container._iPhoneHomeButtonAffect = homeButtonAffect;
        object.SetActive(true);
        return container;
    }
    static Engine::RectTransform& Rect(ScreenSafeAreaContainer& container) {
        return container.GameObject().GetRectTransform();
    }

    Engine::LogCapture log;
    TestSupport::SteppedLoop frames;
};

}  // namespace

TEST_F(SafeAreaTest, AnchorsFollowTheSetSafeArea) {
    struct Case {
        bool homeButtonAffect;
        float bottom;
    };
    // Without the home button flag the bottom anchor goes down to 0, while the top stays at 1840 /
    // 1920 in both cases.
    for (const Case c : {Case{true, 60.0f / ScreenHeight}, Case{false, 0.0f}}) {
        ScreenSafeAreaContainer& container = MakeContainer(false, c.homeButtonAffect);
        EXPECT_FLOAT_EQ(Rect(container).anchorMin.x, 0.0f);
        EXPECT_FLOAT_EQ(Rect(container).anchorMin.y, c.bottom);
        EXPECT_FLOAT_EQ(Rect(container).anchorMax.x, 1.0f);
        EXPECT_FLOAT_EQ(Rect(container).anchorMax.y, 1840.0f / ScreenHeight);
    }
}

TEST_F(SafeAreaTest, AnUnchangedAreaLeavesTheAnchorsAlone) {
    ScreenSafeAreaContainer& container = MakeContainer(false);
    // A value the container would not choose itself: if it survives UpdateSafeArea, the anchors
    // were not written again.
    Rect(container).anchorMin = {0.25f, 0.25f};
    container.UpdateSafeArea();
    EXPECT_FLOAT_EQ(Rect(container).anchorMin.x, 0.25f);

    // Now the area differs, so the same call overwrites the marker: the sides become 40 / 1080 and
    // (40 + 1000) / 1080.
    frames.loop.Render().GetScreen().SetSafeArea({40.0f, 60.0f, 1000.0f, 1780.0f});
    container.UpdateSafeArea();
    EXPECT_FLOAT_EQ(Rect(container).anchorMin.x, 40.0f / ScreenWidth);
    EXPECT_FLOAT_EQ(Rect(container).anchorMax.x, 1040.0f / ScreenWidth);
}

TEST_F(SafeAreaTest, BannersTakeTheirHeightAndAChangeRefits) {
    ScreenSafeAreaContainer& container = MakeContainer(true);
    // No ads service yet: searched for every second of game time.
    frames.Step(1, 0.5);
    EXPECT_FALSE(container.HasAdsManager());
    Engine::SceneObject& services = frames.Create("Ads");
    auto& ads = services.AddComponent<FakeAdsManager>();
    ads.SetBannerOffsets(Tintora::Ads::BannerOffsets{{BANNER_POS::TOP, 150}});
    // Together with the first 0.5 s this makes 1.25 s, enough for the next search to find the
    // service.
    frames.Step(3, 0.25);
    ASSERT_TRUE(container.HasAdsManager());
    EXPECT_FLOAT_EQ(Rect(container).anchorMax.y, (1840.0f - 150.0f) / ScreenHeight);
    EXPECT_FLOAT_EQ(Rect(container).anchorMin.y, 60.0f / ScreenHeight);

    // No frame is stepped after this, so the refit has to happen inside the change itself. The new
    // offsets replace the old ones: the top returns to 1840 and the bottom rises to 60 + 100 =
    // 160.
    ads.SetBannerOffsets(Tintora::Ads::BannerOffsets{{BANNER_POS::BOTTOM, 100}});
    EXPECT_FLOAT_EQ(Rect(container).anchorMax.y, 1840.0f / ScreenHeight);
    EXPECT_FLOAT_EQ(Rect(container).anchorMin.y, 160.0f / ScreenHeight);

    // Disabled, it stops following; a destroyed ads service is no fault either.
    container.GameObject().SetActive(false);
    ads.SetBannerOffsets(std::nullopt);
    EXPECT_FLOAT_EQ(Rect(container).anchorMin.y, 160.0f / ScreenHeight);
    // Enabled again so that the service is destroyed while the container is using it; the
    // disabling that follows then has to cope with a service that is gone.
    container.GameObject().SetActive(true);
    Engine::DestroyImmediate(services);
    container.GameObject().SetActive(false);
    EXPECT_FALSE(container.HasAdsManager());
}

TEST_F(SafeAreaTest, WithoutAdsServiceTheSearchEndsAfterTenTries) {
    ScreenSafeAreaContainer& container = MakeContainer(true);
    frames.Step(45, 1.0 / 3.0);  // 15 s of game time
    const size_t warnings = log.Count(Engine::LogLevel::Warning);
    // One warning per failed try: 15 s would be time for more than ten searches a second apart, so
    // the count shows that the limit holds.
    EXPECT_EQ(warnings, static_cast<size_t>(ScreenSafeAreaContainer::AdsSearchAttempts));
    // Ten more seconds bring no further warning, so the search has really stopped and has not just
    // slowed down.
    frames.Step(30, 1.0 / 3.0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), warnings);
    EXPECT_FLOAT_EQ(Rect(container).anchorMin.y, 60.0f / ScreenHeight);
}

namespace {

using namespace UiTests;

// A page strip scrolling sideways with a vertical nested list on it.
struct NestedScene {
    UiScene ui;
    SceneObject* strip = nullptr;
    ScrollRect* pages = nullptr;
    SceneObject* listContent = nullptr;
    ScrollRectNested* list = nullptr;
    std::vector<std::string> events;

    // With pages, the list hangs on a strip 3000 wide inside a 1000 wide scroll view; without them
    // it hangs directly on the root and has no scroll view above it.
    explicit NestedScene(bool withPages) {
        SceneObject& root = ui.Box("Pages", {0, 0, 1000, 1000});
        SceneObject* listParent = &root;
        if (withPages) {
            strip = &root.CreateChild("Strip");
            strip->GetRectTransform() = {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {3000, 0}};
            pages = &root.AddComponent<ScrollRect>();
            pages->SetContent(strip);
            pages->SetVertical(false);
            listParent = strip;
        }
        SceneObject& viewport = ui.Box("List", *listParent, {100, 100, 300, 400});
        // The list is set up while its object is inactive, so it is enabled only once its content
        // and direction are known.
        viewport.SetActive(false);
        listContent = &viewport.CreateChild("Content");
        // The content is 1200 high in a viewport of 400, which leaves room to scroll.
        listContent->GetRectTransform() = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1200}};
        list = &viewport.AddComponent<ScrollRectNested>();
        list->SetContent(listContent);
        list->SetHorizontal(false);
        viewport.SetActive(true);
        list->BeginDragEvent.Subscribe([this](PointerEventData&) { events.push_back("begin"); });
        list->DragEvent.Subscribe([this](float, float) { events.push_back("drag"); });
        list->EndDragEvent.Subscribe([this](PointerEventData&) { events.push_back("end"); });
        ui.frames.Step();
    }
    float StripX() const { return strip->GetRectTransform().anchoredPosition.x; }
    float ListY() const { return listContent->GetRectTransform().anchoredPosition.y; }
};

}  // namespace

TEST(NestedScroll, ACrossDragGoesToTheParentAndAnAlongOrEvenDragStays) {
    struct Case {
        Vector2 to;
        bool toParent;
    };
    // From (250, 300) the moves are (-200, 20), (20, 150) and (150, 150). Only the first is larger
    // across the list than along it; the tie in the last stays with the list.
    const Case cases[] = {
        {{50, 320}, true},   // mainly sideways
        {{270, 450}, false}, // mainly along the list
        {{400, 450}, false}, // as much one way as the other
    };
    for (const Case& c : cases) {
        NestedScene scene(true);
        // The pointer is still down after this call, because the routing can only be seen during
        // the drag. The release below has to clear it again.
        scene.ui.Drag({250, 300}, c.to, 4, false);
        EXPECT_EQ(scene.list->RoutesToParent(), c.toParent);
        EXPECT_EQ(scene.pages->IsDragging(), c.toParent);
        EXPECT_EQ(scene.StripX() != 0.0f, c.toParent);
        EXPECT_EQ(scene.ListY() != 0.0f, !c.toParent);
        scene.ui.Release(c.to);
        EXPECT_FALSE(scene.list->RoutesToParent());
        EXPECT_FALSE(scene.pages->IsDragging());
        // The list reports the beginning and the end itself, even when the parent does the
        // scrolling.
        EXPECT_EQ(scene.events.front(), "begin");
        EXPECT_EQ(scene.events.back(), "end");
    }
}

TEST(NestedScroll, WithoutAScrollingAncestorASidewaysDragMovesNothingButIsReported) {
    NestedScene scene(false);
    // The move is (-200, 10), so it counts as sideways, and the 10 along the list must not scroll
    // it. The four steps give the four drag events.
    scene.ui.Drag({250, 300}, {50, 310}, 4);
    EXPECT_FLOAT_EQ(scene.ListY(), 0.0f);
    EXPECT_THAT(scene.events, ::testing::ElementsAre("begin", "drag", "drag", "drag", "drag", "end"));
}
