/*
 * Checks the lobby carousel, from its arithmetic to its behaviour over frames. The layout tests
 * call the planning, wrapping and drag functions directly. The Carousel fixture builds a whole
 * scene with small banner and dot templates, and its tests then move the carousel by command, by
 * waiting or by drag events and read back which promo stands in which slot. Slot indexes run on
 * without limit in both directions, and a banner is found by wrapping the index over the number of
 * banners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/promo/banners/BannerTestSupport.h"
#include "ads/promo/banners/BannersSlideshow.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Toggle.h"

using namespace Tintora;
using namespace Tintora::PromoTests;

namespace {

TEST(BannersSlideshowLayout, SlotsCoverTheViewAndOneBannerOnEachSideUnlessAllFit) {
    struct Case {
        int banners;
        float width;
        float view;
        int slots;
        bool limited;
        int first;
    };
    // Five banners of 300 in a view of 1000: three slots reach just 900, so five are needed to
    // cover it, and one more on each side makes seven, with indexes from -3 to 3. Three banners
    // take 900, less than the view, so they are limited: one slot each, starting at 0. No banners
    // give no slots, and that does not count as limited.
    for (const Case& c : {Case{5, 300.0f, 1000.0f, 7, false, -3}, Case{3, 300.0f, 1000.0f, 3, true, 0},
                          // Equal to the view is not "fits": the one banner loops on three slots.
                          Case{1, 1000.0f, 1000.0f, 3, false, -1}, Case{2, 1000.0f, 1080.0f, 5, false, -2},
                          Case{0, 300.0f, 1000.0f, 0, false, 0}}) {
        const Ads::SlideshowLayout layout = Ads::SlideshowLayout::Plan(c.banners, c.width, c.view);
        EXPECT_EQ(layout.containersCount, c.slots) << c.banners << " of " << c.width << " in " << c.view;
        EXPECT_EQ(layout.limited, c.limited) << c.banners << " of " << c.width << " in " << c.view;
        EXPECT_EQ(layout.firstIndex, c.first) << c.banners << " of " << c.width << " in " << c.view;
        // Half the width of the whole row: seven slots of 300 give 1050.
        EXPECT_FLOAT_EQ(layout.offset, c.width * static_cast<float>(c.slots) * 0.5f);
    }
    // Banners that fit stand centred: the middle of the row at the middle of the view.
    EXPECT_FLOAT_EQ(Ads::SlideshowLayout::Plan(1, 300.0f, 1000.0f).limitedContentX, 0.0f);
    // The content moves left by half the distance between the first and last banner: 300 for two
    // banners, so -150, and 600 for three, so -300.
    EXPECT_FLOAT_EQ(Ads::SlideshowLayout::Plan(2, 300.0f, 1000.0f).limitedContentX, -150.0f);
    EXPECT_FLOAT_EQ(Ads::SlideshowLayout::Plan(3, 300.0f, 1000.0f).limitedContentX, -300.0f);
}

TEST(BannersSlideshowLayout, IndexesWrapBothWaysAndDragsTurnPastTheThreshold) {
    struct Loop {
        int index;
        int max;
        int banner;
    };
    // A plain remainder would keep the minus sign: -6 % 5 is -1 in C++, and it has to become 4.
    for (const Loop& c : {Loop{-1, 5, 4}, Loop{7, 5, 2}, Loop{-6, 5, 4}, Loop{5, 5, 0}, Loop{-3, 1, 0}, Loop{4, 1, 0}}) {
        EXPECT_EQ(Ads::BannersSlideshow::GetLoopIndex(c.index, c.max), c.banner) << c.index << " of " << c.max;
    }
    Engine::LogCapture log;
    // With no banners there is nothing to wrap over, and a remainder by zero is undefined, so the
    // answer is -1 with an error in the log.
    EXPECT_EQ(Ads::BannersSlideshow::GetLoopIndex(3, 0), -1);
    EXPECT_TRUE(log.Contains(Ads::BannersSlideshow::NoBannersError));

    struct Drag {
        float dx;
        int step;
    };
    // The distance must exceed the threshold, so exactly 50 does not turn. A drag to the left,
    // with a negative distance, goes on to the next index.
    for (const Drag& c : {Drag{40.0f, 0}, Drag{-40.0f, 0}, Drag{50.0f, 0}, Drag{-60.0f, 1}, Drag{60.0f, -1}}) {
        EXPECT_EQ(Ads::BannersSlideshow::DragStep(c.dx, 50.0f), c.step) << c.dx;
    }
    // The position is divided by the width, negated and rounded to the nearest index: -160 gives
    // 0.53 and so 1, -140 gives 0.47 and so 0, and 310 gives -1.03 and so -1.
    EXPECT_EQ(Ads::BannersSlideshow::CurrentIndexAt(0.0f, 300.0f), 0);
    EXPECT_EQ(Ads::BannersSlideshow::CurrentIndexAt(-160.0f, 300.0f), 1);
    EXPECT_EQ(Ads::BannersSlideshow::CurrentIndexAt(-140.0f, 300.0f), 0);
    EXPECT_EQ(Ads::BannersSlideshow::CurrentIndexAt(310.0f, 300.0f), -1);
}

// A banner template's view: it keeps the config it was given.
class RecordedBanner : public Engine::Component, public Ads::IPromoView {
public:
    // Just the id is kept, which is enough for Shown() to tell which promo a slot was given.
    void Init(const Ads::PromoConfig& config) override { promoID = config.PromoID; }
    std::string promoID;
};

// Builds the carousel and offers ways to move and read it. At the default sizes three banners take
// 900 of the 1000 and stand still, while four or more loop; a test picks its case by the number of
// promos or by the banner width.
class Carousel : public PromoTest {
protected:
    static constexpr float ViewWidth = 1000.0f;
    static constexpr float BannerWidth = 300.0f;

    Ads::BannersSlideshow& Make(const std::vector<std::string>& promos, float bannerWidth = BannerWidth,
                                bool hideWhenEmpty = false) {
        Engine::Prefabs& prefabs = RunLoop().PrefabRegistry();
        // Registered under the default address of BannerPromo(), before any frame runs, so the
        // slots can find the template when they are filled.
        prefabs.Register("Test/Banner", [](Engine::SceneObject& parent) -> Engine::SceneObject& {
            Engine::SceneObject& banner = parent.CreateChild("Banner");
            banner.AddComponent<RecordedBanner>();
            return banner;
        });
        prefabs.Register("Test/Dot", [](Engine::SceneObject& parent) -> Engine::SceneObject& {
            Engine::SceneObject& dot = parent.CreateChild("Dot");
            dot.AddComponent<Engine::UI::Toggle>();
            return dot;
        });
        Launch(ConfigOf(promos));
        Engine::SceneObject& root = CreateObject("Carousel");
        root.GetRectTransform().sizeDelta = {ViewWidth, 300.0f};
        Engine::SceneObject& content = root.CreateChild("Content");
        content.GetRectTransform().sizeDelta = {bannerWidth, 300.0f};
        Engine::SceneObject& original = root.CreateChild("Slot");
        original.GetRectTransform().sizeDelta = {bannerWidth, 300.0f};
        original.AddComponent<Ads::BannerContainer>();
        // The model slot stays inactive, so it does not show as a banner beside the row.
        original.SetActive(false);
        Engine::SceneObject& dots = root.CreateChild("Dots");
        auto& scroll = root.AddComponent<UI::ScrollRectNested>();
        scroll.SetContent(&content);
        scroll.SetVertical(false);
        // Without inertia the content does not glide on after a drag, so the positions the tests
        // read come from the carousel's own scrolling.
        scroll.SetInertia(false);
        // Looping moves the content far past its own width, for example to -1800 at index 6, which
        // a clamped scroll would not allow.
        scroll.SetMovementType(Engine::UI::ScrollRect::MovementType::Unrestricted);
        auto& carousel = root.AddComponent<Ads::BannersSlideshow>();
        carousel._originalBanner = &original;
        carousel._contentContainer = &content;
        carousel._scrollRect = &scroll;
        carousel._toggleContainer = &dots;
        carousel._toggleAddress = "Test/Dot";
        carousel._hideWhenEmpty = hideWhenEmpty;
        // The fields above are set before the first frame; these two frames let the carousel set
        // itself up, so tests can read the slots as soon as Make returns.
        PassFrames(2, Frame);
        return carousel;
    }

    // Slot index and the promo it shows, left to right.
    static std::vector<std::pair<int, std::string>> Shown(const Ads::BannersSlideshow& carousel) {
        std::vector<std::pair<int, std::string>> shown;
        for (const Ads::BannerContainer* slot : carousel.Slots()) {
            const Engine::SceneObject* banner = slot->Banner();
            const auto* view = banner ? banner->GetComponent<RecordedBanner>() : nullptr;
            // An unfilled slot is listed as "(empty)", so it still counts in a comparison.
            shown.emplace_back(slot->Index(), view ? view->promoID : std::string("(empty)"));
        }
        return shown;
    }
    static int DotOn(const Ads::BannersSlideshow& carousel) {
        // -1 means no dot is on and -2 means more than one, so comparing with an index also proves
        // that a single dot is on.
        int on = -1;
        for (size_t k = 0; k < carousel.Toggles().size(); ++k) {
            if (carousel.Toggles()[k]->IsOn()) on = on == -1 ? static_cast<int>(k) : -2;
        }
        return on;
    }
    void ScrollTo(Ads::BannersSlideshow& carousel, int index) {
        carousel.ScrollToTargetIndex(index);
        // The limit of 600 frames is ten seconds; a scroll that never ends then fails the test's
        // checks instead of hanging the run.
        for (int frame = 0; frame < 600 && carousel.IsScrolling(); ++frame) PassFrames(1, Frame);
        // The slots follow the content one a frame.
        PassFrames(10, Frame);
    }
    float ContentX(const Ads::BannersSlideshow& carousel) const {
        return carousel._contentContainer->GetRectTransform().anchoredPosition.x;
    }

    static constexpr double Frame = 1.0 / 60.0;
};

std::vector<std::string> FivePromos() {
    // The number in each id is the banner's index, so the expected lists can be checked by
    // wrapping the slot index over 5.
    return {BannerPromo("p0"), BannerPromo("p1"), BannerPromo("p2"), BannerPromo("p3"), BannerPromo("p4")};
}

// Seven slots cover the view; as the carousel turns on or back the slots that leave one side
// come in at the other with the banner of their new index, so it goes round both ways.
TEST_F(Carousel, SlotsAreReusedAsItTurnsAndTheBannersGoRoundBothWays) {
    Ads::BannersSlideshow& carousel = Make(FivePromos());
    using Shown = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(carousel.ContainersCount(), 7);
    EXPECT_FALSE(carousel.Limited());
    // The call is qualified because the alias Shown hides the fixture's function of that name
    // inside this test.
    EXPECT_EQ(Carousel::Shown(carousel),
              (Shown{{-3, "p2"}, {-2, "p3"}, {-1, "p4"}, {0, "p0"}, {1, "p1"}, {2, "p2"}, {3, "p3"}}));
    EXPECT_EQ(DotOn(carousel), 0);

    ScrollTo(carousel, 6);
    EXPECT_FLOAT_EQ(ContentX(carousel), -6.0f * BannerWidth);
    EXPECT_EQ(carousel.GetCurrentIndex(), 6);
    EXPECT_EQ(Carousel::Shown(carousel),
              (Shown{{3, "p3"}, {4, "p4"}, {5, "p0"}, {6, "p1"}, {7, "p2"}, {8, "p3"}, {9, "p4"}}));
    // Index 6 wraps over five banners to 1, and the dot follows the banner, not the slot index.
    EXPECT_EQ(DotOn(carousel), 1);

    // Goes back past zero, eight places from 6, so all seven slots have to be placed again; -2
    // wraps to banner 3.
    ScrollTo(carousel, -2);
    EXPECT_EQ(Carousel::Shown(carousel),
              (Shown{{-5, "p0"}, {-4, "p1"}, {-3, "p2"}, {-2, "p3"}, {-1, "p4"}, {0, "p0"}, {1, "p1"}}));
    EXPECT_EQ(DotOn(carousel), 3);
    // Each slot stands at its index's place.
    for (const Ads::BannerContainer* slot : carousel.Slots()) {
        EXPECT_FLOAT_EQ(slot->GameObject().GetRectTransform().anchoredPosition.x, BannerWidth * static_cast<float>(slot->Index()));
    }
}

// Every two seconds without a drag or a popup it turns one banner on; a drag of 40 pixels snaps
// back, one of 60 to the left turns one on.
TEST_F(Carousel, ItTurnsByItselfAndADragPastTheThresholdTurnsIt) {
    Ads::BannersSlideshow& carousel = Make(FivePromos());
    // With the two frames of Make this is 112 frames, about 1.87 seconds and short of the turn;
    // the next 20 bring it to 2.2 seconds.
    PassFrames(110, Frame);
    EXPECT_EQ(carousel.TargetIndex(), 0);
    PassFrames(20, Frame);
    EXPECT_EQ(carousel.TargetIndex(), 1);
    // Half a second is enough for the turn to finish, so the content rests exactly one banner to
    // the left.
    PassFrames(30, Frame);
    EXPECT_FLOAT_EQ(ContentX(carousel), -BannerWidth);

    // A popup over the lobby holds it still.
    popups->current = POPUP::Message;
    // Five seconds, long enough for two turns if the popup did not hold them.
    PassFrames(300, Frame);
    EXPECT_EQ(carousel.TargetIndex(), 1);
    popups->current.reset();

    UI::ScrollRectNested& scroll = *carousel._scrollRect;
    const auto drag = [&](float dx) {
        Engine::UI::PointerEventData data;
        data.position = {500.0f, 100.0f};
        scroll.BeginDragEvent.Raise(data);
        // 200 frames are over three seconds, so a turn would show here if the drag did not stop
        // it.
        PassFrames(200, Frame);  // a held finger stops the automatic turn
        // Just the begin and end events are raised, so the turn is decided by the distance between
        // their positions.
        data.position.x += dx;
        scroll.EndDragEvent.Raise(data);
        for (int frame = 0; frame < 600 && carousel.IsScrolling(); ++frame) PassFrames(1, Frame);
    };
    drag(40.0f);
    EXPECT_EQ(carousel.TargetIndex(), 1);
    drag(-60.0f);
    EXPECT_EQ(carousel.TargetIndex(), 2);
    // A drag to the right past the threshold goes back one, from 2 to 1.
    drag(70.0f);
    EXPECT_EQ(carousel.TargetIndex(), 1);
}

// Three banners of 300 fit a view of 1000: they stand still, centred, and a sideways drag goes
// past the carousel to the lobby's pages.
TEST_F(Carousel, BannersThatAllFitStandStill) {
    Ads::BannersSlideshow& carousel = Make({BannerPromo("p0"), BannerPromo("p1"), BannerPromo("p2")});
    using Shown = std::vector<std::pair<int, std::string>>;
    EXPECT_TRUE(carousel.Limited());
    EXPECT_EQ(Carousel::Shown(carousel), (Shown{{0, "p0"}, {1, "p1"}, {2, "p2"}}));
    EXPECT_FLOAT_EQ(ContentX(carousel), -BannerWidth);
    // Horizontal scrolling is off, which is what leaves the sideways drag to the pages.
    EXPECT_FALSE(carousel._scrollRect->Horizontal());
    PassFrames(300, Frame);
    EXPECT_EQ(carousel.TargetIndex(), 0);
    EXPECT_FLOAT_EQ(ContentX(carousel), -BannerWidth);
}

// One banner as wide as the view is not "all fit": it loops on three slots and still turns.
TEST_F(Carousel, OneBannerAsWideAsTheViewStillLoops) {
    Ads::BannersSlideshow& carousel = Make({BannerPromo("only")}, ViewWidth);
    using Shown = std::vector<std::pair<int, std::string>>;
    EXPECT_FALSE(carousel.Limited());
    // With one banner each index wraps to 0, so the same promo fills all three slots.
    EXPECT_EQ(Carousel::Shown(carousel), (Shown{{-1, "only"}, {0, "only"}, {1, "only"}}));
    PassFrames(130, Frame);
    EXPECT_EQ(carousel.TargetIndex(), 1);
}

TEST_F(Carousel, NoBannersLeaveItEmpty) {
    // Opened before Make, so that messages from the setup are caught too.
    Engine::LogCapture log;
    Ads::BannersSlideshow& carousel = Make({});
    EXPECT_TRUE(carousel.Slots().empty());
    EXPECT_EQ(carousel._contentContainer->ChildCount(), 0u);
    // An empty carousel is an allowed state, so it must not reach the wrapping error.
    EXPECT_FALSE(log.Contains(Ads::BannersSlideshow::NoBannersError));
    EXPECT_TRUE(carousel.GameObject().ActiveSelf()) << "kept unless told to hide";
}

TEST_F(Carousel, ACarouselToldToHideWhenEmptyHidesWithoutBanners) {
    Ads::BannersSlideshow& carousel = Make({}, BannerWidth, true);
    EXPECT_FALSE(carousel.GameObject().ActiveSelf());
}

TEST_F(Carousel, APromoWithoutItsTemplateLeavesItsSlotEmptyWithOneWarning) {
    Engine::LogCapture log;
    // At 400 the three banners take 1200, more than the view, so the carousel loops; at the
    // default 300 they would fit, and each would have a single slot.
    Ads::BannersSlideshow& carousel =
        Make({BannerPromo("p0"), BannerPromo("gone", "", "Test/Gone"), BannerPromo("away", "", "../Test/Banner")}, 400.0f);
    size_t empty = 0;
    for (const Ads::BannerContainer* slot : carousel.Slots()) empty += slot->Banner() ? 0 : 1;
    // Five slots over three banners: "gone" and "away" stand in two slots each.
    EXPECT_EQ(carousel.ContainersCount(), 5);
    // Slots -2 to 2 wrap to banners 1, 2, 0, 1, 2, so just the middle one, "p0", is filled.
    EXPECT_EQ(empty, 4u);
    EXPECT_TRUE(log.ContainsSubstring("BannerContainer: the promo gone has no banner template Test/Gone"));
    // An address that climbs out with ".." is refused with a message of its own, though
    // "Test/Banner" itself is registered.
    EXPECT_TRUE(log.ContainsSubstring("the lobby banner address '../Test/Banner' is refused"));
}

}  // namespace
