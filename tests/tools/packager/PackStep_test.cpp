// The build's packing step (cmake/PackContent.cmake) with the real packer built beside the tests:
// the packer's log goes to a file, and the build prints a line per failed picture and a summary.

#include <gtest/gtest.h>

#include "PackagerFixture.h"
#include "support/ShellCommand.h"

namespace PackagerTests {
namespace {

constexpr const char* OptimisationLine = "[Error] Image optimisation work only on Windows! Do not upload this pattern!";

class PackStep : public ::testing::Test {
protected:
    void WriteSource(const std::string& address, const std::vector<uint8_t>& segments) {
        ASSERT_TRUE(Engine::Files::CreateDirectories(work / "src" / address).ok);
        ASSERT_TRUE(Engine::Files::WriteBytesAtomic(work / "src" / address / "segments.png", segments).ok);
    }
    void WritePicture(const std::string& address) {
        const Engine::ImageEncodeResult png = Engine::EncodePng(Picture(12, 12).Frame().image);
        ASSERT_TRUE(png.ok);
        WriteSource(address, png.bytes);
    }
    TestSupport::CommandResult RunStep() const {
        return TestSupport::RunShellCommand(TestSupport::ShellWords({
            "cmake", "-DPACKER=./tintora-pack", "-DSOURCE_DIR=" + (work / "src").string(),
            "-DWORK_DIR=" + (work / "pack").string(), "-DCDN_DIR=" + Cdn().string(),
            "-DSTAMP=" + (work / "stamp").string(), "-DLOG_FILE=" + Log().string(),
            "-P", TINTORA_SOURCE_DIR "/cmake/PackContent.cmake"}));
    }
    std::filesystem::path Cdn() const { return work / "cdn"; }
    std::filesystem::path Log() const { return work / "content-pack.log"; }
    std::string LogText() const { return Engine::Files::ReadText(Log()).value; }

    TestSupport::TempDir work;
};

TEST_F(PackStep, APackingThatSucceedsPrintsOneLineAndLogsTheRest) {
    WritePicture("good_one");
    WritePicture("good_two");

    const TestSupport::CommandResult step = RunStep();
    EXPECT_EQ(step.exitCode, 0) << step.output;
    EXPECT_EQ(step.output, "tintora-pack: 2 packed, 0 failed; its log: " + Log().string() + "\n");
    EXPECT_NE(LogText().find(OptimisationLine), std::string::npos) << "the packer's own line stays in its log";
    EXPECT_NE(LogText().find("  good_two: packed"), std::string::npos);
    EXPECT_TRUE(Engine::Files::Exists(Cdn() / "good_two" / "manifest"));
    EXPECT_TRUE(Engine::Files::Exists(work / "stamp"));
}

TEST_F(PackStep, APictureThatFailsGetsItsLineAndFailsTheStep) {
    WritePicture("good_one");
    WriteSource("broken", {'n', 'o', 't', ' ', 'p', 'n', 'g'});

    const TestSupport::CommandResult step = RunStep();
    EXPECT_NE(step.exitCode, 0);
    EXPECT_NE(step.output.find("tintora-pack: FAILED broken: "), std::string::npos) << step.output;
    EXPECT_NE(step.output.find("\ntintora-pack: 1 packed, 1 failed; its log: " + Log().string() + "\n"),
              std::string::npos)
        << step.output;
    EXPECT_NE(step.output.find("the bundled pictures were not packed"), std::string::npos);
    EXPECT_EQ(step.output.find("good_one"), std::string::npos) << "nothing about the picture that packed";
    EXPECT_EQ(step.output.find("[Info]"), std::string::npos);
    EXPECT_EQ(step.output.find(OptimisationLine), std::string::npos);
    EXPECT_NE(LogText().find("  broken: FAILED: "), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(work / "stamp")) << "the step runs again next build";
}

}  // namespace
}  // namespace PackagerTests
