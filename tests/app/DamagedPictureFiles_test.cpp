// A started picture whose device copy is damaged, played by the real game as a second process on
// the build's packed pictures: the game colours the picture partway and is ended (SIGTERM, a quit
// with its save) after a few of the saves it makes while the picture is coloured, a file of the
// picture's folder is deleted or garbled, and the game is started again on the same folder. The
// picture must open with the progress it had and be coloured to its end: what the local CDN
// publishes is taken from it again, what can't be read is kept aside, and nothing is deleted.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "engine/io/Files.h"
#include "support/ShellCommand.h"
#include "support/TestPaths.h"

namespace {

constexpr const char* Picture = "vehicle_sailboat";
// Progress saves the first run makes while the picture is coloured before it is ended: read from
// its log, so the picture is partway whatever the machine's speed (a count of frames run as fast
// as they go is not: the lobby and the picture load in real time).
constexpr size_t SavesBeforeTheEnd = 2;
constexpr const char* AcceptedProgressSave = R"(LevelSave: OnProgress start save\. Progress: )";

struct Summary {
    bool completed = false;
    int filled = 0;
    int total = 0;
};

// The autoplay's one summary line: "Autoplay: <id> completed; <filled> of <total> segments filled, ...".
std::optional<Summary> ReadSummary(const std::string& output) {
    static const std::regex line(R"(Autoplay: \w+ (completed|not completed[^;]*); (\d+) of (\d+) segments filled)");
    std::smatch found;
    if (!std::regex_search(output, found, line)) return std::nullopt;
    return Summary{found[1] == "completed", std::stoi(found[2]), std::stoi(found[3])};
}

class DamagedPictureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(AppTests::PackedPictures() / Picture / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    }

    // The game played by the autoplay on `data`, at its frame rate, ended with SIGTERM after a few
    // progress saves; what it wrote.
    std::string PlayPartway(const std::filesystem::path& data) const {
        const std::filesystem::path output = dir / "partway.txt";
        AppTests::GameProcess game(AppTests::AutoplayPictureArguments(data, Picture), output,
                                   AppTests::GameProcessEnvironment);
        if (!game.Started()) return {};
        AppTests::GameLog log(output, game);
        for (size_t save = 0; save < SavesBeforeTheEnd; ++save) log.WaitFor(AcceptedProgressSave);
        game.Signal(SIGTERM);
        EXPECT_TRUE(game.WaitForEnd());
        return Engine::Files::ReadText(output).value;
    }

    // The game played by the autoplay on `data` to the end.
    static TestSupport::CommandResult Play(const std::filesystem::path& data) {
        const std::vector<std::string> words = AppTests::AutoplayPictureArguments(data, Picture);
        // The GL drivers keep memory to the end of the process; these runs are about the files.
        return TestSupport::RunShellCommand("ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" " +
                                            TestSupport::ShellWords(words));
    }

    TestSupport::TempDir dir;
};

TEST_F(DamagedPictureFiles, EachDamagedFileIsTakenAgainOrKeptAsideAndThePictureGoesOnFromItsProgress) {
    enum class Damage { Deleted, Garbage };
    struct Case {
        const char* file;
        Damage damage;
        // A line the second run logs about the repair.
        const char* logged;
    };
    const Case cases[] = {
        {"manifest", Damage::Garbage, "the manifest of vehicle_sailboat on the device can't be read"},
        {"segments.png", Damage::Deleted, "vehicle_sailboat : segments.png is fetched again from the CDN"},
        {"meta", Damage::Garbage, "vehicle_sailboat : meta on the device can't be used"},
        {"progress.png", Damage::Garbage, "vehicle_sailboat : progress.png on the device can't be read"},
        {"preview.jpg", Damage::Garbage, "vehicle_sailboat : preview.jpg on the device can't be read"},
    };

    const std::filesystem::path started = dir / "started";
    const std::string partway = PlayPartway(started);
    const std::optional<Summary> first = ReadSummary(partway);
    ASSERT_TRUE(first) << partway.substr(partway.size() > 4000 ? partway.size() - 4000 : 0);
    ASSERT_FALSE(first->completed);
    ASSERT_GT(first->filled, 0);
    ASSERT_LT(first->filled, first->total) << "the first run finished the picture: end it after fewer saves";
    const std::filesystem::path pictureFolder = std::filesystem::path("content") / Picture;
    ASSERT_TRUE(Engine::Files::Exists(started / pictureFolder / "progressmeta"));

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.damage == Damage::Deleted ? " deleted" : " garbled"));
        const std::filesystem::path data = dir / (std::string("damaged-") + c.file);
        std::filesystem::copy(started, data, std::filesystem::copy_options::recursive);
        const std::filesystem::path damaged = data / pictureFolder / c.file;
        ASSERT_TRUE(Engine::Files::Exists(damaged));
        if (c.damage == Damage::Deleted) {
            ASSERT_TRUE(Engine::Files::DeleteFile(damaged));
        } else {
            ASSERT_TRUE(Engine::Files::WriteTextAtomic(damaged, "\x89PNG\r\n garbage {\"_filesList\":["));
        }

        const TestSupport::CommandResult rest = Play(data);
        const std::optional<Summary> second = ReadSummary(rest.output);
        ASSERT_TRUE(second) << rest.output.substr(rest.output.size() > 4000 ? rest.output.size() - 4000 : 0);
        EXPECT_EQ(rest.exitCode, 0);
        EXPECT_TRUE(second->completed);
        EXPECT_EQ(second->filled, first->total - first->filled) << "the picture went on from its progress";
        EXPECT_NE(rest.output.find(c.logged), std::string::npos);
        EXPECT_EQ(rest.output.find("ContentLoadService : DeleteLocalContent"), std::string::npos) << "nothing deleted";
        EXPECT_EQ(TestSupport::CorruptCopiesOf(damaged).size(), c.damage == Damage::Garbage ? 1u : 0u);
        EXPECT_TRUE(Engine::Files::Exists(data / pictureFolder / "completed"));
    }
}

}  // namespace
