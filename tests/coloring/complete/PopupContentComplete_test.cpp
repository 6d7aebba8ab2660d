// The completion popup: loading and replaying the finished picture, the finish panel, the story
// way out, the preview rewrite, and the panel of next pictures.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "coloring/complete/ChooseNextLevelPanelView.h"
#include "coloring/complete/PopupContentComplete.h"
#include "content/ContentTestSupport.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "support/FakeAdsManager.h"

namespace Tintora::ColoringTestFakes {

// A catalogue of a few pictures: "All" lists them in order; lookups by ID.
class FakeCatalog final : public Core::Service, public ContentApp::IContentCatalogService {
    TINTORA_LOCATOR_CLASS(Tintora::ColoringTestFakes::FakeCatalog)
    TINTORA_SERVICE_BIND(Tintora::ContentApp::IContentCatalogService)
public:
    // Lookups hand out pointers into this vector, so assigning, growing or clearing it leaves
    // pointers taken earlier dangling. Tests fill it before they show a popup or initialise a
    // panel.
    std::vector<ContentApp::ContentInfo> pictures;
    std::vector<std::string> stories;  // what OpenLastOpenStory got, through the stories fake

    // Completes within the call, so the fixture can bind the catalogue right after it without
    // stepping a frame.
    void Load() override { ServiceLoadingComplete(); }
    bool IsLoaded() const override { return Core::Service::IsLoaded(); }
    const std::vector<ContentApp::ContentCategoryInfo>& GetCategories() const override { return _categories; }
    // An empty catalogue still gives a list for "All", only an empty one; nullopt is kept for a
    // category that does not exist. The order is that of `pictures`.
    std::optional<ContentApp::ContentInfoList> GetCategoryContent(std::string_view categoryID) override {
        if (categoryID != "All") return std::nullopt;
        ContentApp::ContentInfoList list;
        for (const auto& info : pictures) list.push_back(&info);
        return list;
    }
    bool IsContentAvailable(const ContentApp::ContentInfo*) override { return true; }
    bool IsContentBlockedCurrency(const ContentApp::ContentInfo&) override { return false; }
    // False even for a picture made with the ad flag set. The lock groups in the panel tests
    // therefore come from the flag in the picture's own data and not from this answer.
    bool IsContentBlockedAd(const ContentApp::ContentInfo&) override { return false; }
    bool IsContentUnblocked(std::string_view) const override { return false; }
    bool IsNewContent(std::string_view) const override { return false; }
    void UnblockContent(const ContentApp::ContentInfo&) override {}
    const ContentApp::ContentInfo* GetLastDailyOpenedContent() override { return nullptr; }
    int InstallDayOfYear() override { return 0; }
    int DailyStartDayOfYear() override { return 0; }
    int TotalDaysFromInstall() override { return 0; }
    int TodayDayOfYearTotal() override { return 0; }
    const std::optional<ContentApp::ContentInfo>& NextContentToOpen() const override { return _next; }
    void SetNextContentToOpen(std::optional<ContentApp::ContentInfo> content) override { _next = std::move(content); }
    const ContentApp::UnblockContentCallback& OnUnblockContentEvent() const override { return _unblock; }
    void SetOnUnblockContentEvent(ContentApp::UnblockContentCallback callback) override { _unblock = std::move(callback); }
    std::optional<ContentApp::ContentInfoList> GetContent(ContentApp::ContentIdList) override { return std::nullopt; }
    // A linear search: the first of two equal IDs wins, and an unknown ID gives null.
    const ContentApp::ContentInfo* GetContentByID(std::string_view contentID) const override {
        for (const auto& info : pictures) {
            if (info.ID == contentID) return &info;
        }
        return nullptr;
    }
    ContentApp::ContentInfoList GetAvailableContent(ContentApp::ContentIdList) override { return {}; }
    std::vector<std::string> GetFullContentList(ContentApp::ContentIdList) override { return {}; }
    int GetOpenContentCount(ContentApp::ContentIdList) override { return 0; }
    bool IsHiddenPattern(const ContentApp::ContentInfo&) override { return false; }
    bool IsHiddenPatternByID(std::string_view) const override { return false; }
    bool BlackWhitePreview() const override { return false; }
    // Agrees with GetCategoryContent on the one name it knows, while GetCategories stays empty
    // because nothing fills its list.
    bool HasCategory(std::string_view category) const override { return category == "All"; }
    std::string GetNextLevelID() override { return ""; }
    std::string GetRandomFreeLevel() override { return ""; }
    bool IsDailyLevelOpen(const ContentApp::ContentInfo&) override { return true; }

private:
    std::vector<ContentApp::ContentCategoryInfo> _categories;
    std::optional<ContentApp::ContentInfo> _next;
    ContentApp::UnblockContentCallback _unblock;
};

// Stands in for the stories service: `inStory` is what a test puts in, `opened` is what it reads
// back.
class FakeStories final : public Core::Service, public Progression::IStoriesService {
    TINTORA_LOCATOR_CLASS(Tintora::ColoringTestFakes::FakeStories)
    TINTORA_SERVICE_BIND(Tintora::Progression::IStoriesService)
public:
    // The picture IDs in the order they were passed, repeats included, so a story opened twice
    // shows as two entries.
    std::vector<std::string> opened;
    // The pictures that stand in a story.
    std::vector<std::string> inStory;
    // Each listed picture gets the same story name, since the tests only ask whether there is one.
    // With `inStory` empty the answer is nullopt for any ID, even one that looks like a story's.
    std::optional<std::string> GetStoryByPatternID(std::string_view id) override {
        for (const std::string& picture : inStory) {
            if (picture == id) return "story";
        }
        return std::nullopt;
    }
    bool IsHiddenStory(std::string_view) const override { return false; }
    void OpenLastOpenStory(std::string_view patternID) override { opened.emplace_back(patternID); }
    std::string DefinePurchaseType(std::string_view) override { return "Free"; }
};

}  // namespace Tintora::ColoringTestFakes

namespace ColoringTests {
namespace {

using Tintora::ColoringTestFakes::FakeCatalog;
using Tintora::ColoringTestFakes::FakeStories;
using Tintora::Coloring::ChooseNextLevelPanelView;
using Tintora::Coloring::LevelLockType;
using Tintora::Coloring::PopupContentComplete;
using Tintora::ContentApp::ContentInfo;
using Tintora::Core::ServiceLocator;

// The defaults give a picture that is neither locked by an ad nor daily; a day other than NotDaily
// makes it a daily one.
ContentInfo Info(const std::string& id, bool blockedAd = false, int day = ContentInfo::NotDaily, int type = 0) {
    ContentInfo info;
    info.ID = id;
    info.BlockedAd = blockedAd;
    info.ClosedForDay = day;
    info.ContentTypeIndex = type;
    return info;
}

// A catalogue cell that notes the picture it shows.
class NotingCell : public Engine::Component, public Tintora::Coloring::ICatalogItemView {
public:
    // Keeps the text as ID, space, category, such as "next_one All". Nothing clears it when the
    // cell is hidden, so a test must check that the cell is active before it trusts the text.
    void Init(const ContentInfo& info, const std::string& category) override { shown = info.ID + " " + category; }
    std::string shown;
};

// Sets up what a popup needs around it: two published pictures, the load service, and the
// catalogue and stories fakes bound in the service locator. A test fills the fakes first and then
// calls Popup, which starts the loading; the result arrives over later frames.
class CompletePopup : public ContentTests::ContentLoadTest {
protected:
    // Only these two IDs are published, so another ID, such as "missing_picture", has nothing to
    // load. Publishing comes before the load service is made, and the catalogue stays empty until
    // a test fills it.
    CompletePopup() {
        PublishPicture("done_picture");
        PublishPicture("str_chapter1_2");
        service = &LoadService();
        catalog = &frames.Create("Catalog").AddComponent<FakeCatalog>();
        catalog->Load();
        ServiceLocator::BindServicesFromComponent(*catalog);
        stories = &frames.Create("Stories").AddComponent<FakeStories>();
        ServiceLocator::BindServicesFromComponent(*stories);
    }

    // Builds the panel but does not initialise it: the caller, or the popup that owns it, does
    // that. New cells go to the end of the shared `cells`, so a second panel's first cell does not
    // have index 0.
    ChooseNextLevelPanelView& Panel(Engine::SceneObject& parent, std::vector<LevelLockType> locks) {
        Engine::SceneObject& object = parent.CreateChild("NextLevels");
        auto& panel = object.AddComponent<ChooseNextLevelPanelView>();
        // One cell for each lock, in the same order, so for the first panel made `cells[i]` is the
        // view with `locks[i]`.
        for (LevelLockType lock : locks) {
            cells.push_back(&object.CreateChild("Cell").AddComponent<NotingCell>());
            panel._levelViews.push_back({lock, cells.back()});
        }
        return panel;
    }

    // Wires the buttons and the panel by hand and calls Show last, when everything the popup
    // switches on or off is in place. The popup is returned while its picture is still loading;
    // tests wait for AnimInited.
    PopupContentComplete& Popup(const std::string& id) {
        Engine::SceneObject& object = frames.Create("PopupContentComplete");
        popup = &object.AddComponent<PopupContentComplete>();
        popup->_completeBtn = &object.CreateChild("Continue").AddComponent<Engine::UI::Button>();
        // The story button sits under a parent that starts hidden. The popup shows or hides that
        // parent, so the tests look at the parent's state and not at the button's.
        Engine::SceneObject& nextParent = object.CreateChild("NextStory");
        nextParent.SetActive(false);
        popup->_nextBtn = &nextParent.CreateChild("Next").AddComponent<Engine::UI::Button>();
        popup->_nextLevelsPanel = &Panel(object, {LevelLockType::Free});
        // A std::any gives its content back only as the exact type put in. So the arguments go in
        // as PopupArgs, and the callback is wrapped as a std::function<void()> instead of staying
        // a bare lambda.
        Tintora::UI::PopupArgs data{id, std::function<void()>([this] { ++ready; })};
        popup->Show(std::any(data));
        return *popup;
    }
    // Reads the button object's own active flag, which does not tell whether its parents are
    // active.
    bool ContinueShown() const { return popup->_completeBtn->GameObject().ActiveSelf(); }

    Tintora::ContentApp::ContentLoadService* service = nullptr;
    FakeCatalog* catalog = nullptr;
    FakeStories* stories = nullptr;
    // The popup made last. It is not reset when that popup goes, so after a way out or a destroy
    // it may no longer be followed; the interstitial test keeps an Engine::Ref for that question.
    PopupContentComplete* popup = nullptr;
    // The cells of all panels made in the test, in order of creation; it is never cleared.
    std::vector<NotingCell*> cells;
    // Counts the calls of the callback handed to Show, so a second call would show as well as a
    // missing one.
    int ready = 0;
};

TEST_F(CompletePopup, ThePreviewComesFirstAndTheFinishPanelHalfASecondLater) {
    // The finished picture is itself daily, which leaves "next_one" as the only candidate and
    // makes the random pick certain.
    catalog->pictures = {Info("done_picture", false, 5), Info("next_one")};
    Popup("done_picture");
    EXPECT_FALSE(ContinueShown());
    ASSERT_TRUE(RunUntil([this] { return popup->AnimInited(); }));
    EXPECT_EQ(ready, 1);
    Settle(0);  // no time passes while the background file is fetched
    EXPECT_FALSE(ContinueShown());
    // A frame is 0.05 s, so half a second is ten frames; twelve leave two to spare, so the check
    // does not hang on the exact frame.
    for (int i = 0; i < 12; ++i) StepFrame();  // 0.6 s
    EXPECT_TRUE(ContinueShown());
    EXPECT_TRUE(popup->_nextLevelsPanel->GameObject().ActiveSelf());
    EXPECT_EQ(cells[0]->shown, "next_one All");  // a daily picture is never proposed
    EXPECT_FALSE(popup->_nextBtn->GameObject().Parent()->ActiveSelf());
}

// "next_one" could be proposed here, so the hidden panel shows that the story takes precedence and
// not that candidates were lacking. The stories fake lists nothing: what marks this picture is its
// own ID or data.
TEST_F(CompletePopup, AStoryPictureOffersTheStoryAndNeverTheNextPictures) {
    catalog->pictures = {Info("str_chapter1_2", false, ContentInfo::NotDaily, 4), Info("next_one")};
    Popup("str_chapter1_2");
    ASSERT_TRUE(RunUntil([this] { return popup->AnimInited(); }));
    Settle(12);
    EXPECT_TRUE(popup->_nextBtn->GameObject().Parent()->ActiveSelf());
    EXPECT_FALSE(popup->_nextLevelsPanel->GameObject().ActiveSelf());
    // No frame is stepped between the press and the check, so the story has to open within the
    // press itself.
    popup->_nextBtn->OnClick().Invoke();
    EXPECT_EQ(stories->opened, (std::vector<std::string>{"str_chapter1_2"}));
}

// The counterpart of the test before: nothing in this picture's ID or data differs from an
// ordinary one, and only the answer of the stories service makes the popup offer the story.
TEST_F(CompletePopup, ACataloguePictureThatAStoryHoldsOffersTheStoryToo) {
    catalog->pictures = {Info("done_picture"), Info("next_one")};
    stories->inStory = {"done_picture"};
    Popup("done_picture");
    ASSERT_TRUE(RunUntil([this] { return popup->AnimInited(); }));
    Settle(12);
    EXPECT_TRUE(popup->_nextBtn->GameObject().Parent()->ActiveSelf());
    popup->_nextBtn->OnClick().Invoke();
    EXPECT_EQ(stories->opened, (std::vector<std::string>{"done_picture"}));
}

TEST_F(CompletePopup, APictureThatDoesNotLoadLeavesThePanelsHidden) {
    Popup("missing_picture");
    // Forty frames are two seconds, four times the wait before the finish panel, so a panel that
    // merely came late would be caught too.
    for (int i = 0; i < 40; ++i) StepFrame();
    Settle();
    EXPECT_FALSE(popup->AnimInited());
    EXPECT_FALSE(ContinueShown());
}

// The popup holds one reference on the loaded picture, and whoever destroys the popup must get the
// count back to 0, or the service would keep the picture.
TEST_F(CompletePopup, ThePictureNoReplayTookIsGivenBackWhenThePopupGoes) {
    catalog->pictures = {Info("done_picture")};
    Popup("done_picture");
    ASSERT_TRUE(RunUntil([this] { return popup->AnimInited(); }));
    EXPECT_EQ(service->GetReferencesCount("done_picture"), 1);
    // The reference has to be given back within this call, as no frame follows. `popup` dangles
    // from here on, so only the service is asked afterwards.
    Engine::DestroyImmediate(popup->GameObject());
    EXPECT_EQ(service->GetReferencesCount("done_picture"), 0);
}

// Every way out of the popup plays the finished picture's interstitial first when one is ready:
// the popup stays, and its way out goes on, until the ad closes; without one it goes at once. A
// second press while the ad is up leaves nothing twice.
TEST_F(CompletePopup, AWayOutWaitsForTheInterstitialOfTheFinishedPictureWhenOneIsReady) {
    // `ready` tells whether an ad is ready for this case and `story` which button is pressed: the
    // story's or Continue.
    struct Case {
        const char* name;
        bool ready;
        bool story;
    };
    // Both buttons, each with and without an ad. The ad and stories fakes are shared by the four
    // runs, so each run clears or offsets what the one before left.
    const Case cases[] = {{"continue, an ad ready", true, false}, {"continue, none ready", false, false},
                          {"to the story, an ad ready", true, true}, {"to the story, none ready", false, true}};
    auto& ads = frames.Create("Ads").AddComponent<Tintora::Ads::FakeAdsManager>();
    ServiceLocator::BindServicesFromComponent(ads);
    // Keeps a shown ad open until CloseInterstitial, which gives the test time to look at the
    // popup while the ad is up.
    ads.holdInterstitials = true;
    catalog->pictures = {Info("done_picture"), Info("next_one")};
    stories->inStory = {"done_picture"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stories->opened.clear();
        ads.SetInterstitialReady(Tintora::PLACE::PatternCompleted, c.ready);
        // The list of shows grows over all cases, so each case counts only what was added after
        // this point.
        const size_t showsBefore = ads.ShowInterstitialCalls().size();
        // The popup may be destroyed or only switched off when it closes. The reference can be
        // asked in both cases, where a plain pointer could not.
        const Engine::Ref<PopupContentComplete> shown = &Popup("done_picture");
        ASSERT_TRUE(RunUntil([this] { return popup->AnimInited(); }));
        Settle(12);
        // Goes through `popup`, so it may be called only while the popup exists: the second press
        // stands in the branch where the ad still holds it open.
        const auto press = [&] { (c.story ? popup->_nextBtn : popup->_completeBtn)->OnClick().Invoke(); };
        // The test for a destroyed popup must come first, as the second half follows the
        // reference.
        const auto gone = [&] { return !shown || !shown->GameObject().ActiveSelf(); };
        press();
        EXPECT_EQ(ads.ShowInterstitialCalls().size() - showsBefore, c.ready ? 1u : 0u);
        if (c.ready) {
            EXPECT_EQ(ads.ShowInterstitialCalls().back(), Tintora::PLACE::PatternCompleted);
            EXPECT_FALSE(gone()) << "the popup waits for the ad";
            EXPECT_TRUE(stories->opened.empty());
            // The way out is already waiting for the ad, so this press must neither show another
            // ad nor, as the count below checks, open the story a second time.
            press();
            EXPECT_EQ(ads.ShowInterstitialCalls().size() - showsBefore, 1u);
            ads.CloseInterstitial();
        }
        EXPECT_TRUE(gone());
        // One story for the story button even after two presses, none for Continue although the
        // picture stands in a story.
        EXPECT_EQ(stories->opened.size(), c.story ? 1u : 0u);
        // Lets a frame pass before the next case builds its popup, for whatever the closing left
        // to a later frame.
        StepFrame();
    }
}

class NextLevels : public CompletePopup {
protected:
    std::set<std::string> ShownOver(ChooseNextLevelPanelView& panel, int refreshes) {
        std::set<std::string> seen;
        for (int i = 0; i < refreshes; ++i) {
            panel.OnPressButtonRefresh();
            for (NotingCell* cell : cells) {
                if (cell->GameObject().ActiveSelf()) seen.insert(cell->shown);
            }
        }
        return seen;
    }
};

// Four pictures shrink to one for each view: "daily" falls out by its day, "done_picture" because
// it was started. With one candidate in each lock group the random pick has a single outcome.
TEST_F(NextLevels, CandidatesAreNotDailyAndNotStartedAndGoToTheirLockGroup) {
    catalog->pictures = {Info("free_a"), Info("daily", false, 12), Info("done_picture"), Info("ad_b", true)};
    ASSERT_NE(Load(*service, "done_picture"), nullptr);
    // `completed.back()` is the content the load above delivered. Saving has to come before Init,
    // which makes the choice.
    service->SaveContentLocal(*completed.back(), false, nullptr);  // started on this device
    auto& panel = Panel(frames.Create("Popup"), {LevelLockType::Free, LevelLockType::LockedByAds});
    EXPECT_TRUE(panel.Init());
    EXPECT_EQ(cells[0]->shown, "free_a All");
    EXPECT_EQ(cells[1]->shown, "ad_b All");
}

// A free view does not fall back to an ad-locked picture, though two are there. One view with a
// picture is enough for Init to return true.
TEST_F(NextLevels, WithOnlyAdLockedPicturesFreeViewsStayHiddenAndAdViewsShowThem) {
    catalog->pictures = {Info("ad_a", true), Info("ad_b", true)};
    auto& panel = Panel(frames.Create("Popup"), {LevelLockType::Free, LevelLockType::LockedByAds});
    EXPECT_TRUE(panel.Init());
    EXPECT_FALSE(cells[0]->GameObject().ActiveSelf());
    EXPECT_TRUE(cells[1]->GameObject().ActiveSelf());
}

TEST_F(NextLevels, AnAdViewFallsBackToAFreePictureAndNoPictureIsShownTwice) {
    // Picks are random, and with two pictures for two views a pick may use up its ten tries by
    // chance (about once in twenty runs of 50 refreshes): a fixed seed makes every run the same.
    Engine::Random::Shared().InitState(20261229u);
    // Neither picture is locked by an ad, so the first view, which asks for one, has to draw from
    // the same two as the free view.
    catalog->pictures = {Info("free_a"), Info("free_b")};
    auto& panel = Panel(frames.Create("Popup"), {LevelLockType::LockedByAds, LevelLockType::Free});
    panel.Init();
    // Once one view has its picture, a try for the other hits that same picture half the time. Ten
    // such tries in a row have a chance of 1 in 1024, and over 50 refreshes that comes to about 5
    // percent. Changing the number of refreshes or picks shifts the random sequence, and the seed
    // may then no longer avoid it.
    for (int i = 0; i < 50; ++i) {
        panel.OnPressButtonRefresh();
        // Asserted and not just expected, because a hidden cell keeps its old text and the
        // comparison below would mean nothing.
        ASSERT_TRUE(cells[0]->GameObject().ActiveSelf());
        ASSERT_TRUE(cells[1]->GameObject().ActiveSelf());
        EXPECT_NE(cells[0]->shown, cells[1]->shown);
    }
}

// The second view draws "only_one" on each try, finds it taken, and stays hidden after the tenth.
// Its entry in ChosenLevels is null and not left out, so the entries still match the views by
// index.
TEST_F(NextLevels, WithFewerPicturesThanViewsAPickGivesUpAfterTenTries) {
    catalog->pictures = {Info("only_one")};
    auto& panel = Panel(frames.Create("Popup"), {LevelLockType::Free, LevelLockType::Free});
    panel.Init();
    EXPECT_TRUE(cells[0]->GameObject().ActiveSelf());
    EXPECT_FALSE(cells[1]->GameObject().ActiveSelf());
    EXPECT_EQ(panel.ChosenLevels()[1], nullptr);
    catalog->pictures.clear();
    auto& empty = Panel(frames.Create("Popup2"), {LevelLockType::Free});
    // Without any candidate Init returns false and switches off the whole panel object, not just
    // its cells.
    EXPECT_FALSE(empty.Init());
    EXPECT_FALSE(empty.GameObject().ActiveSelf());
}

}  // namespace
}  // namespace ColoringTests
