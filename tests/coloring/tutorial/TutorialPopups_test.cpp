/*
 * Drives the two tutorial popups through a stepped frame loop and checks which page, dots and
 * buttons end up active. BuildPopup assembles a popup under an inactive object; a test then
 * activates it, calls Show and steps one frame before it reads any state. The paging tests hand
 * the choice of pages to Show as popup arguments, while the promo tests pass it as settings text
 * through InitPromo before the popup wakes. Both routes end in the same TutorialPager, which the
 * small helpers read and click. The promo fixture also binds a fake promo manager that records
 * completions and decides whether a promo may show.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "coloring/tutorial/PopupTutorialPromo.h"
#include "coloring/tutorial/PopupTutorialWithAnim.h"
#include "core/contracts/IPromoManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/SteppedLoop.h"

using namespace Tintora::Coloring;
using Tintora::UI::PopupArgs;

namespace {

const Engine::Color Active{1.0f, 0.0f, 0.0f, 1.0f};
const Engine::Color Disabled{0.5f, 0.5f, 0.5f, 1.0f};

// Builds the popup's pages, dots and buttons under an inactive holder, so that the popup wakes
// with its fields set.
template <class PopupType>
PopupType& BuildPopup(TestSupport::SteppedLoop& frames, int pageCount, Engine::SceneObject*& controls) {
    Engine::SceneObject& object = frames.Create("TutorialPopup");
    object.SetActive(false);
    auto& popup = object.AddComponent<PopupType>();
    TutorialPager& pages = popup.Pages;
    for (int i = 0; i < pageCount; ++i) {
        // Pages are named PageA, PageB, PageC and so on, which the PageName case relies on:
        // "PageC" has to be index 2. The single letter limits this to 26 pages.
        pages._pages.emplace_back(&object.CreateChild("Page" + std::string(1, static_cast<char>('A' + i))));
    }
    // Handed back to the caller because the two popup types keep this object in different fields,
    // _controlPart and _bottom.
    controls = &object.CreateChild("Controls");
    Engine::SceneObject& back = controls->CreateChild("Back");
    back.AddComponent<Engine::UI::Button>();
    Engine::SceneObject& next = controls->CreateChild("Next");
    next.AddComponent<Engine::UI::Button>();
    pages._buttonBack = &back;
    pages._buttonNext = &next;
    for (int i = 0; i < pageCount; ++i) {
        // The dots hang under the controls object, so hiding the controls leaves each dot's own
        // active flag as it was.
        pages._points.emplace_back(&controls->CreateChild("Dot" + std::to_string(i)).AddComponent<Engine::UI::Image>());
    }
    pages._pointActive = Active;
    pages._pointDisable = Disabled;
    return popup;
}

// The index of the one active page; -1 for none, -2 for several.
int ShownPage(const TutorialPager& pages) {
    int shown = -1;
    for (size_t i = 0; i < pages._pages.size(); ++i) {
        if (!pages._pages[i]->ActiveSelf()) continue;
        if (shown != -1) return -2;
        shown = static_cast<int>(i);
    }
    return shown;
}

// Counts dots by their own flag and ignores the parent. A popup with hidden controls can therefore
// still report all its dots, as the promo case "3" does with 4.
int ShownDots(const TutorialPager& pages) {
    int count = 0;
    for (const auto& point : pages._points) count += point->GameObject().ActiveSelf() ? 1 : 0;
    return count;
}

// Raises the click event directly, so this helper does not check whether the button is visible.
void ClickNext(const TutorialPager& pages) { pages._buttonNext->GetComponent<Engine::UI::Button>()->OnClick().Invoke(); }

struct PagesCase {
    const char* name;
    std::vector<std::any> data;
    // False passes an empty std::any to Show, which is different from passing PopupArgs with an
    // empty list.
    bool withData;
    // Zero-based page indices in the order the next button reaches them; the first must show right
    // after Show.
    std::vector<int> pagesInTurn;
    bool controlsShown;
    // A negative count skips the dot check, used where a single page hides the controls.
    int dotsShown;
};

class TutorialPages : public ::testing::TestWithParam<PagesCase> {};

// Walks the used pages with the next button: one page shows at a time, the back button from the
// second on, the next button until the last, the current dot in the active colour.
TEST_P(TutorialPages, ShowsTheUsedPagesInTurn) {
    TestSupport::SteppedLoop frames;
    Engine::SceneObject* controls = nullptr;
    auto& popup = BuildPopup<PopupTutorialWithAnim>(frames, 3, controls);
    // Assigned while the popup is still inactive, so the field is there when it wakes on the next
    // line.
    popup._controlPart = controls;
    popup.GameObject().SetActive(true);
    popup.Show(GetParam().withData ? std::any(PopupArgs(GetParam().data)) : std::any());
    frames.Step();
    const TutorialPager& pages = popup.Pages;
    EXPECT_EQ(controls->ActiveSelf(), GetParam().controlsShown);
    if (GetParam().dotsShown >= 0) {
        EXPECT_EQ(ShownDots(pages), GetParam().dotsShown);
    }
    const std::vector<int>& expected = GetParam().pagesInTurn;
    for (size_t position = 0; position < expected.size(); ++position) {
        SCOPED_TRACE("position " + std::to_string(position));
        EXPECT_EQ(ShownPage(pages), expected[position]);
        EXPECT_EQ(pages._buttonBack->ActiveSelf(), position != 0);
        EXPECT_EQ(pages._buttonNext->ActiveSelf(), position + 1 < expected.size());
        // Dots follow the position in the walk and not the page index: for the data 3, 1, 2 the
        // first step shows page 2 but colours dot 0.
        EXPECT_EQ(pages._points[position]->GetColor(), Active);
        // No click after the last position, where the next button has just been checked to be
        // hidden.
        if (position + 1 < expected.size()) ClickNext(pages);
    }
}

// Input numbers count from 1 and expected pages from 0, so 3, 1, 2 becomes 2, 0, 1. Numbers may
// come as int or as text. An unknown name falls back to page 0 alone, yet keeps the controls and
// all three dots.
INSTANTIATE_TEST_SUITE_P(
    ShowData, TutorialPages,
    ::testing::Values(PagesCase{"SingleNumber", {std::string("2")}, true, {1}, false, -1},
                      PagesCase{"PageName", {std::string("PageC")}, true, {2}, false, -1},
                      PagesCase{"UnknownNameShowsTheFirstWithControls", {std::string("Nope")}, true, {0}, true, 3},
                      PagesCase{"NumbersInTheirOrder", {3, 1, 2}, true, {2, 0, 1}, true, 3},
                      PagesCase{"TwoOfThreeNumbersAsText", {std::string("3"), std::string("2")}, true, {2, 1}, true, 2},
                      PagesCase{"NoDataShowsEveryPage", {}, false, {0, 1, 2}, true, 3}),
    [](const ::testing::TestParamInfo<PagesCase>& info) { return info.param.name; });

TEST(TutorialPager, AnEntryOutsideThePagesShowsNoPage) {
    TestSupport::SteppedLoop frames;
    Engine::SceneObject* controls = nullptr;
    auto& popup = BuildPopup<PopupTutorialWithAnim>(frames, 2, controls);
    popup.GameObject().SetActive(true);
    // With two pages, entry 5 means index 4, which does not exist, so nothing shows. The entry
    // still takes its place in the order: one click on next moves to entry 1, which is page 0.
    popup.Show(std::any(PopupArgs{5, 1}));
    frames.Step();
    EXPECT_EQ(ShownPage(popup.Pages), -1);
    ClickNext(popup.Pages);
    EXPECT_EQ(ShownPage(popup.Pages), 0);
}

class FakePromoManager final : public Engine::Component, public Tintora::Ads::IPromoManager {
public:
    void CheckPromoPlacement(Tintora::PLACE) override {}
    // Keeps repeats, so a promo completed twice would leave two entries and fail the comparisons
    // below.
    void CompletePromo(const Tintora::Ads::PromoConfig& config) override { completed.push_back(config.PromoID); }
    bool IsPromoCanBeShowed(const Tintora::Ads::PromoConfig&) const override { return canShow; }
    std::vector<Tintora::Ads::PromoConfig> GetAllPromoShopBanners() const override { return {}; }
    std::optional<Tintora::Ads::PromoConfig> GetPromoConfigByID(const std::string&) const override { return std::nullopt; }
    void ShowPromo(const Tintora::Ads::PromoConfig&) override {}

    std::vector<std::string> completed;
    bool canShow = true;
};

class PromoTutorialTest : public ::testing::Test {
protected:
    // Binding happens in the constructor, so the manager is in place before a test opens a popup.
    PromoTutorialTest() {
        promos = &frames.Create("Promos").AddComponent<FakePromoManager>();
        Tintora::Core::ServiceLocator::Bind<Tintora::Ads::IPromoManager>(promos);
    }

    // Returns a Ref and not a plain reference because the popup may be destroyed during the step;
    // the Ref then tests false, which the refusal test depends on.
    Engine::Ref<PopupTutorialPromo> Open(std::string settings, int pageCount = 4) {
        auto& popup = BuildPopup<PopupTutorialPromo>(frames, pageCount, controls);
        popup._bottom = controls;
        // The settings must arrive before activation, as Show is given no page data here.
        popup.InitPromo(Tintora::Ads::PromoConfig{.PromoID = "tutorial_promo", .CustomSettings = std::move(settings)});
        const Engine::Ref<PopupTutorialPromo> opened = &popup;
        popup.GameObject().SetActive(true);
        popup.Show({});
        frames.Step();
        return opened;
    }

    TestSupport::SteppedLoop frames;
    FakePromoManager* promos = nullptr;
    // Points at the controls of the popup opened last; each Open overwrites it.
    Engine::SceneObject* controls = nullptr;
};

TEST_F(PromoTutorialTest, SettingsNameThePagesAndTheirDots) {
    struct Case {
        std::string settings;
        std::vector<int> used;
        bool bottomShown;
        int dots;
    };
    // "2,4" uses pages 1 and 3 with two dots. "3" uses one page and hides the bottom part, while
    // the four dots keep their own flags. "x" names no page, so all four are used.
    for (const Case& c : {Case{"2,4", {1, 3}, true, 2}, Case{"3", {2}, false, 4}, Case{"", {0, 1, 2, 3}, true, 4},
                          Case{"x", {0, 1, 2, 3}, true, 4}}) {
        SCOPED_TRACE("settings '" + c.settings + "'");
        const Engine::Ref<PopupTutorialPromo> opened = Open(c.settings);
        ASSERT_TRUE(opened);
        PopupTutorialPromo& popup = *opened;
        EXPECT_EQ(popup.Pages._usedPages, c.used);
        EXPECT_EQ(ShownPage(popup.Pages), c.used.front());
        EXPECT_EQ(controls->ActiveSelf(), c.bottomShown);
        EXPECT_EQ(ShownDots(popup.Pages), c.dots);
    }
}

TEST_F(PromoTutorialTest, ClosingCompletesThePromoOnce) {
    const Engine::Ref<PopupTutorialPromo> popup = Open("1,2");
    ASSERT_TRUE(popup);
    popup->Close();
    // The popup is expected to be gone once this frame has run.
    frames.Step();
    EXPECT_FALSE(popup);
    EXPECT_EQ(promos->completed, std::vector<std::string>{"tutorial_promo"});
}

// The refusal is an ordinary close: a simple promo popup completes its promo then too.
TEST_F(PromoTutorialTest, APromoThatMayNoLongerShowClosesAndCompletes) {
    // Has to be set before Open, because the popup already closes within the single frame that
    // Open steps.
    promos->canShow = false;
    EXPECT_FALSE(Open("1,2"));
    EXPECT_EQ(promos->completed, std::vector<std::string>{"tutorial_promo"});
}

}  // namespace
