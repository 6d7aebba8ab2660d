// The level saver: its throttled state machine and exact log lines, writes into the real device
// folder of the content load service, and what it does when a write fails.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "coloring/build/ColoringPrefabs.h"
#include "coloring/saver/LevelSaveHandler.h"
#include "content/Content.h"
#include "content/ContentLoadService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "support/FakeSaveService.h"
#include "support/FullDisk.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace ColoringTests {
namespace {

using Tintora::Coloring::LevelSaveHandler;
using Tintora::Coloring::SavePlace;
using Tintora::Coloring::SavingState;
using Tintora::ContentApp::Content;
using Tintora::ContentApp::ContentManifest;
using Tintora::ContentApp::FileProperties;
using Tintora::Core::ServiceLocator;
using Format = FileProperties::FileFormat;
using Priority = FileProperties::DownloadPriority;

constexpr const char* PictureId = "saver_picture";
constexpr float DelayAfterStart = 2.0f;
constexpr float MinTimeBetweenSaves = 3.0f;

class SaverPicture : public Content {
public:
    using Content::Content;
    float GetProgress() const override { return 0.5f; }
};

class LevelSaver : public ::testing::Test {
protected:
    LevelSaver() {
        Engine::PersistentFolder::Set(temp.Path() / "data");
        saveService = &frames.Create("SaveService").AddComponent<Tintora::CoreTests::FakeSaveService>();
        ServiceLocator::BindServicesFromComponent(*saveService);
        contentService = &frames.Create("ContentLoadService").AddComponent<Tintora::ContentApp::ContentLoadService>();
        ServiceLocator::BindServicesFromComponent(*contentService);
        contentService->Load();
        picture = std::make_shared<SaverPicture>(PictureId);
        ContentManifest manifest(1);
        manifest.AddFileToList({"meta", Format::Binary, Priority::Critical, false});
        picture->OverrideManifest(std::move(manifest));
        picture->AddBinaryToContent(Bytes("{}"), {"meta", Format::Binary, Priority::Critical, false});
        handler = &frames.Create("Screen").AddComponent<LevelSaveHandler>();
        handler->_delayAfterStart = DelayAfterStart;
        handler->_minTimeBetweenSaves = MinTimeBetweenSaves;
    }

    static Tintora::ContentApp::FileBytes Bytes(const std::string& text) { return {text.begin(), text.end()}; }

    // The controller's save: the progress file holds the number of fills so far.
    void SetUpPicture() {
        handler->SetupHandler(
            picture, false,
            [this] {
                ++progressWrites;
                picture->AddBinaryToContent(Bytes("fills " + std::to_string(fills)),
                                            {"progressmeta", Format::Binary, Priority::Critical, true});
            },
            [] { return nullptr; }, 0.0f);
        log.Clear();
    }
    // A fill: the controller's session progress grows by 0.1.
    float Fill() {
        ++fills;
        sessionProgress += 0.1f;
        return sessionProgress;
    }
    void Wait(double seconds) { frames.Step(static_cast<int>(seconds / TestSupport::SteppedLoop::FrameSeconds + 0.5)); }
    // Steps frames until the condition holds (a write on the save thread takes real time); false
    // after a few seconds of it.
    template <class Condition>
    bool WaitUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frames.Step();
        }
        return true;
    }
    std::filesystem::path Folder() const { return temp.Path() / "data" / "content" / PictureId; }
    std::string DeviceProgress() const { return Engine::Files::ReadText(Folder() / "progressmeta").value; }
    bool DeviceCompleted() const { return Engine::Files::Exists(Folder() / "completed"); }
    // The saver's own lines.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Messages(Engine::LogLevel::Info)) {
            if (line.starts_with("LevelSave: ")) lines.push_back(line);
        }
        return lines;
    }
    bool Logged(const std::string& line) const { return log.Contains(line); }

    TestSupport::TempDir temp;
    TestSupport::SteppedLoop frames;
    Engine::LogCapture log;
    Tintora::CoreTests::FakeSaveService* saveService = nullptr;
    Tintora::ContentApp::ContentLoadService* contentService = nullptr;
    std::shared_ptr<SaverPicture> picture;
    LevelSaveHandler* handler = nullptr;
    int fills = 0;
    float sessionProgress = 0.0f;
    int progressWrites = 0;
};

TEST_F(LevelSaver, AProgressSaveWaitsThenWritesThenHoldsTheNextOneForTheMinimumTime) {
    SetUpPicture();
    Wait(DelayAfterStart + 0.1);
    const float progress = Fill();
    handler->Save(SavePlace::OnProgress, false, progress);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"LevelSave: OnProgress try save. Progress: 0",
                                                  "LevelSave: OnProgress start save. Progress: 0.1"}));
    EXPECT_EQ(handler->State(), SavingState::WaitingToSave);
    Wait(0.4);
    EXPECT_EQ(progressWrites, 0);
    Wait(0.2);
    EXPECT_EQ(handler->State(), SavingState::Saving);
    EXPECT_TRUE(Logged("LevelSave: Saving Files"));
    EXPECT_EQ(progressWrites, 1);
    EXPECT_EQ(DeviceProgress(), "fills 1");
    EXPECT_TRUE(Engine::Files::Exists(Folder() / "manifest"));
    EXPECT_FALSE(DeviceCompleted());
    EXPECT_EQ(saveService->SaveRequests(), 1);
    Wait(1.0);
    EXPECT_EQ(handler->State(), SavingState::Ready);
    EXPECT_NEAR(handler->TimeFromLastSave(), MinTimeBetweenSaves - 0.1f, 1e-4);  // ready 0.1 s ago
}

TEST_F(LevelSaver, RefusesEachRequestWithItsReason) {
    SetUpPicture();
    // The wait time of the start: progress is held, a close with new progress is not.
    handler->Save(SavePlace::OnProgress, false, Fill());
    EXPECT_TRUE(Logged("LevelSave: OnProgress denied. Reason: Wait Time 2"));
    handler->Save(SavePlace::OnPressClose, false, sessionProgress);
    EXPECT_TRUE(Logged("LevelSave: OnPressClose start save. Progress: 0.1"));
    // While a save waits or runs, progress and close requests are refused.
    handler->Save(SavePlace::OnPressClose, false, Fill());
    EXPECT_TRUE(Logged("LevelSave: OnPressClose denied. Reason: Saving in Process"));
    Wait(0.6);
    handler->Save(SavePlace::OnProgress, false, sessionProgress);
    EXPECT_TRUE(Logged("LevelSave: OnProgress denied. Reason: Saving in Process"));
    // Nothing changed since the write: pause is refused while saving and in the wait time after.
    handler->Save(SavePlace::OnPause, false, 0.1f);
    EXPECT_TRUE(Logged("LevelSave: OnPause denied. Reason: Saving in Process"));
    Wait(1.0);
    handler->Save(SavePlace::OnApplicationQuit, false, 0.1f);
    EXPECT_TRUE(log.ContainsSubstring("LevelSave: OnApplicationQuit denied. Reason: Wait Time 2.9"));
    // Once the wait time is over, the same progress twice: the second is refused.
    Wait(MinTimeBetweenSaves);
    handler->Save(SavePlace::OnProgress, false, 0.3f);
    Wait(1.6);
    log.Clear();
    Wait(MinTimeBetweenSaves);
    handler->Save(SavePlace::OnProgress, false, 0.3f);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"LevelSave: OnProgress try save. Progress: 0.3",
                                                  "LevelSave: OnProgress denied. Reason: Same Progress"}));
    EXPECT_EQ(progressWrites, 2);
}

TEST_F(LevelSaver, APauseCancelsAWaitingSaveAndWritesAtOnce) {
    SetUpPicture();
    Wait(DelayAfterStart + 0.1);
    handler->Save(SavePlace::OnProgress, false, Fill());
    Wait(0.2);
    handler->Save(SavePlace::OnPause, false, Fill());
    EXPECT_TRUE(Logged("LevelSave: Saving Files Instant"));
    EXPECT_EQ(handler->State(), SavingState::Saving);
    EXPECT_EQ(DeviceProgress(), "fills 2");
    Wait(2.0);
    EXPECT_EQ(progressWrites, 1);  // the waiting save never wrote
    EXPECT_EQ(handler->State(), SavingState::Ready);
}

TEST_F(LevelSaver, PauseAndQuitInsideTheMinimumTimeStillWriteFillsMadeSinceTheLastWrite) {
    SetUpPicture();
    Wait(DelayAfterStart + 0.1);
    handler->Save(SavePlace::OnProgress, false, Fill());
    Wait(0.6);  // written, now Saving
    ASSERT_EQ(progressWrites, 1);
    // A fill during the second after the write, then the app is paused: written anyway.
    handler->Save(SavePlace::OnPause, false, Fill());
    EXPECT_TRUE(Logged("LevelSave: Saving Files Instant"));
    EXPECT_EQ(DeviceProgress(), "fills 2");
    Wait(1.2);
    // Inside the wait time: a quit with nothing new is refused, one after a fill is written.
    handler->Save(SavePlace::OnApplicationQuit, false, sessionProgress);
    EXPECT_EQ(progressWrites, 2);
    handler->Save(SavePlace::OnApplicationQuit, false, Fill());
    EXPECT_EQ(progressWrites, 3);
    EXPECT_EQ(DeviceProgress(), "fills 3");
}

TEST_F(LevelSaver, ACompletionWhileSavingIsWrittenCompletedWhenTheSaveEndsAndEverythingLaterIsRefused) {
    SetUpPicture();
    Wait(DelayAfterStart + 0.1);
    handler->Save(SavePlace::OnProgress, false, Fill());
    Wait(0.6);
    ASSERT_EQ(handler->State(), SavingState::Saving);
    handler->Save(SavePlace::LevelComplete, false, 0.0f);  // not completed: ignored, no log
    EXPECT_FALSE(Logged("LevelSave: LevelComplete added to Wait"));
    handler->Save(SavePlace::LevelComplete, true, 0.0f);
    EXPECT_TRUE(Logged("LevelSave: LevelComplete added to Wait"));
    EXPECT_FALSE(DeviceCompleted());
    Wait(1.0);
    EXPECT_TRUE(DeviceCompleted());
    EXPECT_EQ(progressWrites, 2);
    log.Clear();
    handler->Save(SavePlace::LevelComplete, true, 0.0f);
    handler->Save(SavePlace::OnPause, false, Fill());
    handler->Save(SavePlace::OnPressClose, false, sessionProgress);
    EXPECT_TRUE(Logged("LevelSave: LevelComplete denied. Reason: Completed"));
    EXPECT_TRUE(Logged("LevelSave: OnPause denied. Reason: Completed"));
    EXPECT_TRUE(Logged("LevelSave: OnPressClose denied. Reason: Completed"));
    Wait(3.0);
    EXPECT_EQ(progressWrites, 2);
}

TEST_F(LevelSaver, ACompletionCancelsAWaitingSaveAndWritesAtOnce) {
    SetUpPicture();
    handler->Save(SavePlace::OnPressClose, false, Fill());
    handler->Save(SavePlace::LevelComplete, true, 0.0f);
    EXPECT_TRUE(DeviceCompleted());
    Wait(2.0);
    EXPECT_EQ(progressWrites, 1);
}

TEST_F(LevelSaver, ANewPictureIsWrittenOnceAfterItLoadsAndAStartedOneIsLeftAlone) {
    SetUpPicture();
    handler->CheckStartSave();
    EXPECT_FLOAT_EQ(handler->TimeFromLastSave(), DelayAfterStart);
    Wait(0.6);
    EXPECT_EQ(progressWrites, 1);
    EXPECT_TRUE(Engine::Files::Exists(Folder() / "manifest"));
    Wait(1.0);
    handler->CheckStartSave();
    EXPECT_TRUE(Logged(std::string("LevelSave: Local Content: ") + PictureId + " exist"));
    Wait(2.0);
    EXPECT_EQ(progressWrites, 1);
}

// The game quits while a new picture's first write still waits for its delay, inside the
// minimum time: the quit writes it at once, since the picture is unloaded before the delay ends.
TEST_F(LevelSaver, AQuitWhileANewPicturesFirstWriteWaitsWritesItAtOnce) {
    SetUpPicture();
    handler->CheckStartSave();
    ASSERT_EQ(handler->State(), SavingState::WaitingToSave);
    handler->Save(SavePlace::OnApplicationQuit, false, sessionProgress);
    EXPECT_TRUE(Logged("LevelSave: Saving Files Instant"));
    EXPECT_EQ(progressWrites, 1);
    EXPECT_TRUE(Engine::Files::Exists(Folder() / "manifest"));
    Wait(2.0);
    EXPECT_EQ(progressWrites, 1) << "the waiting write does not run again";
}

TEST_F(LevelSaver, AFinishedPictureWithoutItsMarkerIsSavedOnceAsCompleted) {
    SetUpPicture();
    handler->CheckForComplete();
    EXPECT_TRUE(Logged("LevelSave: Check Complete save"));
    EXPECT_TRUE(DeviceCompleted());
    Wait(2.0);
    // A later screen on the same picture finds the marker.
    auto& second = frames.Create("NextScreen").AddComponent<LevelSaveHandler>();
    second.SetupHandler(picture, false, [this] { ++progressWrites; }, [] { return nullptr; }, 1.0f);
    second.CheckForComplete();
    Wait(2.0);
    EXPECT_EQ(progressWrites, 1);
}

TEST_F(LevelSaver, AFailedWriteKeepsTheDeviceCopyAndTheNextRequestWritesAgain) {
    SetUpPicture();
    Wait(DelayAfterStart + 0.1);
    handler->Save(SavePlace::OnProgress, false, Fill());
    Wait(1.6);
    ASSERT_EQ(DeviceProgress(), "fills 1");
    Wait(MinTimeBetweenSaves);
    {
        TestSupport::FullDisk fullDisk(TestSupport::FullDisk::Named("progressmeta"));
        Engine::ScopedFileOps failing(fullDisk);
        handler->Save(SavePlace::OnProgress, false, Fill());
        Wait(0.6);
        EXPECT_TRUE(Logged("LevelSave: the picture was not written, the next save tries again"));
        EXPECT_EQ(DeviceProgress(), "fills 1");  // the previous state, still readable
        Wait(1.0);
        EXPECT_EQ(handler->State(), SavingState::Ready);
    }
    // The same progress is not refused, and a pause inside the wait time writes it.
    handler->Save(SavePlace::OnPause, false, sessionProgress);
    EXPECT_EQ(DeviceProgress(), "fills 2");
}

TEST_F(LevelSaver, AFailedCompletionIsWrittenAgainAtTheNextPause) {
    SetUpPicture();
    {
        TestSupport::FullDisk fullDisk(TestSupport::FullDisk::Named("completed"));
        Engine::ScopedFileOps failing(fullDisk);
        handler->Save(SavePlace::LevelComplete, true, 0.0f);
        EXPECT_FALSE(DeviceCompleted());
    }
    Wait(1.2);
    handler->Save(SavePlace::OnPause, false, 0.0f);
    EXPECT_TRUE(DeviceCompleted());
    log.Clear();
    handler->Save(SavePlace::OnPause, false, 0.0f);
    EXPECT_TRUE(Logged("LevelSave: OnPause denied. Reason: Completed"));
}

TEST_F(LevelSaver, ASaveStillWaitingWhenTheScreenClosesIsWritten) {
    SetUpPicture();
    handler->Save(SavePlace::OnPressClose, false, Fill());
    Wait(0.2);
    Engine::DestroyImmediate(handler->GameObject());
    EXPECT_EQ(progressWrites, 1);
    EXPECT_EQ(DeviceProgress(), "fills 1");
}

// A close just after a save is refused while the save runs; the fills it carried are written
// as the screen goes all the same, and a close with nothing new writes nothing more.
TEST_F(LevelSaver, ACloseRefusedWhileASaveRunsIsWrittenWhenTheScreenCloses) {
    SetUpPicture();
    Wait(DelayAfterStart + 0.1);
    handler->Save(SavePlace::OnProgress, false, Fill());
    Wait(0.6);
    ASSERT_EQ(DeviceProgress(), "fills 1");
    ASSERT_EQ(handler->State(), SavingState::Saving);
    handler->Save(SavePlace::OnPressClose, false, Fill());
    EXPECT_TRUE(Logged("LevelSave: OnPressClose denied. Reason: Saving in Process"));
    Engine::DestroyImmediate(handler->GameObject());
    EXPECT_EQ(DeviceProgress(), "fills 2");
    EXPECT_EQ(progressWrites, 2);
}

TEST_F(LevelSaver, AScreenClosingWithEverythingWrittenWritesNothingMore) {
    SetUpPicture();
    Wait(DelayAfterStart + 0.1);
    handler->Save(SavePlace::OnProgress, false, Fill());
    Wait(0.6);
    handler->Save(SavePlace::OnPressClose, false, sessionProgress);
    Engine::DestroyImmediate(handler->GameObject());
    EXPECT_EQ(progressWrites, 1);
}

TEST_F(LevelSaver, ASaveActionThatThrowsIsLoggedWholeAndTheSaverGoesOn) {
    handler->SetupHandler(picture, false, [] { throw std::runtime_error("progress texture lost"); },
                          [] { return nullptr; }, 0.0f);
    handler->Save(SavePlace::OnPressClose, false, Fill());
    Wait(0.6);
    EXPECT_TRUE(log.ContainsSubstring("progress texture lost"));
    Wait(1.0);
    EXPECT_EQ(handler->State(), SavingState::Ready);
    handler->Save(SavePlace::OnPressClose, false, sessionProgress);
    EXPECT_TRUE(Logged("LevelSave: OnPressClose start save. Progress: 0.1"));
}

// Written on the save thread: the saver stays Saving until the folder is written, notes a failed
// write as before, and the next request writes again.
TEST_F(LevelSaver, ABackgroundWriteHoldsTheSaverUntilWrittenAndAFailureIsWrittenAgain) {
    handler->_writeInBackground = true;
    SetUpPicture();
    int written = 0;
    contentService->ContentSaveCompletedEvent().Subscribe([&](const std::string&, bool) { ++written; });
    Wait(DelayAfterStart + 0.1);
    handler->Save(SavePlace::OnProgress, false, Fill());
    Wait(0.6);
    EXPECT_EQ(handler->State(), SavingState::Saving);
    ASSERT_TRUE(WaitUntil([&] { return written == 1; }));
    Wait(0.1);
    EXPECT_EQ(DeviceProgress(), "fills 1");
    EXPECT_EQ(handler->State(), SavingState::Saving);
    EXPECT_EQ(saveService->SaveRequests(), 1);
    Wait(1.1);
    EXPECT_EQ(handler->State(), SavingState::Ready);
    Wait(MinTimeBetweenSaves);
    {
        TestSupport::FullDisk fullDisk(TestSupport::FullDisk::Named("progressmeta"));
        Engine::ScopedFileOps failing(fullDisk);
        handler->Save(SavePlace::OnProgress, false, Fill());
        ASSERT_TRUE(WaitUntil([&] { return Logged("LevelSave: the picture was not written, the next save tries again"); }));
        EXPECT_EQ(DeviceProgress(), "fills 1");
        Wait(1.1);
        EXPECT_EQ(handler->State(), SavingState::Ready);
    }
    handler->Save(SavePlace::OnPause, false, sessionProgress);
    EXPECT_EQ(DeviceProgress(), "fills 2");
}

// ---- the followed progress ----

class FollowingSaver : public LevelSaver {
protected:
    static constexpr double FrameSeconds = TestSupport::SteppedLoop::FrameSeconds;
    // The promise to the player: a fill is on the device this long after it was made.
    static constexpr double OnDeviceSeconds = 5.0;

    // The colouring screen's timings, and the saver following the session progress; each write
    // notes the game time and the fills it holds.
    void SetUpFollowing() {
        handler->_delayAfterStart = Tintora::Coloring::SaverDelayAfterStart;
        handler->_minTimeBetweenSaves = Tintora::Coloring::SaverMinTimeBetweenSaves;
        handler->SetupHandler(
            picture, false,
            [this] {
                writes.push_back({now, fills});
                picture->AddBinaryToContent(Bytes("fills " + std::to_string(fills)),
                                            {"progressmeta", Format::Binary, Priority::Critical, true});
            },
            [] { return nullptr; }, 0.0f);
        handler->FollowProgress([this] { return sessionProgress; });
        handler->WrittenEvent().Subscribe([this](bool written) { outcomes.push_back(written); });
        log.Clear();
    }
    // Frames of game time, the clock kept by the test.
    void Play(double seconds, double fillEvery = 0.0) {
        double sinceFill = 0.0;
        for (int frame = 0; frame < static_cast<int>(seconds / FrameSeconds + 0.5); ++frame) {
            if (fillEvery > 0.0 && (sinceFill += FrameSeconds) >= fillEvery - 1e-9) {
                sinceFill = 0.0;
                Fill();
                fillTimes.push_back(now);
            }
            frames.Step();
            now += FrameSeconds;
        }
    }
    // The game time of the first write that holds fill number n (1 = the first), or none.
    std::optional<double> WrittenAt(int n) const {
        for (const Write& write : writes) {
            if (write.fills >= n) return write.time;
        }
        return std::nullopt;
    }

    struct Write {
        double time;
        int fills;
    };
    std::vector<Write> writes;
    std::vector<double> fillTimes;
    std::vector<bool> outcomes;
    double now = 0.0;
};

// Painting without a pause, a fill every so often: whatever moment a fill is made at (just
// before a save's snapshot, just after it, while the minimum time between saves runs), it is on
// the device within five seconds, and the saves keep the saver's own spacing: one at a time, the
// wait, saving and minimum times apart.
TEST_F(FollowingSaver, EveryFillIsOnTheDeviceWithinFiveSecondsAndSavesKeepTheirSpacing) {
    for (const double fillEvery : {0.1, 0.35, 1.3, 4.0}) {
        SCOPED_TRACE("a fill every " + std::to_string(fillEvery) + " s");
        // A screen of its own for each case.
        Engine::DestroyImmediate(handler->GameObject());
        handler = &frames.Create("Screen").AddComponent<LevelSaveHandler>();
        writes.clear();
        fillTimes.clear();
        fills = 0;
        sessionProgress = 0.0f;
        now = 0.0;
        SetUpFollowing();
        Play(30.0, fillEvery);
        Play(OnDeviceSeconds);
        ASSERT_FALSE(fillTimes.empty());
        for (size_t fill = 0; fill < fillTimes.size(); ++fill) {
            const std::optional<double> written = WrittenAt(static_cast<int>(fill) + 1);
            ASSERT_TRUE(written.has_value()) << "fill " << fill + 1 << " was never written";
            EXPECT_LE(*written - fillTimes[fill], OnDeviceSeconds + FrameSeconds) << "fill " << fill + 1;
        }
        const double spacing = handler->_saveWaitTime + handler->_savingTime + Tintora::Coloring::SaverMinTimeBetweenSaves;
        for (size_t i = 1; i < writes.size(); ++i) EXPECT_GE(writes[i].time - writes[i - 1].time, spacing - FrameSeconds);
        EXPECT_FALSE(Logged("LevelSave: the picture was not written, the next save tries again"));
        EXPECT_FALSE(log.ContainsSubstring("denied")) << "the saver asks only when the request is taken";
    }
}

// The followed requests are ordinary progress requests: the same lines, and nothing at all while
// the progress stands still (an idle picture is not written again and again).
TEST_F(FollowingSaver, AsksWithTheUsualLinesAndNotAtAllWhileNothingIsColoured) {
    SetUpFollowing();
    Play(Tintora::Coloring::SaverDelayAfterStart + 0.1);
    Fill();
    Play(0.1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"LevelSave: OnProgress try save. Progress: 0",
                                                  "LevelSave: OnProgress start save. Progress: 0.1"}));
    Play(2.0);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(DeviceProgress(), "fills 1");
    log.Clear();
    Play(60.0);
    EXPECT_EQ(writes.size(), 1u);
    EXPECT_TRUE(Lines().empty());
    // A pause writes a fill at once; the saver does not write it a second time.
    Fill();
    handler->Save(SavePlace::OnPause, false, sessionProgress);
    Play(10.0);
    EXPECT_EQ(writes.size(), 2u);
}

// A write that fails (a full disk) is said through the written event and tried again by the
// saver itself once the minimum time has passed, with no new fill or request; once there is room
// again the fills reach the device. A finished picture is followed no more.
TEST_F(FollowingSaver, AFailedWriteIsSaidAndTriedAgainUntilThereIsRoomAndACompletedPictureIsLeftAlone) {
    SetUpFollowing();
    Play(Tintora::Coloring::SaverDelayAfterStart + 0.1);
    {
        TestSupport::FullDisk fullDisk(TestSupport::FullDisk::Named("progressmeta"));
        Engine::ScopedFileOps failing(fullDisk);
        Fill();
        Play(10.0);
        EXPECT_GE(writes.size(), 2u) << "tried again without a new fill";
        EXPECT_FALSE(Engine::Files::Exists(Folder() / "progressmeta"));
        ASSERT_FALSE(outcomes.empty());
        EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), true), 0);
    }
    Play(OnDeviceSeconds);
    EXPECT_EQ(DeviceProgress(), "fills 1");
    EXPECT_TRUE(outcomes.back());

    handler->Save(SavePlace::LevelComplete, true, 0.0f);
    Play(2.0);
    ASSERT_TRUE(DeviceCompleted());
    const size_t before = writes.size();
    Fill();
    Play(10.0);
    EXPECT_EQ(writes.size(), before);
}

TEST_F(LevelSaver, RequestsBeforeTheSetUpAreRefused) {
    handler->Save(SavePlace::OnPause, false, 0.0f);
    EXPECT_TRUE(Logged("LevelSave: OnPause denied. Reason: Completed"));
}

}  // namespace
}  // namespace ColoringTests
