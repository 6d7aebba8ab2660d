// The build's packing step (cmake/PackContent.cmake, with the picture build of cmake/pictures and
// cmake/PackPicture.cmake) run with the packer and the contact sheet tool built beside the tests:
// the tools' output goes to logs, the build prints a line per failed picture and a summary, a
// picture is packed again only when its sources changed, and a package is never lost to a
// picture that fails.

#include <gtest/gtest.h>

#include "PackagerFixture.h"
#include "engine/Format.h"
#include "support/ShellCommand.h"
#include "tools/packager/PictureContactSheet.h"

namespace PackagerTests {
namespace {

constexpr const char* OptimisationLine = "[Error] Image optimisation work only on Windows! Do not upload this pattern!";
using Layout = Tintora::Tools::Packager::ContactSheetLayout;

int SheetWidth(int columns) { return 2 * Layout::Margin + columns * Layout::CellSide + (columns - 1) * Layout::Gap; }

class PackStep : public ::testing::Test {
protected:
    void WriteSource(const std::string& address, const std::vector<uint8_t>& segments) {
        ASSERT_TRUE(Engine::Files::CreateDirectories(Sources() / address).ok);
        ASSERT_TRUE(Engine::Files::WriteBytesAtomic(Sources() / address / "segments.png", segments).ok);
    }
    void WritePicture(const std::string& address, int side = 12) {
        const Engine::ImageEncodeResult png = Engine::EncodePng(Picture(side, side).Frame().image);
        ASSERT_TRUE(png.ok);
        WriteSource(address, png.bytes);
    }
    void BreakPicture(const std::string& address) { WriteSource(address, {'n', 'o', 't', ' ', 'p', 'n', 'g'}); }

    TestSupport::CommandResult RunStep() const {
        return TestSupport::RunShellCommand(TestSupport::ShellWords({
            "cmake", "-DPROJECT_DIR=" TINTORA_SOURCE_DIR, "-DSOURCE_DIR=" + Sources().string(),
            "-DPICTURES_DIR=" + Pictures().string(), "-DPACKER=" + std::filesystem::absolute("tintora-pack").string(),
            "-DSHEET_TOOL=" + std::filesystem::absolute("tintora-contact-sheet").string(),
            "-DSHADERS_DIR=" TINTORA_ASSETS_DIR "/Shaders",
            "-DFONT_FILE=" + (std::filesystem::path(TINTORA_BUILD_ASSETS_DIR) / "Fonts" / "DejaVuSans.ttf").string(),
            "-DCATALOG_DIR=" + (work / "catalog").string(), "-DCDN_LINK=" + Cdn().string(),
            "-DSHEET_COPY=" + Sheet().string(), "-P", TINTORA_SOURCE_DIR "/cmake/PackContent.cmake"}));
    }
    std::string Summary(int packed, int current, int failed) const {
        return Engine::Format("bundled pictures: {0} packed, {1} up to date, {2} failed; logs in {3}\n", packed, current,
                              failed, (Pictures() / "logs").string());
    }
    int SheetColumns() const {
        const Engine::ImageDecodeResult sheet = Engine::DecodeImage(Engine::Files::ReadBytes(Sheet()).value);
        if (!sheet) return 0;
        for (int columns = 1; columns <= Layout::MaxColumns; ++columns) {
            if (sheet.image.Width() == SheetWidth(columns)) return columns;
        }
        return -1;
    }
    int64_t Ticks(const std::filesystem::path& file) const { return Engine::Files::LastWriteTimeUtcTicks(file).value; }

    std::filesystem::path Sources() const { return work / "src"; }
    std::filesystem::path Pictures() const { return work / "pictures"; }
    std::filesystem::path Cdn() const { return work / "kind" / "cdn"; }
    std::filesystem::path Sheet() const { return work / "kind" / "contact-sheet.png"; }
    std::string LogText(const std::string& address) const {
        return Engine::Files::ReadText(Pictures() / "logs" / (address + ".log")).value;
    }

    TestSupport::TempDir work;
};

TEST_F(PackStep, APackingThatSucceedsPrintsOneLineAndLogsTheRest) {
    WritePicture("good_one");
    WritePicture("good_two");
    ASSERT_TRUE(Engine::Files::CreateDirectories(work / "catalog").ok);
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(work / "catalog" / "catalog.json", "{}").ok);
    ASSERT_TRUE(Engine::Files::CreateDirectories(Cdn() / "left_by_an_older_build").ok);

    const TestSupport::CommandResult step = RunStep();
    EXPECT_EQ(step.exitCode, 0) << step.output;
    EXPECT_EQ(step.output, Summary(2, 0, 0));
    EXPECT_NE(LogText("good_two").find(OptimisationLine), std::string::npos) << "the packer's own line stays in its log";
    EXPECT_NE(LogText("good_two").find("  good_two: packed"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_symlink(Cdn())) << "the kind's cdn is the shared one";
    EXPECT_TRUE(Engine::Files::Exists(Cdn() / "good_two" / "manifest"));
    EXPECT_FALSE(std::filesystem::exists(Cdn() / "left_by_an_older_build"));
    EXPECT_EQ(Engine::Files::ReadText(Cdn() / "catalog.json").value, "{}");
    EXPECT_EQ(SheetColumns(), 2);
}

TEST_F(PackStep, APictureThatFailsGetsItsLineFailsTheStepAndIsTriedAgain) {
    WritePicture("good_one");
    BreakPicture("broken");

    const TestSupport::CommandResult step = RunStep();
    EXPECT_NE(step.exitCode, 0);
    EXPECT_EQ(step.output.find("tintora-pack: FAILED broken: "), 0u) << step.output;
    EXPECT_NE(step.output.find("\n" + Summary(1, 0, 1)), std::string::npos) << step.output;
    EXPECT_NE(step.output.find("the bundled pictures were not all packed"), std::string::npos);
    EXPECT_EQ(step.output.find("good_one"), std::string::npos) << "nothing about the picture that packed";
    EXPECT_EQ(step.output.find("[Info]"), std::string::npos);
    EXPECT_EQ(step.output.find(OptimisationLine), std::string::npos);
    EXPECT_NE(LogText("broken").find("  broken: FAILED: "), std::string::npos);

    WritePicture("broken");
    const TestSupport::CommandResult mended = RunStep();
    EXPECT_EQ(mended.exitCode, 0) << mended.output;
    EXPECT_EQ(mended.output, Summary(1, 1, 0));
    EXPECT_TRUE(Engine::Files::Exists(Cdn() / "broken" / "manifest"));
}

TEST_F(PackStep, OnlyWhatChangedIsPackedAgainAndNoPackageIsLostToAFailure) {
    WritePicture("kept");
    WritePicture("changed");
    ASSERT_EQ(RunStep().exitCode, 0);
    const int64_t keptPacked = Ticks(Cdn() / "kept" / "manifest");
    const std::string changedMeta = Engine::Files::ReadText(Cdn() / "changed" / "meta").value;

    const TestSupport::CommandResult again = RunStep();
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.output, "") << "nothing to say when nothing changed";

    WritePicture("changed", 14);
    const TestSupport::CommandResult one = RunStep();
    EXPECT_EQ(one.output, Summary(1, 1, 0));
    EXPECT_NE(Engine::Files::ReadText(Cdn() / "changed" / "meta").value, changedMeta);
    EXPECT_EQ(Ticks(Cdn() / "kept" / "manifest"), keptPacked);

    ASSERT_TRUE(Engine::Files::DeleteDirectory(Sources() / "changed").ok);
    EXPECT_EQ(RunStep().exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(Cdn() / "changed")) << "a picture taken out leaves the CDN";
    EXPECT_EQ(SheetColumns(), 1) << "and the contact sheet";

    BreakPicture("kept");
    EXPECT_NE(RunStep().exitCode, 0);
    EXPECT_EQ(Ticks(Cdn() / "kept" / "manifest"), keptPacked) << "the package before stays";
}

}  // namespace
}  // namespace PackagerTests
