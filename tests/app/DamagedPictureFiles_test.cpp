// A started picture whose device copy is damaged, played by the real game as a second process on
// the build's packed pictures: the game colours the picture partway and quits, a file of the
// picture's folder is deleted or garbled, and the game is started again on the same folder. The
// picture must open with the progress it had and be coloured to its end: what the local CDN
// publishes is taken from it again, what can't be read is kept aside, and nothing is deleted.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "support/ShellCommand.h"
#include "support/TestPaths.h"

namespace {

constexpr const char* Picture = "vehicle_sailboat";
// Frames after which the first run quits with the picture coloured partway; the autoplay opens
// the picture and fills segments at a steady pace of frames, whatever the machine's speed.
constexpr long PartwayFrames = 450;

std::filesystem::path PackedPictures() { return std::filesystem::path(TINTORA_BUILD_ASSETS_DIR).parent_path() / "cdn"; }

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
        if (!std::filesystem::exists(PackedPictures() / Picture / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    }

    // The game played by the autoplay on `data`; frames 0 lets it play to the end.
    static TestSupport::CommandResult Play(const std::filesystem::path& data, long frames) {
        std::vector<std::string> words{TINTORA_GAME_EXECUTABLE, "--headless",  "--autoplay-picture", Picture,
                                       "--data-dir",            data.string(), "--assets-dir",       TINTORA_ASSETS_DIR,
                                       "--cdn-dir",             PackedPictures().string()};
        if (frames > 0) words.insert(words.end(), {"--frames", std::to_string(frames)});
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
    const TestSupport::CommandResult partway = Play(started, PartwayFrames);
    const std::optional<Summary> first = ReadSummary(partway.output);
    ASSERT_TRUE(first) << partway.output.substr(partway.output.size() > 4000 ? partway.output.size() - 4000 : 0);
    ASSERT_FALSE(first->completed);
    ASSERT_GT(first->filled, 0) << "the first run coloured nothing: give it more frames";
    ASSERT_LT(first->filled, first->total) << "the first run finished the picture: give it fewer frames";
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

        const TestSupport::CommandResult rest = Play(data, 0);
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
