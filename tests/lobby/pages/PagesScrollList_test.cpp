/*
 * Checks how the paged list builds its pages from templates, moves between them and tells others
 * about it. Most tests get a finished list from BuiltList, while those about the build itself call
 * MakePagesList, activate the list and wait for IsInited. The pages are CountingPage objects,
 * which record the shows and refreshes the list sends them. Requests then come in by index, by ID,
 * by swipe, by show data or globally, and the tests compare focus, raised events and scroll
 * position. Scroll motion needs frames to run, so positions after an elastic move are read only
 * after stepping.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/contracts/IPromoManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/time/Time.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/pages/PagesList.h"
#include "lobby/pages/PagesScrollMath.h"

using namespace LobbyTests;
using ::testing::ElementsAre;

namespace {

// A page that counts its shows and keeps the data of the last one.
class CountingPage : public Page {
public:
    // The call is recorded first and then passed on to the base, so the page still goes through
    // its normal show.
    void Show(const std::any& data, bool forceRefresh) override {
        ++shows;
        lastData = data;
        lastForceRefresh = forceRefresh;
        Page::Show(data, forceRefresh);
    }
    // Only counts; the base is not called, so a refresh has no other effect on these pages.
    void Refresh() override { ++refreshes; }
    int shows = 0;
    int refreshes = 0;
    std::any lastData;
    bool lastForceRefresh = false;
};

// Keeps the places in the order they were checked and answers every other question with nothing or
// no, so the journal holds only what the list itself asked for.
class PromoJournal final : public Engine::Component, public Ads::IPromoManager {
public:
    void CheckPromoPlacement(PLACE place) override { places.push_back(place); }
    void CompletePromo(const Ads::PromoConfig&) override {}
    bool IsPromoCanBeShowed(const Ads::PromoConfig&) const override { return false; }
    std::vector<Ads::PromoConfig> GetAllPromoShopBanners() const override { return {}; }
    std::optional<Ads::PromoConfig> GetPromoConfigByID(const std::string&) const override { return std::nullopt; }
    void ShowPromo(const Ads::PromoConfig&) override {}
    std::vector<PLACE> places;
};

// The page templates are registered in the constructor, before any list can look them up. Two of
// them, "Daily" and "OpenReward", share their names with promo places, which the promo test
// depends on.
class PagesScrollListTest : public LobbyTest {
protected:
    PagesScrollListTest() {
        for (const char* id : {"A", "B", "C", "Daily", "OpenReward"}) RegisterPage<CountingPage>(id);
    }
    // The static cast holds because the templates registered by this fixture all carry
    // CountingPage; a test adding its own template must not read that page through this helper.
    static CountingPage& At(PagesScrollList& list, size_t index) {
        return *static_cast<CountingPage*>(list.Pages()[index].Get());
    }
    // Steps until the elastic motion has settled (the unfocused pages are hidden then).
    void Settle(PagesScrollList& list) {
        // The outcome of the wait is dropped, so a list that never settles does not fail here but
        // in the checks that follow.
        StepUntil([&] {
            for (const auto& page : list.Pages()) {
                if (!page->IsFocused() && !page->IsHidden()) return false;
            }
            return true;
        });
    }
    // Imitates a finger: the position is moved between the begin and the end of the drag, and the
    // list decides on the target page at the end. The distance is given in pages and turned into
    // scroll units, so with four pages 0.16 becomes 0.16 / 3, about 0.053.
    void Swipe(PagesScrollList& list, float pagesMoved) {
        Engine::UI::PointerEventData drag;
        list.OnBeginDrag(drag);
        auto& scroll = *list.GetComponent<Engine::UI::ScrollRect>();
        scroll.SetHorizontalNormalizedPosition(list.ScrollPosition() + pagesMoved * list.PageScrollWidth());
        list.OnEndDrag(drag);
    }
};

}  // namespace

TEST_F(PagesScrollListTest, BuildsNamedPagesInOrderSkippingTemplatesItCannotUse) {
    // This address exists, unlike "Pages/Missing", but the object it makes has no Page component,
    // so the two ways a template can fail are both covered.
    frames.loop.PrefabRegistry().Register("Pages/NoPage", [](Engine::SceneObject& parent) -> Engine::SceneObject& {
        return FillingChild(parent, "Plain");
    });
    PagesScrollList& list = MakePagesList(*canvas);
    std::vector<std::string> inited;
    int initedEvents = 0;
    // Subscribed before the list is activated and given its pages, so the event cannot be raised
    // before the handler is there.
    list.InitedEvent.Subscribe([&](const PageList& pages) {
        ++initedEvents;
        inited = Names(pages);
    });
    list.GameObject().SetActive(true);
    frames.Step();
    // The second list names pages by position: "First" replaces the ID of page A, and the pages
    // beyond the end of that list keep their own IDs.
    list.Init({"A", "Missing", "NoPage", "B", "C"}, std::vector<std::string>{"First"});
    ASSERT_TRUE(StepUntil([&] { return list.IsInited(); }));
    // The list reports it is inited before the pages out of view are necessarily hidden, so a few
    // more frames pass before that is checked.
    frames.Step(3);

    EXPECT_EQ(initedEvents, 1);
    EXPECT_THAT(inited, ElementsAre("First", "B", "C"));
    EXPECT_TRUE(log.Contains("PagesScrollList: can't find address Pages/Missing"));
    EXPECT_TRUE(log.Contains("PagesScrollList: object Plain has not attached Page component"));
    // The positions count the pages made: three pages, half the scroll range apart.
    EXPECT_FLOAT_EQ(list.PageScrollWidth(), 0.5f);
    EXPECT_EQ(list.FocusedPage(), list.Pages()[0].Get());
    EXPECT_EQ(At(list, 0).shows, 1);
    EXPECT_TRUE(At(list, 0).lastForceRefresh);
    EXPECT_TRUE(At(list, 1).IsHidden());
    EXPECT_TRUE(At(list, 2).IsHidden());
}

TEST_F(PagesScrollListTest, ASecondInitWhileBuildingIsIgnoredAndABuiltListIgnoresInitToo) {
    PagesScrollList& list = MakePagesList(*canvas);
    list.GameObject().SetActive(true);
    frames.Step();
    list.Init({"A", "B"});
    // No frame runs between the two calls, so the second meets a build still under way and its
    // extra page must not appear.
    list.Init({"A", "B", "C"});
    EXPECT_TRUE(log.Contains("PagesScrollList: Pages is building its pages, Init ignored"));
    ASSERT_TRUE(StepUntil([&] { return list.IsInited(); }));
    list.Init({"C"});
    frames.Step(3);
    EXPECT_THAT(Names(list.Pages()), ElementsAre("A", "B"));
    // The scroll content is counted as well as the page list, because a page could be instantiated
    // there without being listed.
    EXPECT_EQ(list.GetComponent<Engine::UI::ScrollRect>()->Content()->ChildCount(), 2u);
}

// The build runs over several frames and is interrupted by switching the list off. Enabling must
// begin again from the predefined pages, and anything made before the interruption must be gone,
// or the content would hold more than three children.
TEST_F(PagesScrollListTest, ADisabledBuildStartsOverWhenEnabledAndLeavesNoStrayPage) {
    PagesScrollList& list = MakePagesList(*canvas);
    list._predefinedPages = {"A", "B", "C"};
    list.GameObject().SetActive(true);
    frames.Step();
    list.GameObject().SetActive(false);
    frames.Step(3);
    list.GameObject().SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return list.IsInited(); }));
    frames.Step(2);
    EXPECT_THAT(Names(list.Pages()), ElementsAre("A", "B", "C"));
    EXPECT_EQ(list.GetComponent<Engine::UI::ScrollRect>()->Content()->ChildCount(), 3u);
}

// The limit applies to the part of a page beyond the last whole one, in the direction of the
// swipe. From page 1, a move of 1.16 ends at 2.16, which is 0.16 past page 2, so the list goes on
// to page 3.
TEST_F(PagesScrollListTest, SwipesFlipPastFifteenPercentOfAPageAndSpringBackBelowIt) {
    struct Case {
        int startPage;
        float pagesMoved;
        int expected;
    };
    const Case cases[] = {
        {0, 0.14f, 0}, {0, 0.16f, 1}, {1, 0.14f, 1}, {1, 0.16f, 2},    // towards the end: floor rule
        {2, -0.14f, 2}, {2, -0.16f, 1}, {1, -0.16f, 0}, {1, -0.14f, 1},  // towards the start: ceiling rule
        {1, 1.16f, 3}, {3, 0.3f, 3}, {0, -0.3f, 0},                      // a long swipe; clamped at both ends
    };
    PagesScrollList& list = BuiltList({"A", "B", "C", "Daily"});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.startPage << " by " << c.pagesMoved);
        // Each case starts from its own page, placed there without motion, so no movement left
        // from the case before affects it.
        list.GoToPage(c.startPage, false, false);
        std::vector<std::string> bySwipe;
        const auto id = list.PageFocusedByScrollEvent.Subscribe([&](Page& page) { bySwipe.push_back(page.UniqueID()); });
        Swipe(list, c.pagesMoved);
        // The handler refers to the vector of this loop pass, so it has to be removed before the
        // vector is destroyed.
        list.PageFocusedByScrollEvent.Unsubscribe(id);
        EXPECT_EQ(list.FocusedPage(), list.Pages()[static_cast<size_t>(c.expected)].Get());
        // Springing back to the page where the swipe began does not count as a focus by scrolling,
        // so no event is expected then.
        EXPECT_EQ(bySwipe.size(), c.expected == c.startPage ? 0u : 1u);
        // Sixty frames let the elastic motion end, after which the page must sit on its own
        // position and not where the finger left it.
        frames.Step(60);
        EXPECT_NEAR(list.ScrollPosition(), c.expected * list.PageScrollWidth(), 1e-4f);
    }
}

TEST_F(PagesScrollListTest, TheElasticSnapRunsOnUnscaledTimeAndHidesPagesOnlyOnceSettled) {
    PagesScrollList& list = BuiltList({"A", "B", "C"});
    // With the time scale at zero, scaled time stands still, so any movement seen below must come
    // from unscaled time.
    frames.loop.FrameTime().SetTimeScale(0.0);
    list.GoToPage(2, false, true);
    EXPECT_FALSE(At(list, 0).IsHidden()) << "still in view while the motion runs";
    int frame = 0;
    float previous = list.ScrollPosition();
    // The frame limit keeps a motion that never arrives from looping for ever; the check after the
    // loop then reports it.
    while (list.ScrollPosition() < 1.0f && frame < 200) {
        frames.Step();
        // The position may never move back, so a step that overshot and returned would be caught.
        EXPECT_GE(list.ScrollPosition(), previous);
        previous = list.ScrollPosition();
        ++frame;
    }
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 1.0f);
    EXPECT_LT(frame, 60) << "the motion closes 10 x dt of the distance each frame";
    EXPECT_TRUE(At(list, 0).IsHidden());
    EXPECT_TRUE(At(list, 1).IsHidden());
    EXPECT_FALSE(At(list, 2).IsHidden());
}

// The minimum matters close to the target. At 0.95 a tenth of the remaining 0.05 would be 0.005,
// below the minimum of 0.01, so the position becomes 0.96. At 0.995 the rest is under two such
// steps, 0.02, and the position is set to the target itself, which avoids a rounding remainder.
TEST(PagesScrollMath, TheElasticStepNeverGoesSlowerThanItsMinimumAndLandsExactly) {
    using namespace PagesScrollMath;
    // Far away: a tenth of the distance at 10 x 0.01 s.
    EXPECT_FLOAT_EQ(NextElasticStep(0.0f, 1.0f, 2, 10.0f, 0.01f).position, 0.1f);
    // Close: the minimum of 0.2 / 2 per second and speed, 0.01 at 0.01 s.
    EXPECT_FLOAT_EQ(NextElasticStep(0.95f, 1.0f, 2, 10.0f, 0.01f).position, 0.96f);
    // Within two steps of the target: exactly the target.
    const ElasticStep last = NextElasticStep(0.995f, 1.0f, 2, 10.0f, 0.01f);
    EXPECT_TRUE(last.arrived);
    EXPECT_EQ(last.position, 1.0f);
    // The same step in the other direction: a tenth of the distance is taken off instead of added.
    EXPECT_FLOAT_EQ(NextElasticStep(1.0f, 0.0f, 2, 10.0f, 0.01f).position, 0.9f);
    EXPECT_EQ(SwipeTargetPage(0.0f, 0.3f, 0.0f), 0) << "no scroll range";
}

TEST_F(PagesScrollListTest, GoingToTheFocusedPageRaisesOnlyTheUnfocusAndTheFocusFlagAndSpringsBack) {
    PagesScrollList& list = BuiltList({"A", "B"});
    CountingPage& a = At(list, 0);
    std::vector<std::string> events;
    list.PageFocusedEvent.Subscribe([&](Page& page) { events.push_back("list focused " + page.UniqueID()); });
    list.PageUnFocusedEvent.Subscribe([&](Page& page) { events.push_back("list unfocused " + page.UniqueID()); });
    a.PageFocusedEvent.Subscribe([&](Page& page) { events.push_back("page focused " + page.UniqueID()); });
    // The list is pushed slightly off its page first; otherwise the spring back at the end would
    // have nothing to correct.
    list.GetComponent<Engine::UI::ScrollRect>()->SetHorizontalNormalizedPosition(0.1f);

    // The page is focused already, so neither the list's focus event nor another show follows, and
    // the data passed along goes unused. Code that relies on its data reaching the page cannot use
    // this call to refresh it.
    list.GoToPage("A", false, true, std::string("ignored"));
    EXPECT_THAT(events, ElementsAre("list unfocused A", "page focused A"));
    EXPECT_EQ(a.shows, 1) << "the data does not reach a page that was focused";
    Settle(list);
    frames.Step(30);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 0.0f);
}

TEST_F(PagesScrollListTest, FailedRequestsAreLoggedAndChangeNothing) {
    // This list is never activated or given pages, so the request meets it before its build.
    PagesScrollList& unbuilt = MakePagesList(*canvas, "Unbuilt");
    unbuilt.GoToPage(1, false, false);
    EXPECT_TRUE(log.Contains("PagesScrollList can't go to page before init completed! "));

    PagesScrollList& list = BuiltList({"A", "B"});
    list.GoToPage("Nowhere", false, false);
    EXPECT_TRUE(log.Contains("PagesScrollList : can't find page with ID name Nowhere"));
    list.GoToPage("a", false, false);
    EXPECT_TRUE(log.Contains("PagesScrollList : can't find page with ID name a")) << "IDs compare exactly";
    // The list is built and holds a page at index 1, so only its being switched off can be the
    // reason for this refusal.
    list.GameObject().SetActive(false);
    list.GoToPage(1, false, false);
    EXPECT_TRUE(log.Contains("PagesScrollList can't go to page because the gameobject is disabled"));
    EXPECT_EQ(list.FocusedPage()->UniqueID(), "A");
}

TEST_F(PagesScrollListTest, OneOrNoPagesHaveNoScrollRange) {
    PagesScrollList& single = BuiltList({"A"});
    EXPECT_EQ(single.FocusedPage()->UniqueID(), "A");
    EXPECT_EQ(single.PageScrollWidth(), 0.0f);
    // The index is beyond the only page. With a page width of zero there is nowhere to scroll, and
    // the position must remain 0.
    single.GoToPage(3, false, true);
    frames.Step(2);
    EXPECT_EQ(single.ScrollPosition(), 0.0f);

    // An empty list still finishes its build, so code waiting for IsInited does not wait for ever;
    // the focused page is then null and callers have to check for it.
    PagesScrollList& empty = BuiltList({});
    EXPECT_TRUE(empty.IsInited());
    EXPECT_EQ(empty.FocusedPage(), nullptr);
    empty.GoToPage(0, false, false);
    EXPECT_EQ(empty.FocusedPage(), nullptr);
}

TEST_F(PagesScrollListTest, HandlersMayGoToAnotherPageWhileTheListRaisesItsEvents) {
    PagesScrollList& list = BuiltList({"A", "B", "C"});
    std::vector<std::string> focused;
    // The ID is noted before the nested request, so the order shows B first. That request finishes
    // inside B's event, and when control returns to the outer GoToPage it must not set the focus
    // back to B.
    list.PageFocusedEvent.Subscribe([&](Page& page) {
        focused.push_back(page.UniqueID());
        if (page.UniqueID() == "B") list.GoToPage("C", false, false);
    });
    list.GoToPage("B", false, false);
    EXPECT_THAT(focused, ElementsAre("B", "C"));
    EXPECT_EQ(list.FocusedPage()->UniqueID(), "C");
    EXPECT_FALSE(At(list, 1).IsFocused());
    EXPECT_TRUE(At(list, 2).IsFocused());
}

TEST_F(PagesScrollListTest, ShowDataJumpsToItsPageAndGlobalRequestsReachActiveListsHoldingThePage) {
    PagesScrollList& list = BuiltList({"A", "B", "Daily"});
    // Neither an empty argument nor one of another type holds a ContentShowData, so both leave the
    // focus on A.
    list.Show(std::any());
    list.Show(std::string("not show data"));
    EXPECT_EQ(list.FocusedPage()->UniqueID(), "A");
    // The page ID and the data travel together: the ID picks the page and the inner value is what
    // that page's Show receives.
    list.Show(PagesScrollList::ContentShowData{"Daily", std::string("today")});
    EXPECT_EQ(list.FocusedPage()->UniqueID(), "Daily");
    EXPECT_EQ(std::any_cast<std::string>(At(list, 2).lastData), "today");
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 1.0f) << "at once";

    PagesScrollList::GoToPageGlobal("B");
    EXPECT_EQ(list.FocusedPage()->UniqueID(), "B");
    PagesScrollList::GoToPageGlobal("Elsewhere");
    EXPECT_EQ(list.FocusedPage()->UniqueID(), "B");
    EXPECT_FALSE(log.ContainsSubstring("can't find page")) << "a list without the page ignores the request";

    // The program-wide handle reaches the registered list.
    EXPECT_FALSE(UsePagesList::IsCheckPage("A"));
    auto& handle = list.GameObject().AddComponent<PagesList>();
    handle._pagesScrollList = &list;
    // The handle must run through a frame before the static calls can reach the list; the check
    // above shows that they answer false without it.
    frames.Step();
    EXPECT_TRUE(UsePagesList::IsCheckPage("Daily"));
    UsePagesList::GoToPage("A", false, true);
    EXPECT_EQ(list.FocusedPage()->UniqueID(), "A");
}

// The list is built with page 1 in focus, so a layout that forgot the focus and went back to the
// first page would be noticed.
TEST_F(PagesScrollListTest, AWiderViewportRelaysThePagesAndShowsTheFocusedPageAgain) {
    PagesScrollList& list = BuiltList({"A", "B"}, 1);
    CountingPage& b = At(list, 1);
    // The build has already shown the page, so later shows are counted from this value.
    const int shows = b.shows;
    int focusEvents = 0;
    list.PageFocusedEvent.Subscribe([&](Page&) { ++focusEvents; });
    frames.loop.Ui().SetScreen({{2048.0f, 1536.0f}});
    frames.Step(8);
    EXPECT_EQ(b.refreshes, 1);
    EXPECT_EQ(b.shows, shows + 1);
    EXPECT_EQ(focusEvents, 1);
    Settle(list);
    frames.Step(30);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 1.0f);
}

TEST_F(PagesScrollListTest, PromoChecksRunForPagesNamedAfterAPlaceExactly) {
    auto& promo = frames.Create("Promo").AddComponent<PromoJournal>();
    Core::ServiceLocator::Bind<Ads::IPromoManager>(&promo);
    PagesScrollList& list = MakePagesList(*canvas);
    // Both switches are set before the list is activated, so the focus given to the first page
    // during the build is already checked; that accounts for the first Daily in the journal.
    list.checkPromoPlaceIfPageChanged = true;
    list.checkPromoPlaceIfPageClose = true;
    list.GameObject().SetActive(true);
    frames.Step();
    list.Init({"Daily", "OpenReward", "A"});
    ASSERT_TRUE(StepUntil([&] { return list.IsInited(); }));
    // Going from Daily to OpenReward first tries "DailyClose", which is no place, and then checks
    // OpenReward. The next move checks OpenRewardClose before Daily, so the place of the page
    // being left comes ahead of the place of the page being entered.
    list.GoToPage("OpenReward", false, false);
    list.GoToPage("Daily", false, false);
    list.GoToPage("A", false, false);
    // "DailyClose" and "A" name no place; "OpenRewardClose" does.
    EXPECT_THAT(promo.places, ElementsAre(PLACE::Daily, PLACE::OpenReward, PLACE::OpenRewardClose, PLACE::Daily));
    EXPECT_TRUE(log.Contains("PagesScrollList: CheckPromo: Daily check placement"));
    EXPECT_TRUE(log.Contains("PagesScrollList: CheckPromoClose: OpenRewardClose check placement"));
    EXPECT_FALSE(log.ContainsSubstring("DailyClose"));
}
