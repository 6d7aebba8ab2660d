// The build's packing step (cmake/PackContent.cmake, with the picture build of cmake/pictures and
// cmake/PackPicture.cmake) run with the packer and the contact sheet tool built beside the tests:
// the tools' output goes to logs, the build shows a progress line as each picture's packing
// ends (cmake/BuildProgress.sh) and then a line per failed picture and a summary, a picture is
// packed again only when its sources changed, and a package is never lost to a picture that
// fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "PackagerFixture.h"
#include "engine/text/Format.h"
#include "support/ShellCommand.h"
#include "tools/packager/PictureContactSheet.h"

namespace PackagerTests {
namespace {

// Runs the packing script with cmake as a process of its own and judges it by its exit code, its
// printed text, its logs and the files it leaves. Each test has a temporary work folder that holds
// the sources, the packed pictures and the kind's cdn and sheet, so repeated runs within a test
// build on what the one before left there. StepOutput parts the progress lines from the rest,
// because the rest is compared word for word. The last test needs no picture: it feeds made-up
// build output to the progress script alone.
constexpr const char* OptimisationLine = "[Error] Image optimisation work only on Windows! Do not upload this pattern!";
using Layout = Tintora::Tools::Packager::ContactSheetLayout;

// There is one gap fewer than columns, so two columns take two margins, two cells and one gap.
int SheetWidth(int columns) { return 2 * Layout::Margin + columns * Layout::CellSide + (columns - 1) * Layout::Gap; }

// The bracket belongs to the prefix: the summary line also starts with "bundled pictures: " and
// must not be taken for progress.
constexpr const char* ProgressPrefix = "bundled pictures: [";

// What the step printed, split into its progress lines and the rest (joined as printed).
struct StepOutput {
    std::vector<std::string> progress;
    std::string rest;

    // getline drops the line ends, so each line kept in rest gets one back, even a last line that
    // was printed without it.
    explicit StepOutput(const std::string& output) {
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(ProgressPrefix)) {
                progress.push_back(line);
            } else {
                rest += line + "\n";
            }
        }
    }
    // A progress line says the packing of this picture ended.
    bool ShowsPacked(const std::string& address) const {
        // The address goes into the pattern as it is, so it must hold no characters special to a
        // regex. The whole line has to match: an address that only begins with the one asked for
        // doesn't count.
        const std::regex packed(R"(bundled pictures: \[[0-9]+/[0-9]+\] Packing )" + address);
        return std::any_of(progress.begin(), progress.end(),
                           [&](const std::string& line) { return std::regex_match(line, packed); });
    }
};

class PackStep : public ::testing::Test {
protected:
    void WriteSource(const std::string& address, const std::vector<uint8_t>& segments) {
        ASSERT_TRUE(Engine::Files::CreateDirectories(Sources() / address).ok);
        ASSERT_TRUE(Engine::Files::WriteBytesAtomic(Sources() / address / "segments.png", segments).ok);
    }
    // The side is there to change the source: the same address with another side gives a different
    // segments.png.
    void WritePicture(const std::string& address, int side = 12) {
        const Engine::ImageEncodeResult png = Engine::EncodePng(Picture(side, side).Frame().image);
        ASSERT_TRUE(png.ok);
        WriteSource(address, png.bytes);
    }
    // The file is there but is no PNG, so the packing of this picture starts and then fails.
    void BreakPicture(const std::string& address) { WriteSource(address, {'n', 'o', 't', ' ', 'p', 'n', 'g'}); }

    TestSupport::CommandResult RunStep() const {
        // The two tools are looked up in the current folder, so the tests have to run from where
        // they were built. cmake needs the -D values ahead of -P, or the script wouldn't see them.
        return TestSupport::RunShellCommand(TestSupport::ShellWords({
            "cmake", "-DPROJECT_DIR=" TINTORA_SOURCE_DIR, "-DSOURCE_DIR=" + Sources().string(),
            "-DPICTURES_DIR=" + Pictures().string(), "-DPACKER=" + std::filesystem::absolute("tintora-pack").string(),
            "-DSHEET_TOOL=" + std::filesystem::absolute("tintora-contact-sheet").string(),
            "-DSHADERS_DIR=" TINTORA_ASSETS_DIR "/Shaders",
            "-DFONT_FILE=" + (std::filesystem::path(TINTORA_BUILD_ASSETS_DIR) / "Fonts" / "DejaVuSans.ttf").string(),
            "-DCATALOG_DIR=" + (work / "catalog").string(), "-DCDN_LINK=" + Cdn().string(),
            "-DSHEET_COPY=" + Sheet().string(), "-P", TINTORA_SOURCE_DIR "/cmake/PackContent.cmake"}));
    }
    // The whole line with its line end, so that it can be compared with the rest of the output as
    // it stands.
    std::string Summary(int packed, int current, int failed) const {
        return Engine::Format("bundled pictures: {0} packed, {1} up to date, {2} failed; logs in {3}\n", packed, current,
                              failed, (Pictures() / "logs").string());
    }
    // Works the number of columns out from the width of the sheet, which differs for each number.
    // 0 means the sheet couldn't be read, and -1 that its width fits no number up to the maximum.
    int SheetColumns() const {
        const Engine::ImageDecodeResult sheet = Engine::DecodeImage(Engine::Files::ReadBytes(Sheet()).value);
        if (!sheet) return 0;
        for (int columns = 1; columns <= Layout::MaxColumns; ++columns) {
            if (sheet.image.Width() == SheetWidth(columns)) return columns;
        }
        return -1;
    }
    // Equal ticks before and after a run show that the file was not written again.
    int64_t Ticks(const std::filesystem::path& file) const { return Engine::Files::LastWriteTimeUtcTicks(file).value; }

    std::filesystem::path Sources() const { return work / "src"; }
    std::filesystem::path Pictures() const { return work / "pictures"; }
    // After a run this is a link to the shared packages, so paths below it reach the packed files.
    std::filesystem::path Cdn() const { return work / "kind" / "cdn"; }
    std::filesystem::path Sheet() const { return work / "kind" / "contact-sheet.png"; }
    std::string LogText(const std::string& address) const {
        return Engine::Files::ReadText(Pictures() / "logs" / (address + ".log")).value;
    }

    TestSupport::TempDir work;
};

TEST_F(PackStep, APackingThatSucceedsShowsEachPictureThenASummaryAndLogsTheRest) {
    WritePicture("good_one");
    WritePicture("good_two");
    ASSERT_TRUE(Engine::Files::CreateDirectories(work / "catalog").ok);
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(work / "catalog" / "catalog.json", "{}").ok);
    // Puts a real folder where the link has to go, so the step must replace it along with its
    // contents.
    ASSERT_TRUE(Engine::Files::CreateDirectories(Cdn() / "left_by_an_older_build").ok);

    const TestSupport::CommandResult step = RunStep();
    EXPECT_EQ(step.exitCode, 0) << step.output;
    const StepOutput said(step.output);
    // An exact match: any line of the tools' own that slipped through to the output would fail
    // here.
    EXPECT_EQ(said.rest, Summary(2, 0, 0)) << step.output;
    EXPECT_TRUE(said.ShowsPacked("good_one")) << step.output;
    EXPECT_TRUE(said.ShowsPacked("good_two")) << step.output;
    EXPECT_TRUE(step.output.ends_with(Summary(2, 0, 0))) << "the summary after the progress";
    EXPECT_NE(LogText("good_two").find(OptimisationLine), std::string::npos) << "the packer's own line stays in its log";
    EXPECT_NE(LogText("good_two").find("  good_two: packed"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_symlink(Cdn())) << "the kind's cdn is the shared one";
    EXPECT_TRUE(Engine::Files::Exists(Cdn() / "good_two" / "manifest"));
    EXPECT_FALSE(std::filesystem::exists(Cdn() / "left_by_an_older_build"));
    // The catalog comes from a folder of its own and has to arrive beside the packages.
    EXPECT_EQ(Engine::Files::ReadText(Cdn() / "catalog.json").value, "{}");
    EXPECT_EQ(SheetColumns(), 2);
}

TEST_F(PackStep, APictureThatFailsGetsItsLineFailsTheStepAndIsTriedAgain) {
    WritePicture("good_one");
    BreakPicture("broken");

    const TestSupport::CommandResult step = RunStep();
    EXPECT_NE(step.exitCode, 0);
    const StepOutput said(step.output);
    EXPECT_TRUE(said.ShowsPacked("good_one")) << step.output;
    // Position 0 means that the failure line is the first thing printed apart from progress.
    EXPECT_EQ(said.rest.find("tintora-pack: FAILED broken: "), 0u) << step.output;
    // The line end in front makes sure that the summary starts a line of its own.
    EXPECT_NE(said.rest.find("\n" + Summary(1, 0, 1)), std::string::npos) << step.output;
    EXPECT_NE(said.rest.find("the bundled pictures were not all packed"), std::string::npos);
    // Looks at the rest alone, since good_one rightly has a progress line.
    EXPECT_EQ(said.rest.find("good_one"), std::string::npos) << "nothing more about the picture that packed";
    EXPECT_EQ(step.output.find("[Info]"), std::string::npos);
    EXPECT_EQ(step.output.find(OptimisationLine), std::string::npos);
    EXPECT_NE(LogText("broken").find("  broken: FAILED: "), std::string::npos);

    WritePicture("broken");
    const TestSupport::CommandResult mended = RunStep();
    EXPECT_EQ(mended.exitCode, 0) << mended.output;
    const StepOutput mendedSaid(mended.output);
    // One packed and one up to date: good_one kept its package from the run that failed and isn't
    // packed a second time.
    EXPECT_EQ(mendedSaid.rest, Summary(1, 1, 0));
    EXPECT_TRUE(mendedSaid.ShowsPacked("broken")) << mended.output;
    EXPECT_FALSE(mendedSaid.ShowsPacked("good_one")) << mended.output;
    EXPECT_TRUE(Engine::Files::Exists(Cdn() / "broken" / "manifest"));
}

TEST_F(PackStep, OnlyWhatChangedIsPackedAgainAndNoPackageIsLostToAFailure) {
    WritePicture("kept");
    WritePicture("changed");
    ASSERT_EQ(RunStep().exitCode, 0);
    // Noted before the later runs, to be compared with what they leave behind.
    const int64_t keptPacked = Ticks(Cdn() / "kept" / "manifest");
    const std::string changedMeta = Engine::Files::ReadText(Cdn() / "changed" / "meta").value;

    const TestSupport::CommandResult again = RunStep();
    EXPECT_EQ(again.exitCode, 0) << again.output;
    // An unchanged folder prints nothing at all, not even a summary of zeros.
    EXPECT_EQ(again.output, "") << "nothing to say when nothing changed";

    // A side of 14 in place of 12 changes the source of this picture, while kept stays as it was.
    WritePicture("changed", 14);
    const TestSupport::CommandResult one = RunStep();
    const StepOutput said(one.output);
    EXPECT_EQ(said.rest, Summary(1, 1, 0));
    EXPECT_TRUE(said.ShowsPacked("changed")) << one.output;
    EXPECT_FALSE(said.ShowsPacked("kept")) << one.output;
    EXPECT_NE(Engine::Files::ReadText(Cdn() / "changed" / "meta").value, changedMeta);
    EXPECT_EQ(Ticks(Cdn() / "kept" / "manifest"), keptPacked);

    // Taking a source away counts as a change too: the run has nothing to pack but must still drop
    // the package and redraw the sheet.
    ASSERT_TRUE(Engine::Files::DeleteDirectory(Sources() / "changed").ok);
    EXPECT_EQ(RunStep().exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(Cdn() / "changed")) << "a picture taken out leaves the CDN";
    EXPECT_EQ(SheetColumns(), 1) << "and the contact sheet";

    // kept had a good package by now, so its failure must fail the step and leave that package
    // untouched.
    BreakPicture("kept");
    EXPECT_NE(RunStep().exitCode, 0);
    EXPECT_EQ(Ticks(Cdn() / "kept" / "manifest"), keptPacked) << "the package before stays";
}

// The progress filter of the step's inner builds (cmake/BuildProgress.sh) on a build's output:
// every line in its log, the status lines of finished steps shown under their label, and with
// an interval, the first and the last shown and the ones between held back (an interval of an
// hour passes no line between); a build that stops short shows the last step it reached.
TEST(BuildProgress, ShowsTheStatusLinesOfABuildAndLogsAllOfIt) {
    // The [0/3] line is no finished step and the warning is no status line, so both belong in the
    // log but not in what is shown.
    const std::string built = "[0/3] Re-checking globbed directories...\n[1/3] Building a.o\nwarning: a.cpp is long\n"
                              "[2/3] Building b.o\n[3/3] Linking tool\n";
    // Ends before [3/3], so no line here says that the build is complete.
    const std::string stopped = "[1/3] Building a.o\n[2/3] Building b.o\nFAILED: b.o\nb.cpp:1: error: no\n"
                                "ninja: build stopped: subcommand failed.\n";
    struct Case {
        const char* what;
        std::string output;
        const char* interval;
        std::string shown;
    };
    // With 3600 seconds between lines, [2/3] is held back. In the whole build [3/3] follows and is
    // shown as the last one; in the stopped build nothing follows, so the held [2/3] is shown at
    // the end. The fourth case ends without a line end and must not lose its only line.
    const Case cases[] = {
        {"every line", built, "0", "L [1/3] Building a.o\nL [2/3] Building b.o\nL [3/3] Linking tool\n"},
        {"one an hour", built, "3600", "L [1/3] Building a.o\nL [3/3] Linking tool\n"},
        {"a build that stopped", stopped, "3600", "L [1/3] Building a.o\nL [2/3] Building b.o\n"},
        {"no end of line at the end", "[1/1] Linking tool", "3600", "L [1/1] Linking tool\n"},
        {"nothing to do", "[0/2] Re-checking globbed directories...\nninja: no work to do.\n", "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so the log holds the lines of that case alone.
        TestSupport::TempDir dir;
        const std::filesystem::path log = dir / "build.log";
        // printf %s passes the text on as data and adds no line end, which the fourth case relies
        // on. A pipeline returns the exit code of its last command, so the code checked below is
        // the filter's.
        const TestSupport::CommandResult shown = TestSupport::RunShellCommand(
            "printf %s " + TestSupport::ShellWords({c.output}) + " | " +
            TestSupport::ShellWords({"bash", TINTORA_SOURCE_DIR "/cmake/BuildProgress.sh", "L ", c.interval, log.string()}));
        EXPECT_EQ(shown.exitCode, 0);
        EXPECT_EQ(shown.output, c.shown);
        const std::string logged = Engine::Files::ReadText(log).value;
        // The log equals the input, except that a missing last line end is added.
        EXPECT_EQ(logged, c.output.ends_with('\n') ? c.output : c.output + "\n");
    }
}

}  // namespace
}  // namespace PackagerTests
