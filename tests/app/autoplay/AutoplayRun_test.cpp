// Autoplay runs of the whole game, headless on a 60 Hz stepped clock in a fresh data folder, on
// the build's packed pictures: runs that cannot complete their picture and say why, a picture low
// in its grid opened by dragging the grid and tapping its cell, a picture sold for coins bought
// through its popup, and a whole picture coloured to the end by taps, its reward popups collected
// on the way, and saved, the promo it brings to the lobby closed, and the trophy road's first step
// taken in the lobby after it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/HeadlessGameTest.h"
#include "app/SentAnalytics.h"
#include "app/autoplay/AutoplayDriver.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/save/SaveTextEscaping.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/io/Files.h"
#include "sharing/VideoMaker.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordedVideo.h"

namespace {

using Tintora::App::AppOptions;
using Tintora::App::RunGame;

constexpr double FrameSeconds = 1.0 / 60.0;

std::filesystem::path PackedPictures() { return std::filesystem::path(TINTORA_BUILD_ASSETS_DIR).parent_path() / "cdn"; }

// Moves the clock by one 60 Hz frame at the end of every frame; quits once `until` holds. It
// outlives the run's loop, whose hooks go with it.
class FrameClock final : public Engine::IFramePhaseHandler {
public:
    FrameClock(Engine::Loop& loop, Engine::SteppedClock& clock, std::function<bool()> until = {})
        : _loop(loop), _clock(clock), _until(std::move(until)) {
        _loop.Hooks().Add(Engine::FramePhase::Destroy, this);
    }
    void OnFramePhase(Engine::FramePhase) override {
        _clock.AdvanceSeconds(FrameSeconds);
        if (_until && _until()) _loop.Quit();
    }

private:
    Engine::Loop& _loop;
    Engine::SteppedClock& _clock;
    std::function<bool()> _until;
};

class AutoplayRun : public AppTests::HeadlessGameTest {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(PackedPictures() / "animal_cat" / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    }

    AppOptions Autoplay(const std::string& picture, long frameCap) const {
        AppOptions options = Headless(frameCap);
        options.cdnDir = PackedPictures().string();
        options.autoplay = true;
        options.autoplayPicture = picture;
        return options;
    }

    int Run(const AppOptions& options, std::function<bool()> until = {}) {
        std::unique_ptr<FrameClock> stepper;
        return RunGame(options, clock, [&](Engine::Loop& loop) { stepper = std::make_unique<FrameClock>(loop, clock, until); });
    }

    Engine::LogCapture log;
};

// A run that cannot complete its picture ends with the reason in its one summary line: at once
// for a picture it cannot open, at the frame cap for one it has not finished by then.
TEST_F(AutoplayRun, ARunThatCannotCompleteItsPictureSaysWhy) {
    struct Case {
        std::string picture;
        long frameCap;
        std::string why;
    };
    const Case cases[] = {
        {"no_such_picture", 2000, "there is no picture 'no_such_picture' in the catalogue"},
        {"vehicle_sailboat", 30, "not finished within 30 frames (the picture was not opened from the lobby)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        log.Clear();
        testing::internal::CaptureStdout();
        EXPECT_EQ(Run(Autoplay(c.picture, c.frameCap)), Tintora::App::ExitCodeAutoplayUnfinished);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(log.Contains("Autoplay: " + c.why));
        EXPECT_TRUE(printed.starts_with("Autoplay: " + c.picture + " not completed: " + c.why + "; 0 of 0 segments filled, "))
            << printed;
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << "one summary line";
        EXPECT_FALSE(log.ContainsSubstring("content_clicked"));
    }
}

// The whole run on the smallest bundled picture: opened from the lobby, every segment filled by a
// tap that the colouring controller took (its debug log names each), the completion played, and
// the picture saved as completed with every segment in its progress.
TEST_F(AutoplayRun, TheSmallestPictureIsColouredToTheEndAndSaved) {
    const std::string picture = "vehicle_sailboat";
    AppOptions options = Autoplay(picture, 6000);
    options.debugLog = true;
    testing::internal::CaptureStdout();
    ASSERT_EQ(Run(options), 0);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(printed.starts_with("Autoplay: vehicle_sailboat completed; 80 of 80 segments filled, ")) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1);
    EXPECT_TRUE(log.Contains("Autoplay: tapping the cell of vehicle_sailboat"));
    EXPECT_TRUE(log.Contains("Autoplay: vehicle_sailboat is completed and saved"));
    const auto messages = log.Messages();
    const auto taps = std::count_if(messages.begin(), messages.end(), [](const std::string& message) {
        return message.starts_with("ColoringController : Touch : SCIndex");
    });
    EXPECT_GE(taps, 80) << "each segment was tapped";
    EXPECT_FALSE(log.ContainsSubstring("Autoplay: " + picture + ": segment")) << "no segment was given up";
    // The chests along the progress and the final one, each collected with its popup's button
    // before the completion popup, and told in the summary.
    for (int stage = 0; stage <= 3; ++stage) {
        EXPECT_TRUE(log.ContainsSubstring("ContentProgressRewardService: Stage " + std::to_string(stage) + " reward popup shown"))
            << stage;
    }
    EXPECT_TRUE(log.ContainsSubstring("Autoplay: collecting the reward popup: "));
    EXPECT_NE(printed.find("; 4 reward popups collected: "), std::string::npos) << printed;
    // The ad break half way is agreed to on its popup and its interstitial closed after the
    // countdown, as the summary tells.
    EXPECT_NE(printed.find("ads closed: "), std::string::npos) << printed;
    EXPECT_NE(printed.find("interstitial at Progress"), std::string::npos) << printed;
    EXPECT_NE(printed.find("ad breaks agreed: 1"), std::string::npos) << printed;

    const std::filesystem::path folder = [&] {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path())) {
            if (entry.path().filename() == picture && entry.is_directory()) return entry.path();
        }
        return std::filesystem::path();
    }();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(std::filesystem::exists(folder / "completed"));
    const auto progress = Engine::Files::ReadText(folder / "progressmeta");
    ASSERT_TRUE(progress.ok) << progress.error;
    EXPECT_EQ(nlohmann::json::parse(progress.value).at("_segmentsColoredHistory").size(), 80u);

    // The completion counted the finished picture through the ledger, which the save holds in the
    // slot that ranks its stored copies.
    const auto saved = Engine::Files::ReadText(dir.Path() / "save.json");
    ASSERT_TRUE(saved.ok) << saved.error;
    const nlohmann::json document = nlohmann::json::parse(saved.value);
    EXPECT_EQ(document.at("Currencies").at("currency_values").at(0), 1) << saved.value;
    EXPECT_FALSE(log.ContainsSubstring("no currency ledger"));
    // Opening, starting and finishing the picture advanced the shipped achievements, kept in the
    // save and told in the summary.
    const auto achievements = nlohmann::json::parse(Tintora::Core::SaveTextEscaping::Unescape(
        document.at("SaveAchievements").at("SaveAchievements").get<std::string>()));
    EXPECT_FALSE(achievements.at("_savedAchievements").empty()) << achievements.dump();
    EXPECT_NE(printed.find("; achievements: "), std::string::npos) << printed;
    EXPECT_EQ(printed.find("; achievements: 0 of"), std::string::npos) << printed;
    // The finished picture reaches January's first step, whose reward the run takes in the popup
    // that the lobby's trophy button opens.
    EXPECT_TRUE(log.Contains("Autoplay: opening the trophy road"));
    EXPECT_NE(printed.find("; trophy road: took the common reward of step 1 (10 Coins)"), std::string::npos) << printed;
    // The daily bonus the promo manager showed over the lobby was collected on the way, and the
    // boosters offer that the finished picture brought to the lobby was closed.
    EXPECT_NE(printed.find("; promos closed: DailyBonus (collected)"), std::string::npos) << printed;
    EXPECT_NE(printed.find("promos closed: DailyBonus (collected), BoostersForAd"), std::string::npos) << printed;
    const auto road = nlohmann::json::parse(Tintora::Core::SaveTextEscaping::Unescape(
        document.at("TrophyRoadProgress").at("TrophyRoadProgress").get<std::string>()));
    EXPECT_EQ(road.at("RewardsData").at(0).at("IsCommonRewardTaked"), true) << road.dump();
}

// The run ends by sharing the finished picture from its completion popup as a player does: the
// outbox holds its image as a JPEG and the recorded replay as an MP4, square at 1024, 30 fps,
// without sound, as long as the replay ran while the video maker recorded it.
TEST_F(AutoplayRun, TheFinishedPictureIsSharedAsAnImageAndAVideoOfItsReplay) {
    double recordingFrom = -1.0, recordingUntil = -1.0;
    auto watchRecording = [&] {
        const auto* maker = Engine::FindObjectOfType<Tintora::Sharing::VideoMaker>();
        const bool recording = maker && maker->CurrentState() == Tintora::Sharing::VideoMaker::State::Recording;
        if (recording && recordingFrom < 0.0) recordingFrom = clock.MonotonicSeconds();
        if (!recording && recordingFrom >= 0.0 && recordingUntil < 0.0) recordingUntil = clock.MonotonicSeconds();
        return false;
    };
    testing::internal::CaptureStdout();
    ASSERT_EQ(Run(Autoplay("vehicle_sailboat", 8000), watchRecording), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(log.Contains("Autoplay: the finished picture's image and video are in the outbox"));
    const std::filesystem::path outbox = dir.Path() / "Outbox";
    const auto jpeg = Engine::Files::ReadBytes(outbox / "screenshot.jpg");
    ASSERT_TRUE(jpeg);
    EXPECT_TRUE(jpeg.value.size() > 3 && jpeg.value[0] == 0xFF && jpeg.value[1] == 0xD8) << "a JPEG";

    const auto video = TestSupport::ProbeRecording(outbox / "video.mp4");
    ASSERT_TRUE(video);
    ASSERT_GT(recordingUntil, recordingFrom);
    const double replaySeconds = recordingUntil - recordingFrom;
    EXPECT_GT(replaySeconds, 1.0) << "a replay of the whole picture";
    EXPECT_NEAR(video->durationSeconds, replaySeconds, replaySeconds * 0.1);
}

// On a small screen the corners of the play field lie under the controls: a pinch whose finger
// would land on one is drawn in until both fingers are on the field, so the camera follows the
// run's pinches and every segment is reached (a finger on a control left the camera still, and
// the same pinch was played again and again).
TEST_F(AutoplayRun, PinchesOnASmallScreenKeepTheirFingersOnTheField) {
    AppOptions options = Autoplay("animal_cat", 12000);
    options.screenWidth = 540;
    options.screenHeight = 960;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run(options), 0);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(printed.starts_with("Autoplay: animal_cat completed; 91 of 91 segments filled, ")) << printed;
    EXPECT_FALSE(log.ContainsSubstring("Autoplay: animal_cat: segment")) << "no segment was given up";
}

// The waves stand low on the grid of the first catalogue page that lists them, All.
TEST_F(AutoplayRun, APictureLowOnItsPageIsOpenedByTappingItsCell) {
    const std::string picture = "pattern_waves";
    const auto clickReported = [&] {
        return log.Contains("Autoplay: tapping the cell of pattern_waves") &&
               AppTests::WasSent(AppTests::SentAnalyticsEvents(dir.Path(), "Firebase"), "content_clicked",
                                 {{"pr_item_id", picture}});
    };
    EXPECT_EQ(Run(Autoplay(picture, 3000), clickReported), Tintora::App::ExitCodeAutoplayUnfinished)
        << "stopped once the cell was tapped and its click reported";
    EXPECT_TRUE(log.Contains("Autoplay: playing pattern_waves from the catalogue page All"));
    EXPECT_TRUE(clickReported());
}

// A picture sold for coins opens through its buy popup, whose buy button the run taps as a player
// would: the coins are spent and the picture opens.
TEST_F(AutoplayRun, APictureSoldForCoinsIsBoughtWithItsPopupsBuyButton) {
    const std::string picture = "house_lighthouse";
    int coinsAtStart = -1;
    int coinsOpened = -1;
    const auto coins = [] {
        auto* ledger = Tintora::Core::ServiceLocator::Get<Tintora::Economy::ICurrencyManager>(true);
        return ledger ? ledger->GetCurrency(Tintora::CURRENCY::Coins) : -1;
    };
    EXPECT_EQ(Run(Autoplay(picture, 3000),
                  [&] {
                      if (coinsAtStart < 0 && log.Contains("Autoplay: playing " + picture + " from the catalogue page All")) {
                          coinsAtStart = coins();
                      }
                      if (!log.Contains("Pattern : " + picture + " : Init completed")) return false;
                      coinsOpened = coins();
                      return true;
                  }),
              Tintora::App::ExitCodeAutoplayUnfinished)
        << "stopped once the picture opened";
    EXPECT_TRUE(log.Contains("Autoplay: buying " + picture + " for coins"));
    ASSERT_GT(coinsAtStart, 0);
    EXPECT_LT(coinsOpened, coinsAtStart) << "the picture was paid for";
}

// The game's events reach an event collector given with --collector-url: what an autoplay
// recorded arrives, the rest at the next start at the latest, each event once and in the order
// it was recorded.
TEST_F(AutoplayRun, TheEventsOfAnAutoplayReachTheCollectorInOrderEachOnce) {
    TestSupport::LoopbackHttpServer collector;
    std::mutex mutex;
    std::vector<nlohmann::json> events;  // in the order they arrived
    collector.Http().Post("/stat_core/tdlqueue.php", [&](const httplib::Request& request, httplib::Response& response) {
        const nlohmann::json batch = nlohmann::json::parse(request.body, nullptr, false);
        std::lock_guard lock(mutex);
        if (batch.is_object() && batch.contains("eventList")) {
            for (const nlohmann::json& event : batch["eventList"]) events.push_back(event);
        }
        response.status = 200;
    });
    collector.Start();
    AppOptions options = Autoplay("vehicle_sailboat", 60000);
    options.collectorUrl = collector.Url("");
    ASSERT_EQ(Run(options), 0);
    AppOptions later = Headless(240);
    later.collectorUrl = collector.Url("");
    ASSERT_EQ(Run(later), 0);

    std::lock_guard lock(mutex);
    std::set<std::string> uuids;
    std::set<std::string> sessions;
    std::string lastTime;  // "yyyy-MM-dd HH:mm:ss.fff" sorts as it reads
    int completions = 0;
    for (const nlohmann::json& event : events) {
        EXPECT_TRUE(uuids.insert(event.value("eventUUID", "")).second) << "sent twice: " << event.dump();
        const std::string time = event.value("eventTimestamp", "");
        EXPECT_GE(time, lastTime) << "out of the order it was recorded in: " << event.dump();
        lastTime = time;
        sessions.insert(event.value("sessionID", ""));
        completions += event.value("eventName", "") == "content_completed";
    }
    EXPECT_EQ(completions, 1) << "the finished picture's event arrived once";
    EXPECT_EQ(sessions.size(), 2u) << "one session a run";
}

}  // namespace
