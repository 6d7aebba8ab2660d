// The colouring screen: opening a picture, the back key, the 10 % promo, the segment events, the
// completion sequence step by step and leaving.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "coloring/ColoringTestSupport.h"
#include "coloring/PatternTestData.h"
#include "coloring/camera/CameraController.h"
#include "coloring/fieldui/GameFieldUIController.h"
#include "coloring/screen/ColoringScreen.h"
#include "content/ContentAppConstants.h"
#include "content/ContentLoadService.h"
#include "core/contracts/IContentProgressRewardService.h"
#include "core/contracts/IPromoManager.h"
#include "core/events/EventsManager.h"
#include "core/events/ProfileEvents.h"
#include "core/screen/UITouchBlockerHandler.h"
#include "core/services/ServiceLocator.h"
#include "core/standins/FakeAnalyticsManager.h"
#include "engine/Loop.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/render/Camera.h"
#include "support/FakeSaveService.h"
#include "support/FullDisk.h"
#include "support/PlaceRecorder.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"
#include "ui/promo/AdsAtPlaces.h"
#include "ui/rewards/RewardGrantService.h"

namespace Tintora::ColoringTestFakes {

// Records the places it is asked about and refuses everything else: no promotion can be shown, and
// the lists and lookups come back empty. A test can therefore check when the game asks for a
// promotion without one getting in the way.
class FakePromos final : public Core::Service, public Ads::IPromoManager {
    TINTORA_LOCATOR_CLASS(Tintora::ColoringTestFakes::FakePromos)
    TINTORA_SERVICE_BIND(Tintora::Ads::IPromoManager)
public:
    // Kept in call order with repeats, so comparing the whole list proves both the order of the
    // checks and that none came twice.
    std::vector<PLACE> checked;
    void CheckPromoPlacement(PLACE place) override { checked.push_back(place); }
    void CompletePromo(const Ads::PromoConfig&) override {}
    bool IsPromoCanBeShowed(const Ads::PromoConfig&) const override { return false; }
    std::vector<Ads::PromoConfig> GetAllPromoShopBanners() const override { return {}; }
    std::optional<Ads::PromoConfig> GetPromoConfigByID(const std::string&) const override { return std::nullopt; }
    void ShowPromo(const Ads::PromoConfig&) override {}
};

// The final reward is given once the test releases it.
class FakeRewards final : public Core::Service, public Economy::IContentProgressRewardService {
    TINTORA_LOCATOR_CLASS(Tintora::ColoringTestFakes::FakeRewards)
    TINTORA_SERVICE_BIND(Tintora::Economy::IContentProgressRewardService)
public:
    int state = -1;
    // The gate of GiveProgressFinalReward. Nothing here sets it back to false, so once a test
    // opens it, later rewards in the same test pass as well.
    bool released = false;
    // Counts rewards asked for, not rewards finished: it goes up before the wait, so it already
    // reads 1 while the reward is still being held.
    int finalRewards = 0;
    std::string content;
    int ProgressRewardState() const override { return state; }
    void SetProgressRewardState(int value) override { state = value; }
    void SetProgressRewardContent(const std::string& contentId) override { content = contentId; }
    Engine::EventSource<int>& OnCheckReward() override { return _onCheckReward; }
    bool RewardsLocked() const override { return false; }
    void SetRewardsLocked(bool) override {}
    bool EnableContentProgress() const override { return true; }
    void SetEnableContentProgress(bool) override {}
    bool IsLevelWithoutProgress() const override { return false; }
    float DelayPopupShowTime() const override { return 0.0f; }
    void SetDelayPopupShowTime(float) override {}
    Engine::Ref<Engine::SceneObject> NextRewardFlyPosition() const override { return {}; }
    void SetNextRewardFlyPosition(Engine::Ref<Engine::SceneObject>) override {}
    Engine::EventSource<int, float, bool>& OnPlayScreenOpened() override { return _onPlayScreenOpened; }
    Engine::EventSource<float>& OnProgressChanged() override { return _onProgressChanged; }
    Engine::EventSource<int>& OnOpenReward() override { return _onOpenReward; }
    Engine::EventSource<bool>& OnEnableContentProgressChange() override { return _onEnableChange; }
    void SetCanShowRewardPopup(bool) override {}
    void ClearWaitingRewardList() override {}
    std::vector<std::string> GetGiftAddresses(int) const override { return {}; }
    float GetStagePercent(int) const override { return 0.0f; }
    int CurrentStage() const override { return 0; }
    std::optional<Economy::ProgressRewardOpening> OpenedPicture() const override { return std::nullopt; }
    Engine::Task<bool> GiveProgressFinalReward() override {
        ++finalRewards;
        // The condition reads the member through this at each check, so a test can set released
        // long after the coroutine began. The service must stay alive for as long as the wait
        // runs.
        std::function<bool()> done = [this] { return released; };
        co_await Engine::Tasks::WaitUntil(done);
        co_return true;
    }

private:
    // The fake raises none of these itself. They are members because the methods above return
    // references, which have to stay valid while a listener is subscribed.
    Engine::EventSource<int> _onCheckReward;
    Engine::EventSource<int, float, bool> _onPlayScreenOpened;
    Engine::EventSource<float> _onProgressChanged;
    Engine::EventSource<int> _onOpenReward;
    Engine::EventSource<bool> _onEnableChange;
};

// Refuses every grant loudly.
class ThrowingCurrencies final : public Core::Service, public Economy::ICurrencyManager {
    // Stands in for FakeCurrencies where the completion has to fail halfway. Reading a balance
    // still works and gives 0; only adding to the ledger or setting a balance throws.
    TINTORA_LOCATOR_CLASS(Tintora::ColoringTestFakes::ThrowingCurrencies)
    TINTORA_SERVICE_BIND(Tintora::Economy::ICurrencyManager)
public:
    int GetCurrency(std::optional<CURRENCY>) const override { return 0; }
    void AddCurrency(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override {
        throw std::runtime_error("the ledger is gone");
    }
    void SetCurrencyBalance(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override {
        throw std::runtime_error("the ledger is gone");
    }
    bool RemoveCurrency(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override { return false; }
    std::string GetCurrencyIconAddress(CURRENCY, bool) const override { return ""; }
};

}  // namespace Tintora::ColoringTestFakes

namespace ColoringTests {
namespace {

using Tintora::CURRENCY;
using Tintora::POPUP;
using Tintora::ColoringTestFakes::FakePromos;
using Tintora::ColoringTestFakes::FakeRewards;
using Tintora::Coloring::ColoringScreen;
using Tintora::Coloring::GameFieldControllerBase;
using Tintora::Coloring::PatternContent;
using Tintora::Core::ServiceLocator;
using Tintora::Core::UITouchBlockerHandler;

// The colouring controller of these tests: it fills segments of the picture directly and raises
// the field-loaded action when told.
class FakeController : public GameFieldControllerBase {
public:
    // Content that is not a Pattern leaves pattern null and gives false, the same answer as a
    // picture whose meta could not be read. Open has already initialised the picture and coloured
    // some segments by the time this second Init runs, and the tests count on those segments still
    // being coloured afterwards.
    bool Init(const std::shared_ptr<PatternContent>& content) override {
        pattern = std::dynamic_pointer_cast<Pattern>(content);
        if (pattern) pattern->Init(false);
        // As the real controller: a picture whose meta was not read can't be shown.
        return pattern && pattern->IsInited();
    }
    // Counts the call even when no picture is held. The progress bytes go only into the content
    // object in memory; getting them onto the device is not done here.
    void SaveCurrentProgress() override {
        ++saves;
        if (pattern) pattern->AddBinaryToContent(pattern->GetProgressMetaDataBytes(), ProgressMetaFile);
    }
    // There is no image in these tests, so callers get a null texture.
    std::shared_ptr<Engine::Texture2D> TakeScreenShoot() override { return nullptr; }
    // Nothing in this fake raises the action by itself. Until a test calls this, the screen stays
    // in the state before its field has loaded, which is how the tests tell what happens at
    // opening from what happens at loading.
    void LoadField() {
        if (OnGameFieldLoadAction()) OnGameFieldLoadAction()();
    }
    // Colours the segment of the colour and index, as a tap does.
    void Fill(int colorIndex, int segmentIndex) {
        // Both indices are positions counted from 0, not ids, and they are not checked against the
        // list sizes. With the default picture, Fill(0, 1) is the second segment of the first
        // colour. The picture is set by Init, so a screen must have been opened first.
        const auto& list = pattern->MetaData().AllSegments()[static_cast<size_t>(colorIndex)].Segments;
        // Announced before the segment is added, so whatever runs inside this call still sees the
        // progress without this fill. Swapping the two lines would change what the listeners read.
        DoOnChangeProgress();
        pattern->ProgressMetaData().AddColoredSegment(list[static_cast<size_t>(segmentIndex)]);
    }
    std::shared_ptr<Pattern> pattern;
    int saves = 0;
};

// Builds the services the screen looks up and opens a real ColoringScreen with a real
// LevelSaveHandler; the controller, popups and screen service are fakes. Time moves only when a
// test steps the loop, at 0.02 s a frame, so Step(150) is 3 s. The currency service is left out on
// purpose: a test that needs one picks the working or the throwing kind before it finishes a
// picture.
class ColoringScreenTest : public ::testing::Test {
protected:
    ColoringScreenTest() {
        // Set before the services are created, so that whatever they read or write lands in the
        // temporary folder of this test. Folder() relies on the same "data" path.
        Engine::PersistentFolder::Set(temp.Path() / "data");
        popups = &Service<FakePopups>("Popups");
        ServiceLocator::Bind<Tintora::UI::IPopupsManager>(popups);
        screens = &Service<FakeScreens>("Screens");
        ServiceLocator::Bind<Tintora::UI::IScreenService>(screens);
        analytics = &Service<Tintora::Analytics::FakeAnalyticsManager>("Analytics");
        ServiceLocator::BindServicesFromComponent(*analytics);
        bubbles = &Service<FakeBubbles>("Bubbles");
        ServiceLocator::BindServicesFromComponent(*bubbles);
        promos = &Service<FakePromos>("Promos");
        ServiceLocator::BindServicesFromComponent(*promos);
        // As in the game, the promotions and the bubbles react to the places the screen reaches.
        Engine::SceneObject& adsAtPlaces = frames.Create("AdsAtPlaces");
        adsAtPlaces.AddComponent<Tintora::UI::PromoPlacementChecks>();
        adsAtPlaces.AddComponent<Tintora::UI::RewardBubblePause>();
        saveService = &Service<Tintora::CoreTests::FakeSaveService>("SaveService");
        ServiceLocator::BindServicesFromComponent(*saveService);
        contentService = &Service<Tintora::ContentApp::ContentLoadService>("ContentLoadService");
        ServiceLocator::BindServicesFromComponent(*contentService);
        contentService->Load();
        // Profile events are flattened to "Id Description", for example "EnterContent Animals", so
        // that a test can compare plain strings. The subscription is made before a screen exists,
        // so the events of the opening are caught too.
        Tintora::Core::ProfileEvents::Instance().Subscribe("ForProfile", [this](const Tintora::Core::DataProfile& data) {
            profile.push_back(data.Id + " " + data.Description);
        });
        Engine::SceneObject& cameraObject = frames.Create("FieldCamera");
        camera = &cameraObject.AddComponent<Engine::Camera>();
        cameraController = &frames.Create("CameraController").AddComponent<Tintora::Coloring::CameraController>();
        cameraController->_camera = camera;
        // Lets the components created above run their first frames before a test body opens a
        // screen.
        frames.Step(2);
    }

    // Creates a scene object of its own for the component. The scene owns it, so the reference and
    // the pointers kept from it must not be deleted. Creating does not register: the caller still
    // has to bind the service in the locator.
    template <class T>
    T& Service(const std::string& name) {
        return frames.Create(name).AddComponent<T>();
    }
    // Must come before the picture is finished, because the completion credits ContentCompleted
    // through these services. A test that wants a certain starting balance sets it after this
    // call.
    void UseCurrencies() {
        currencies = &Service<FakeCurrencies>("Currencies");
        ServiceLocator::BindServicesFromComponent(*currencies);
        UseRewardGrants();
    }
    // The reward-grant path, through which the screen credits the ledger, as in the game.
    void UseRewardGrants() {
        ServiceLocator::BindServicesFromComponent(Service<Tintora::UI::RewardGrantService>("RewardGrants"));
    }

    // Two colours: one of two segments, one of one.
    std::shared_ptr<Pattern> Picture(const std::vector<std::vector<int>>& areas = {{10, 20}, {5}}) {
        // One inner list per colour and one number per segment, so the default {{10, 20}, {5}} is
        // two colours and three segments. The id has to stay the folder name that Folder() looks
        // in.
        auto pattern = MakePattern(MetaText(areas, "screen_picture"), {}, "screen_picture");
        // The category is the text after the event name in the profile list, as in
        // "ContentCompleted Animals", and it is also pr_item_type in the analytics.
        pattern->SetCategory("Animals");
        return pattern;
    }

    // Opens a screen on the picture, with the segments in filled, given as pairs of colour and
    // segment index, already coloured. Calling it again points screen, saver and controller at the
    // new object but does not remove the old one; a test that wants the first screen gone destroys
    // it before the second call.
    ColoringScreen& Open(const std::shared_ptr<Pattern>& pattern, std::vector<std::pair<int, int>> filled = {}) {
        Engine::SceneObject& object = frames.Create("Coloring");
        screen = &object.AddComponent<ColoringScreen>();
        saver = &object.AddComponent<Tintora::Coloring::LevelSaveHandler>();
        controller = &object.AddComponent<FakeController>();
        Engine::SceneObject& pictureObject = object.CreateChild("Picture");
        // The parts are wired by hand and must all be in place before Show, which uses them
        // straight away.
        screen->_saveHandler = saver;
        screen->_gameController = controller;
        screen->_patternObject = pictureObject;
        screens->current = screen;
        // Has to come before the loop below, since the segment lists are read from the meta. A
        // picture with broken meta must be opened without filled segments, because there would be
        // no list to index.
        pattern->Init(false);
        for (const auto& [color, segment] : filled) {
            const auto& list = pattern->MetaData().AllSegments()[static_cast<size_t>(color)].Segments;
            // Written straight into the progress, not through Fill, so the segments count as
            // coloured in an earlier session and raise no progress change.
            pattern->ProgressMetaData().AddColoredSegment(list[static_cast<size_t>(segment)]);
        }
        // std::any remembers the exact type put into it, so the pointer is converted to ContentPtr
        // first; a shared_ptr to Pattern stored as it is would be a different type to the reader.
        screen->Show(std::any(Tintora::ContentApp::ContentPtr(pattern)), false);
        return *screen;
    }

    // Only names the path. It is not created here, so a test can take its absence as proof that
    // nothing was written.
    std::filesystem::path Folder() const { return temp.Path() / "data" / "content" / "screen_picture"; }
    bool Contains(const std::vector<std::string>& calls, const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // Frames of 0.02 s until the condition holds; false after maxFrames.
    template <class Condition>
    bool StepUntil(Condition condition, int maxFrames = 500) {
        // The condition is checked before each frame and once more after the last, so one that
        // already holds costs no frame. The default of 500 frames is 10 s of loop time; waits on
        // repeated saves pass 1000.
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            frames.Step();
        }
        return condition();
    }

    // Declared first and therefore destroyed last: the folder is still there while the loop and
    // its scene objects are torn down.
    TestSupport::TempDir temp;
    TestSupport::SteppedLoop frames;
    Engine::LogCapture log;
    // None of these pointers owns anything; the objects belong to the scene. currencies stays null
    // unless UseCurrencies ran, and screen, saver and controller stay null until Open.
    FakePopups* popups = nullptr;
    FakeScreens* screens = nullptr;
    Tintora::Analytics::FakeAnalyticsManager* analytics = nullptr;
    FakeBubbles* bubbles = nullptr;
    FakePromos* promos = nullptr;
    FakeCurrencies* currencies = nullptr;
    Tintora::CoreTests::FakeSaveService* saveService = nullptr;
    Tintora::ContentApp::ContentLoadService* contentService = nullptr;
    Engine::Camera* camera = nullptr;
    Tintora::Coloring::CameraController* cameraController = nullptr;
    ColoringScreen* screen = nullptr;
    Tintora::Coloring::LevelSaveHandler* saver = nullptr;
    FakeController* controller = nullptr;
    std::vector<std::string> profile;
};

TEST_F(ColoringScreenTest, OpeningANewPicturePublishesItsStartAndWritesItOnceTheFieldLoaded) {
    // Taken as a baseline, since setting up the services may already have asked for saves; only
    // the difference counts.
    const int requests = saveService->SaveRequests();
    Open(Picture());
    EXPECT_EQ(profile, (std::vector<std::string>{"StartPattern Animals", "EnterContent Animals"}));
    EXPECT_EQ(ServiceLocator::Get<Tintora::Coloring::IGameFieldScreen>(), screen);
    EXPECT_EQ(saveService->SaveRequests(), requests + 1);
    // Opening publishes the start but leaves the device untouched. The folder appears only after
    // the field has loaded, so a picture that never gets that far leaves nothing behind.
    EXPECT_FALSE(Engine::Files::DirectoryExists(Folder()));
    controller->LoadField();
    frames.Step(30);
    EXPECT_TRUE(Engine::Files::Exists(Folder() / "manifest"));
    EXPECT_EQ(controller->saves, 1);
}

TEST_F(ColoringScreenTest, APictureWithProgressOnlyEntersAndIsNotWrittenAtLoad) {
    // The second colour has a single segment, so colouring it finishes that colour. This progress
    // is what keeps StartPattern out of the events and the first save from happening.
    Open(Picture(), {{1, 0}});  // one of two colours finished
    EXPECT_EQ(profile, (std::vector<std::string>{"EnterContent Animals"}));
    controller->LoadField();
    frames.Step(30);
    EXPECT_EQ(controller->saves, 0);
}

TEST_F(ColoringScreenTest, TheBackKeySavesAndAsksWithTheExitPopupUnlessItShowsAlready) {
    Open(Picture(), {{1, 0}});
    frames.Step(150);  // past the saver's start
    controller->Fill(0, 0);
    EXPECT_FALSE(screen->CanClose());
    ASSERT_EQ(popups->Count(POPUP::PopupContentExit), 1);
    const auto* progress = Tintora::UI::PopupArgAs<float>(popups->shown.back().data, 0);
    ASSERT_NE(progress, nullptr);
    // The popup gets the share of finished colours, not of segments. The second colour is finished
    // and the first has one of its two segments, which gives 1 of 2, or 0.5; counted by segments
    // it would be 2 of 3.
    EXPECT_FLOAT_EQ(*progress, 0.5f);
    EXPECT_TRUE(log.Contains("LevelSave: OnPressClose start save. Progress: 0.1"));
    // Makes the exit popup the one on display. A second press of the back key then lets the screen
    // close and does not stack another popup.
    popups->current = POPUP::PopupContentExit;
    EXPECT_TRUE(screen->CanClose());
    EXPECT_EQ(popups->Count(POPUP::PopupContentExit), 1);
}

TEST_F(ColoringScreenTest, AFinishedPictureClosesAtOnceAndGetsItsMarkerWhenTheFieldLoads) {
    Open(Picture(), {{0, 0}, {0, 1}, {1, 0}});
    EXPECT_TRUE(screen->IsCompleted());
    EXPECT_TRUE(screen->CanClose());
    EXPECT_TRUE(popups->shown.empty());
    // No frame is stepped after this, so the marker checked below must be written within the call
    // itself.
    controller->LoadField();
    EXPECT_TRUE(Engine::Files::Exists(Folder() / "completed"));
}

// A picture left with every segment coloured but no marker (the game ended while its completion
// began) finishes its completion when it is opened: the marker first, then the events and the
// popup. Opened again with its marker, it is not celebrated a second time.
TEST_F(ColoringScreenTest, APictureOpenedFullyColouredWithoutItsMarkerFinishesItsCompletion) {
    UseCurrencies();
    Open(Picture(), {{0, 0}, {0, 1}, {1, 0}});
    controller->LoadField();
    EXPECT_TRUE(Engine::Files::Exists(Folder() / "completed")) << "the marker comes first";
    EXPECT_TRUE(log.Contains("ColoringScreen : CompletePatternColoringAsync"));
    EXPECT_TRUE(screen->IsShowingComplete());
    // Set before the frames run; otherwise the screen would find no open popup and go straight on
    // to closing.
    popups->openCount = 1;  // the completion popup stays open until the test closes it
    ASSERT_TRUE(StepUntil([this] { return popups->Count(POPUP::PopupContentComplete) == 1; }));
    EXPECT_EQ(currencies->GetCurrency(CURRENCY::ContentCompleted), 1);
    EXPECT_TRUE(Contains(profile, "ContentCompleted Animals"));
    EXPECT_TRUE(Contains(analytics->Calls(), "CustomEvent content_completed_1 0"));
    popups->openCount = 0;
    ASSERT_TRUE(StepUntil([this] { return screens->closeRequests == 1; }));

    // The screen service has closed the screen.
    log.Clear();
    // Cleared together with the log, so the checks below see only what the second opening does.
    // The folder is not cleared: the marker left there is the one thing that differs from the
    // first opening.
    popups->shown.clear();
    Open(Picture(), {{0, 0}, {0, 1}, {1, 0}});
    controller->LoadField();
    frames.Step(200);
    EXPECT_FALSE(log.Contains("ColoringScreen : CompletePatternColoringAsync"));
    EXPECT_EQ(popups->Count(POPUP::PopupContentComplete), 0);
    EXPECT_EQ(currencies->GetCurrency(CURRENCY::ContentCompleted), 1);
}

// The player is told when the picture could not be written: once for a run of failed writes
// (the saver keeps trying; a write that succeeds ends the run), and once more when the finished
// picture could not be written. The device keeps the last state that was written.
TEST_F(ColoringScreenTest, AFailedWriteIsToldOnceForARunOfFailuresAndAgainForTheFinishedPicture) {
    Open(Picture());
    controller->LoadField();
    frames.Step(150);
    ASSERT_EQ(ColouredSegmentsOnDevice(Folder()), 0) << "the first save";
    // Lives for the whole test but takes effect only inside the two blocks that install it. When a
    // block ends, the normal file operations are back and the next try can succeed.
    TestSupport::FullDisk fullDisk(TestSupport::FullDisk::Below("content"));
    // Counts over the whole test, because the log is never cleared here: the first block ends at
    // 3, so the first failure of the second block is number 4. Only error lines that match the
    // text exactly are counted.
    auto notWritten = [this] {
        size_t lines = 0;
        for (const std::string& line : log.Messages(Engine::LogLevel::Error)) {
            lines += line == "LevelSave: the picture was not written, the next save tries again" ? 1 : 0;
        }
        return lines;
    };
    {
        Engine::ScopedFileOps failing(fullDisk);
        controller->Fill(0, 0);
        ASSERT_TRUE(StepUntil([&] { return notWritten() == 1; }));
        EXPECT_EQ(popups->Count(POPUP::Message), 1);
        ASSERT_TRUE(StepUntil([&] { return notWritten() == 3; }, 1000)) << "the saver tries again by itself";
        EXPECT_EQ(popups->Count(POPUP::Message), 1) << "told once for the run";
        EXPECT_EQ(ColouredSegmentsOnDevice(Folder()), 0) << "the last state written stays";
    }
    // This successful write ends the run of failures. Without it, the next failure would belong to
    // the old run and the player would not be told again.
    ASSERT_TRUE(StepUntil([&] { return ColouredSegmentsOnDevice(Folder()) == 1; }, 1000)) << "written once there is room";
    {
        Engine::ScopedFileOps failing(fullDisk);
        popups->openCount = 1;  // the popups stay open: the screen does not close
        controller->Fill(0, 1);
        ASSERT_TRUE(StepUntil([&] { return notWritten() == 4; }));
        EXPECT_EQ(popups->Count(POPUP::Message), 2) << "a new run";
        controller->Fill(1, 0);  // the last segment: the completion begins
        ASSERT_TRUE(StepUntil([&] { return saver->Completed(); }));
        // The saver keeps retrying during the wait above, so the exact count is not known here;
        // the test only asks for at least one more failure once the picture counts as completed.
        const size_t before = notWritten();
        ASSERT_TRUE(StepUntil([&] { return notWritten() > before; }, 1000));
        EXPECT_EQ(popups->Count(POPUP::Message), 3) << "the finished picture, told within the run";
        EXPECT_FALSE(Engine::Files::Exists(Folder() / "completed"));
        // All three segments are coloured in memory by now, yet the device still holds the single
        // one from the last good write. There is no marker either, so the picture on the device
        // does not pass for finished.
        EXPECT_EQ(ColouredSegmentsOnDevice(Folder()), 1);
    }
    ASSERT_TRUE(StepUntil([&] { return Engine::Files::Exists(Folder() / "completed"); }, 1000));
    EXPECT_EQ(ColouredSegmentsOnDevice(Folder()), 3);
}

TEST_F(ColoringScreenTest, TheTenPercentPromoComesOnceOnTheFillThatReachesIt) {
    // Eleven colours of one segment put the limit between two fills: 1 of 11 is 9.1 % and 2 of 11
    // is 18.2 %. The third fill, at 27.3 %, shows that the check is not repeated.
    const std::vector<std::vector<int>> elevenColours(11, std::vector<int>{4});
    Open(Picture(elevenColours), {{0, 0}});  // 1 of 11: below 10 %
    EXPECT_EQ(promos->checked, (std::vector<Tintora::PLACE>{Tintora::PLACE::EnterContent})) << "the opening's own check";
    controller->Fill(1, 0);
    EXPECT_EQ(promos->checked, (std::vector<Tintora::PLACE>{Tintora::PLACE::EnterContent, Tintora::PLACE::ContentPercent10}));
    controller->Fill(2, 0);
    EXPECT_EQ(promos->checked.size(), 2u);
}

TEST_F(ColoringScreenTest, ThePictureOpenedAndATenthOfItColouredArePlacesReached) {
    // Added before Open, or it would miss EnterContent. It hears the places themselves, whereas
    // the promo test sees them only through the promotion checks that react to them.
    auto& places = frames.Create("Places").AddComponent<TestSupport::PlaceRecorder>();
    const std::vector<std::vector<int>> elevenColours(11, std::vector<int>{4});
    Open(Picture(elevenColours), {{0, 0}});
    EXPECT_EQ(places.places, (std::vector<Tintora::PLACE>{Tintora::PLACE::EnterContent}));
    controller->Fill(1, 0);
    controller->Fill(2, 0);
    EXPECT_EQ(places.places, (std::vector<Tintora::PLACE>{Tintora::PLACE::EnterContent, Tintora::PLACE::ContentPercent10}));
}

TEST_F(ColoringScreenTest, APictureOpenedPastTenPercentOrReachingItWithABoosterNeverAsks) {
    const std::vector<std::vector<int>> elevenColours(11, std::vector<int>{4});
    // 3 of 11 is already 27.3 %, so the limit was passed before this session and the next fill
    // does not cross it.
    Open(Picture(elevenColours), {{0, 0}, {1, 0}, {2, 0}});
    controller->Fill(3, 0);
    Engine::DestroyImmediate(screen->GameObject());
    Open(Picture(elevenColours), {{0, 0}});
    // The fill from 9.1 % to 18.2 % happens while the booster is on. The fill after it starts
    // beyond the limit, so the check is not made up for later.
    controller->BoosterActivation(true);
    controller->Fill(1, 0);
    controller->BoosterActivation(false);
    controller->Fill(2, 0);
    EXPECT_EQ(promos->checked, (std::vector<Tintora::PLACE>{Tintora::PLACE::EnterContent, Tintora::PLACE::EnterContent}))
        << "only the openings' own checks";
}

TEST_F(ColoringScreenTest, TheFirstSegmentReportsTheStartOnceAndAFinishedColourRaisesProgress) {
    std::vector<float> progress;
    auto& events = Tintora::Core::EventsManager::Instance();
    struct Listener : Engine::Component {
        std::vector<float>* into = nullptr;
        void OnProgress(float value) { into->push_back(value); }
    };
    auto& listener = frames.Create("Listener").AddComponent<Listener>();
    listener.into = &progress;
    // Subscribed before the picture is opened, so a progress event raised by the opening itself
    // would also end up in the list and fail the comparison.
    events.Subscribe<float>(Tintora::ProgressEvents::ProgressChanged, listener, &Listener::OnProgress);
    Open(Picture(), {{1, 0}});
    controller->Fill(0, 0);
    controller->Fill(0, 1);
    const auto calls = analytics->Calls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.starts_with("CustomEvent content_started"); }),
              1);
    EXPECT_TRUE(Contains(calls, "CustomEvent content_started 0 pr_colors=2 pr_item_id=screen_picture "
                                "pr_item_type=Animals pr_segments=3"));
    // Filling the first of two segments finishes no colour and raises nothing. The second one
    // finishes the first colour, which makes 2 of 2, so 1.0 is the only value.
    EXPECT_EQ(progress, (std::vector<float>{1.0f}));
}

class Completion : public ColoringScreenTest {
protected:
    // Opens the picture one segment short, waits 3 s so that the saver has started, and colours
    // the last segment. The completion begins inside that Fill, so its first steps can be checked
    // without another frame. Services the sequence needs must be bound before this call.
    void Finish() {
        Open(Picture(), {{0, 0}, {1, 0}});
        frames.Step(150);
        controller->Fill(0, 1);
    }
};

TEST_F(Completion, LocksTouchSavesCompletedAfterARealSecondThenShowsThePopupAndCloses) {
    UseCurrencies();
    auto& rewards = Service<FakeRewards>("Rewards");
    ServiceLocator::BindServicesFromComponent(rewards);
    Finish();
    // Steps 1 to 4, at once.
    EXPECT_TRUE(screen->IsShowingComplete());
    EXPECT_FALSE(screen->CanClose());
    EXPECT_EQ(UITouchBlockerHandler::ActiveLockCount(), 1);
    EXPECT_EQ(bubbles->calls, (std::vector<std::string>{"Pause"}));
    EXPECT_TRUE(log.Contains("ColoringScreen : CompletePatternColoringAsync"));
    // Game time stands still: the second of step 7 is real time.
    frames.loop.FrameTime().SetTimeScale(0.0);
    // 45 frames are 0.9 s, just short of the second, and the 10 that follow bring it to 1.1 s.
    // With the time scale at 0, a wait in game time would never end and the marker would not
    // appear.
    frames.Step(45);
    EXPECT_FALSE(Engine::Files::Exists(Folder() / "completed"));
    frames.Step(10);
    EXPECT_TRUE(Engine::Files::Exists(Folder() / "completed"));
    EXPECT_EQ(currencies->GetCurrency(CURRENCY::ContentCompleted), 1);
    EXPECT_TRUE(Contains(profile, "ContentCompleted Animals"));
    EXPECT_TRUE(Contains(profile, "CloseContent Animals"));
    EXPECT_TRUE(Contains(analytics->Calls(), "CustomEvent content_completed_1 0"));
    EXPECT_EQ(UITouchBlockerHandler::ActiveLockCount(), 0);  // step 11
    // The final reward holds the sequence until it has been shown.
    EXPECT_EQ(rewards.finalRewards, 1);
    // Game time runs again and another 1.2 s go by, so the popup still missing below is due to the
    // held reward and not to the stopped clock.
    frames.loop.FrameTime().SetTimeScale(1.0);
    frames.Step(60);
    EXPECT_EQ(popups->Count(POPUP::PopupContentComplete), 0);
    popups->openCount = 1;  // the completion popup, once shown, stays open until the test closes it
    rewards.released = true;
    ASSERT_TRUE(StepUntil([this] { return popups->Count(POPUP::PopupContentComplete) == 1; }));
    const auto* id = Tintora::UI::PopupArgAs<std::string>(popups->shown.back().data, 0);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(*id, "screen_picture");
    // The second argument is a callback for the popup to call when it is ready. Calling it by
    // hand, as the popup would, is what hides the picture object.
    const auto* ready = Tintora::UI::PopupArgAs<std::function<void()>>(popups->shown.back().data, 1);
    ASSERT_NE(ready, nullptr);
    (*ready)();
    EXPECT_FALSE(screen->_patternObject->ActiveSelf());
    // From step 18 the back key may close; the screen waits for the popup to go.
    EXPECT_TRUE(screen->CanClose());
    frames.Step(10);
    EXPECT_NEAR(camera->OrthographicSize(), 9.4f, 1e-3);  // the zoom-out of 0.5 s, begun 0.3 s before
    EXPECT_EQ(screens->closeRequests, 0);
    // With no popup open any more, the screen asks to be closed within a single frame, and only
    // once.
    popups->openCount = 0;
    frames.Step();
    EXPECT_EQ(screens->closeRequests, 1);
    EXPECT_TRUE(Contains(profile, "SavePatternProgress screen_picture"));
}

TEST_F(Completion, TheCompletionIsAPlaceReachedOnceAsItBegins) {
    auto& places = frames.Create("Places").AddComponent<TestSupport::PlaceRecorder>();
    Finish();
    // ContentPercent10 is missing because Finish opens the picture well past a tenth.
    EXPECT_EQ(places.places, (std::vector<Tintora::PLACE>{Tintora::PLACE::EnterContent, Tintora::PLACE::PatternCompleted}));
    frames.Step(300);
    EXPECT_EQ(places.places.size(), 2u);
}

TEST_F(Completion, TheTwentyFifthFinishedPictureIsReportedAndTheTwentySixthNot) {
    UseCurrencies();
    // The completion adds one, so this picture becomes the 25th and the next the 26th. Each run
    // steps 60 frames, 1.2 s, to get past the one-second wait before the ledger is credited.
    currencies->Set(CURRENCY::ContentCompleted, 24);
    Finish();
    frames.Step(60);
    EXPECT_TRUE(Contains(analytics->Calls(), "CustomEvent content_completed_25 0"));
    Engine::DestroyImmediate(screen->GameObject());
    Finish();
    frames.Step(60);
    // Only the start of the call is compared, so a report of the 26th would be caught whatever
    // parameters followed it.
    for (const std::string& call : analytics->Calls()) EXPECT_FALSE(call.starts_with("CustomEvent content_completed_26"));
}

TEST_F(Completion, AnExceptionOnTheWayIsLoggedWholeAndNeverLeavesTouchLocked) {
    auto& throwing = Service<Tintora::ColoringTestFakes::ThrowingCurrencies>("Currencies");
    ServiceLocator::BindServicesFromComponent(throwing);
    UseRewardGrants();
    Finish();
    // The ledger is credited after the one-second wait, so 1.2 s are needed to reach the
    // exception. The 2 s after it show that the sequence stopped there and did not go on to the
    // popup.
    frames.Step(60);
    EXPECT_TRUE(log.ContainsSubstring("the ledger is gone"));
    EXPECT_EQ(UITouchBlockerHandler::ActiveLockCount(), 0);
    frames.Step(100);
    EXPECT_EQ(popups->Count(POPUP::PopupContentComplete), 0);
}

TEST_F(Completion, AScreenThatGoesWhileTheSequenceWaitsGivesTheTouchLockBack) {
    Finish();
    // 0.2 s is inside the one-second wait, so the lock is still held when the screen is destroyed.
    // The count is shared by the whole process, so a lock that was not returned would also upset
    // the counts in later tests.
    frames.Step(10);
    EXPECT_EQ(UITouchBlockerHandler::ActiveLockCount(), 1);
    Engine::DestroyImmediate(screen->GameObject());
    frames.Step(60);
    EXPECT_EQ(UITouchBlockerHandler::ActiveLockCount(), 0);
}

TEST_F(ColoringScreenTest, APictureThatCantBeShownSaysSoAndGoesBackWithoutSaving) {
    const int requests = saveService->SaveRequests();
    // The text is not valid meta, so Init fails. No segments are passed as filled, since there
    // would be no lists to take them from.
    Open(MakePattern("{ not a meta", {}, "screen_picture"));
    frames.Step(150);
    EXPECT_EQ(screens->closed, 1) << "back to the screen it came from";
    EXPECT_EQ(popups->Count(POPUP::Message), 1) << "the player is told";
    EXPECT_EQ(popups->Count(POPUP::PopupContentExit), 0) << "nothing to leave";
    EXPECT_EQ(saveService->SaveRequests(), requests);
    EXPECT_FALSE(Engine::Files::DirectoryExists(Folder())) << "nothing of it is written";
    EXPECT_TRUE(log.Contains("ColoringScreen : Show : screen_picture could not be loaded; back to the last screen"));
}

TEST_F(ColoringScreenTest, ASecondCloseDoesNothing) {
    Open(Picture(), {{1, 0}});
    // The task is not awaited, and no frame passes before the second call. The guard against
    // closing twice must therefore be set as soon as the first call starts, not once it has
    // finished.
    screen->Close().Forget();
    screen->Close().Forget();
    EXPECT_EQ(std::count(profile.begin(), profile.end(), "SavePatternProgress screen_picture"), 1);
}

TEST_F(ColoringScreenTest, APauseSavesTheFillsMadeSinceTheLastWrite) {
    Open(Picture(), {{1, 0}});
    controller->LoadField();
    frames.Step(30);
    controller->Fill(0, 0);
    // No frame lies between the fill and the pause, so the regular save had no chance to run. The
    // log line must come from the pause notification itself, which has to save before it returns.
    frames.loop.NotifyPause(true);
    EXPECT_TRUE(log.Contains("LevelSave: Saving Files Instant"));
}

}  // namespace
}  // namespace ColoringTests
