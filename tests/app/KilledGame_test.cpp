// The game killed while a picture is coloured, as a phone's system ends an app in the
// background: the built game, a process of its own, colours a picture by itself (headless,
// --autoplay-picture, at its frame rate) and is killed with SIGKILL in the middle. What it had
// coloured is on the device but for the last few seconds (the saver writes while the player
// colours), and the game started again on the same data folder opens the picture with that
// progress, colours the rest and completes it, with no error line on the way.
//
// "A few seconds" is read from the game's own log, not a clock: each accepted progress save logs
// the session progress it writes (a tenth a fill), and the saver takes one request at a time. So
// when the game is killed right after its n-th accepted request, the (n-1)-th has been written,
// and the device holds at least its fills: the progress is at most one save behind.
//
// Killed while the reward popup of a stage along the picture's progress is open, the game has
// written that stage's rewards with its mark before the popup showed: started again, it gives
// that stage no second time, and the coins on the device are what the chests gave, once each.
//
// Ended on the way out (SIGTERM, and SIGKILL soon after, while its quit save writes), the
// picture's two progress files may tell different progress; each later run opens the picture
// without an error, and the files of the finished picture agree segment by segment. Ended as the
// completion begins, the picture is finished when it is opened again: marker and celebration.

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"
#include "SentAnalytics.h"
#include "ShippedConfigs.h"
#include "coloring/PatternTestData.h"
#include "coloring/SavedProgressCheck.h"
#include "coloring/format/PatternMetaData.h"
#include "coloring/format/PatternProgressMetaData.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveRegistry.h"
#include "economy/ledger/CurrencyService.h"
#include "economy/ledger/CurrencyServiceConfig.h"
#include "economy/progressrewards/ProgressRewardsTaken.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"
#include "engine/records/Record.h"
#include "support/TestPaths.h"

namespace AppTests {
namespace {

namespace fs = std::filesystem;

// A picture of over a hundred segments: far from finished after a few saves.
constexpr const char* Picture = "animal_fish";
// Accepted progress saves, after the first fill, before the kill.
constexpr size_t SavesBeforeTheKill = 3;
constexpr const char* AcceptedProgressSave = R"(LevelSave: OnProgress start save\. Progress: ([\d.]+))";
constexpr const char* Summary = R"(Autoplay: (\w+) completed; (\d+) of (\d+) segments filled)";

// The smallest bundled picture, for the runs that colour it to the end more than once.
constexpr const char* SmallPicture = "vehicle_sailboat";
constexpr const char* CompletionBegins = "ColoringScreen : CompletePatternColoringAsync";
// Rounds of SIGTERM and SIGKILL, and the time between the two: inside the quit save's writes.
constexpr int EndingsOnTheWayOut = 3;
constexpr std::chrono::milliseconds KillAfterTerm{45};

// A stage's chest given along the progress, with what it gave ("20 Coins, 1 Hint"), and its popup.
constexpr const char* StageGiven = R"(ContentProgressRewardService: Stage (\d+) give reward item)";
constexpr const char* StageGave = R"(ContentProgressRewardService: Stage (\d+) of \w+ gave ([^(]*) \()";
constexpr const char* FirstStagePopupShown = "ContentProgressRewardService: Stage 0 reward popup shown";
// The coins of every change of the coin balance the ledger reported to analytics after the first
// `skipped` events, whatever gave or took them (the chests, the trophy road, a quest the autoplay
// collected).
int CoinsChangedAfter(const fs::path& data, size_t skipped) {
    const std::vector<AppTests::SentEvent> events = AppTests::SentAnalyticsEvents(data);
    int coins = 0;
    for (size_t index = skipped; index < events.size(); ++index) {
        const AppTests::SentEvent& event = events[index];
        const bool added = event.event == "tn_resources_add";
        if ((!added && event.event != "tn_resources_remove") || event.params.at("pr_currency") != "Coins") continue;
        coins += (added ? 1 : -1) * std::stoi(event.params.at("pr_amount"));
    }
    return coins;
}

// Fills counted from the session progress the saver logs (a tenth a fill, summed in floats).
int FillsOf(const std::string& progress) { return static_cast<int>(std::lround(std::stod(progress) * 10.0)); }

std::vector<std::string> ErrorLines(const GameLog& log) {
    std::vector<std::string> errors;
    for (const std::string& line : log.Lines()) {
        if (line.starts_with("[Error]") || line.starts_with("[Exception]")) errors.push_back(line);
    }
    return errors;
}

// A run of the game to its end; its summary's groups (empty when it printed none).
struct FinishedRun {
    int exitCode = -1;
    Groups summary;
    std::vector<std::string> errors;
    bool celebrated = false;
};

FinishedRun RunToTheEnd(const fs::path& data, const fs::path& output, const char* picture) {
    GameProcess game(AutoplayPictureArguments(data, picture), output, GameProcessEnvironment);
    FinishedRun run;
    if (!game.Started()) return run;
    GameLog log(output, game);
    run.summary = log.WaitFor(Summary);
    EXPECT_TRUE(game.WaitForEnd());
    log.ReadNewLines();
    run.exitCode = game.ExitCode();
    run.errors = ErrorLines(log);
    run.celebrated = !log.All(CompletionBegins).empty();
    return run;
}

// The coins in what a chest gave ("20 Coins, 1 Bomb, 50 Coins": 70).
int CoinsIn(const std::string& gave) {
    static const std::regex line(R"((\d+) Coins)");
    int coins = 0;
    for (std::sregex_iterator it(gave.begin(), gave.end(), line), end; it != end; ++it) coins += std::stoi((*it)[1]);
    return coins;
}

// The shipped coins of a new player, and their slot in the saved balances.
struct ShippedCoins {
    size_t slot = 0;
    int atStart = -1;
};
ShippedCoins Coins() {
    const auto currencies = ShippedConfig<Tintora::Economy::CurrencyServiceConfig>("CurrencyService");
    for (size_t slot = 0; slot < currencies.CurrencyTypes.size(); ++slot) {
        if (currencies.CurrencyTypes[slot].UniqueID == "Coins") return {slot, currencies.CurrencyTypes[slot].DefaultValue};
    }
    return {};
}

// What the save on the device holds of the progress rewards: the coins, and the first stage of the
// picture not taken yet (-1 for either when it holds none).
struct SavedRewards {
    int coins = -1;
    int nextStage = -1;
};
SavedRewards ReadSave(const fs::path& data) {
    SavedRewards saved;
    const auto read = Tintora::Core::SaveFile::ReadDocument(data / Tintora::Core::SaveFile::FileName, "KilledGame");
    if (!read.document) return saved;
    if (const auto ledger = Tintora::Core::MemberOf(read.document, Tintora::Economy::CurrencyService::SaveKey)) {
        saved.coins = ledger->at(Tintora::Economy::CurrencyService::ValuesKey).at(Coins().slot).get<int>();
    }
    const std::string key = Tintora::Economy::ProgressRewardsTaken::SaveKey;
    if (const auto text = Tintora::Core::StoredObjectText(Tintora::Core::MemberOf(read.document, key), key)) {
        Tintora::Economy::ProgressRewardsTaken taken;
        EXPECT_TRUE(Engine::Records::OverlayFromText(taken, *text).ok) << *text;
        saved.nextStage = taken.NextStage(SmallPicture);
    }
    return saved;
}

// The picture's two progress files on the device, read against its key.
Tintora::Coloring::SavedProgressCheck CheckDeviceFiles(const fs::path& folder) {
    Tintora::Coloring::PatternMetaData meta;
    const auto metaText = Engine::Files::ReadText(folder / "meta");
    EXPECT_TRUE(metaText && meta.ReadFromText(metaText.value).ok);
    meta.Init();
    Tintora::Coloring::PatternProgressMetaData progress;
    const auto progressText = Engine::Files::ReadText(folder / "progressmeta");
    EXPECT_TRUE(progressText && progress.ReadFromText(progressText.value).ok);
    progress.Init(meta);
    const auto keys = Engine::LoadImageFile(folder / "segments.png");
    const auto saved = Engine::LoadImageFile(folder / "progress.png");
    EXPECT_TRUE(keys.ok && saved.ok);
    return Tintora::Coloring::CheckSavedProgress(Tintora::Coloring::SegmentKeyMap::FromImage(keys.image), saved.image, meta,
                                                progress);
}

TEST(KilledGame, APictureKilledMidwayOpensAgainWithItsProgressAtMostASaveBehindAndNoError) {
    if (!fs::exists(PackedPictures() / Picture / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    TestSupport::TempDir dir;
    const fs::path data = dir / "data";
    const fs::path folder = data / "content" / Picture;

    std::vector<int> acceptedFills;
    {
        const fs::path output = dir / "killed.txt";
        GameProcess game(AutoplayPictureArguments(data, Picture), output, GameProcessEnvironment);
        ASSERT_TRUE(game.Started());
        GameLog log(output, game);
        while (acceptedFills.size() < SavesBeforeTheKill) {
            const Groups save = log.WaitFor(AcceptedProgressSave);
            ASSERT_FALSE(save.empty()) << "the game saved no progress while it coloured";
            if (FillsOf(save[1]) > 0) acceptedFills.push_back(FillsOf(save[1]));
        }
        game.Signal(SIGKILL);
        ASSERT_TRUE(game.WaitForEnd());
        ASSERT_EQ(game.EndSignal(), SIGKILL) << "the game ended before it was killed";
        EXPECT_EQ(ErrorLines(log), std::vector<std::string>{});
    }

    const int onDevice = ColoringTests::ColouredSegmentsOnDevice(folder);
    ASSERT_GE(onDevice, 0) << "the progress is on the device";
    EXPECT_GE(onDevice, acceptedFills[SavesBeforeTheKill - 2]) << "the save before the last one is on the device";
    EXPECT_FALSE(Engine::Files::Exists(folder / "completed"));

    const FinishedRun restarted = RunToTheEnd(data, dir / "restarted.txt", Picture);
    EXPECT_EQ(restarted.exitCode, 0);
    ASSERT_FALSE(restarted.summary.empty());
    const int filled = std::stoi(restarted.summary[2]), segments = std::stoi(restarted.summary[3]);
    EXPECT_GT(onDevice, 0);
    EXPECT_EQ(filled, segments - onDevice) << "the picture opened with the progress on the device";
    EXPECT_EQ(restarted.errors, std::vector<std::string>{});
    EXPECT_TRUE(Engine::Files::Exists(folder / "completed"));
}

// Coloured past its first gift box and killed with that stage's reward popup open: its coins are
// on the device, and the game started again gives the stage no second time; the picture's other
// chests come once each, and the coins at the end are the shipped ones, what every chest gave and
// what the trophy road gave after the picture.
TEST(KilledGame, KilledWithAStageRewardPopupOpenTheRewardIsGivenExactlyOnce) {
    if (!fs::exists(PackedPictures() / SmallPicture / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    TestSupport::TempDir dir;
    const fs::path data = dir / "data";
    const int coinsAtStart = Coins().atStart;
    ASSERT_GE(coinsAtStart, 0);
    int firstChestCoins = 0;
    {
        const fs::path output = dir / "killed.txt";
        GameProcess game(AutoplayPictureArguments(data, SmallPicture), output, GameProcessEnvironment);
        ASSERT_TRUE(game.Started());
        GameLog log(output, game);
        const Groups gave = log.WaitFor(StageGave);
        ASSERT_FALSE(gave.empty()) << "no chest was given along the progress";
        ASSERT_EQ(gave[1], "0");
        firstChestCoins = CoinsIn(gave[2]);
        ASSERT_FALSE(log.WaitFor(FirstStagePopupShown).empty());
        game.Signal(SIGKILL);
        ASSERT_TRUE(game.WaitForEnd());
        ASSERT_EQ(game.EndSignal(), SIGKILL) << "the game ended before it was killed";
        log.ReadNewLines();
        ASSERT_EQ(log.All(StageGiven).size(), 1u) << "killed before the next stage";
        EXPECT_EQ(ErrorLines(log), std::vector<std::string>{});
    }
    const SavedRewards afterTheKill = ReadSave(data);
    EXPECT_EQ(afterTheKill.coins, coinsAtStart + firstChestCoins) << "the first chest's coins reached the device";
    EXPECT_EQ(afterTheKill.nextStage, 1) << "with the first stage's mark";

    const size_t sentBeforeTheRestart = AppTests::SentAnalyticsEvents(data).size();
    const fs::path output = dir / "restarted.txt";
    GameProcess game(AutoplayPictureArguments(data, SmallPicture), output, GameProcessEnvironment);
    ASSERT_TRUE(game.Started());
    GameLog log(output, game);
    ASSERT_FALSE(log.WaitFor(Summary).empty());
    ASSERT_TRUE(game.WaitForEnd());
    log.ReadNewLines();
    EXPECT_EQ(game.ExitCode(), 0);
    EXPECT_EQ(ErrorLines(log), std::vector<std::string>{});
    std::vector<std::string> stages;
    for (const Groups& chest : log.All(StageGave)) stages.push_back(chest[1]);
    EXPECT_EQ(std::count(stages.begin(), stages.end(), "0"), 0) << "the first stage was not given again";
    EXPECT_FALSE(stages.empty()) << "the later stages and the final chest were given";
    EXPECT_EQ(std::set<std::string>(stages.begin(), stages.end()).size(), stages.size()) << "each once";
    const int laterCoins = CoinsChangedAfter(data, sentBeforeTheRestart);
    EXPECT_EQ(ReadSave(data).coins, coinsAtStart + firstChestCoins + laterCoins) << "the restarted run's coins counted once";
}

// SIGTERM and SIGKILL soon after, while the quit save writes the picture, again and again: every
// run opens the picture without an error and goes on from what is on the device, and the
// finished picture's files agree.
TEST(KilledGame, EndedWhileItsQuitSaveWritesThePictureOpensWithoutErrorAndItsFilesEndUpAgreeing) {
    if (!fs::exists(PackedPictures() / SmallPicture / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    TestSupport::TempDir dir;
    const fs::path data = dir / "data";
    const fs::path folder = data / "content" / SmallPicture;
    int before = 0;
    for (int round = 0; round < EndingsOnTheWayOut; ++round) {
        SCOPED_TRACE("ending " + std::to_string(round + 1));
        const fs::path output = dir / ("ended-" + std::to_string(round) + ".txt");
        GameProcess game(AutoplayPictureArguments(data, SmallPicture), output, GameProcessEnvironment);
        ASSERT_TRUE(game.Started());
        GameLog log(output, game);
        // A progress save with a fill of this run, then the way out.
        for (Groups save; save.empty() || FillsOf(save[1]) == 0;) {
            save = log.WaitFor(AcceptedProgressSave);
            ASSERT_FALSE(save.empty());
        }
        game.Signal(SIGTERM);
        std::this_thread::sleep_for(KillAfterTerm);
        game.Signal(SIGKILL);
        ASSERT_TRUE(game.WaitForEnd());
        log.ReadNewLines();
        EXPECT_EQ(ErrorLines(log), std::vector<std::string>{});
        const int now = ColoringTests::ColouredSegmentsOnDevice(folder);
        EXPECT_GE(now, before) << "nothing coloured is lost";
        before = now;
    }
    const FinishedRun last = RunToTheEnd(data, dir / "finished.txt", SmallPicture);
    EXPECT_EQ(last.exitCode, 0);
    EXPECT_EQ(last.errors, std::vector<std::string>{});
    ASSERT_TRUE(Engine::Files::Exists(folder / "completed"));
    const Tintora::Coloring::SavedProgressCheck check = CheckDeviceFiles(folder);
    EXPECT_TRUE(check.Agrees()) << check.listedNotPainted << " listed segments not painted, " << check.partlyPainted
                                << " partly painted, " << check.paintedNotListed.size() << " painted not listed, "
                                << check.strayTexels << " stray texels";
}

// SIGTERM as the completion begins: the quit save writes every segment but no marker. Opened
// again, the picture finishes its completion: the celebration, the marker, the popup the
// autoplay closes, and an exit saying it is completed.
TEST(KilledGame, EndedAsItsCompletionBeginsThePictureIsFinishedWhenOpenedAgain) {
    if (!fs::exists(PackedPictures() / SmallPicture / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    TestSupport::TempDir dir;
    const fs::path data = dir / "data";
    const fs::path folder = data / "content" / SmallPicture;
    {
        const fs::path output = dir / "ended.txt";
        GameProcess game(AutoplayPictureArguments(data, SmallPicture), output, GameProcessEnvironment);
        ASSERT_TRUE(game.Started());
        GameLog log(output, game);
        ASSERT_FALSE(log.WaitFor(CompletionBegins).empty());
        game.Signal(SIGTERM);
        ASSERT_TRUE(game.WaitForEnd());
        log.ReadNewLines();
        EXPECT_EQ(ErrorLines(log), std::vector<std::string>{});
    }
    ASSERT_FALSE(Engine::Files::Exists(folder / "completed")) << "the game ended before the completion was written";
    const FinishedRun reopened = RunToTheEnd(data, dir / "reopened.txt", SmallPicture);
    EXPECT_EQ(reopened.exitCode, 0);
    ASSERT_FALSE(reopened.summary.empty());
    EXPECT_EQ(reopened.summary[2], "0") << "nothing was left to colour";
    EXPECT_TRUE(reopened.celebrated);
    EXPECT_EQ(reopened.errors, std::vector<std::string>{});
    EXPECT_TRUE(Engine::Files::Exists(folder / "completed"));
}

}  // namespace
}  // namespace AppTests
