// The pack command over a data folder: what an interrupted packing left is cleared first, and
// folders whose names break the address rule are refused by name.

#include <gtest/gtest.h>

#include <sstream>

#include "PackagerFixture.h"
#include "engine/Log.h"
#include "tools/packager/PackCommand.h"

namespace PackagerTests {
namespace {

using namespace Tintora::Tools::Packager;

class PackCommandTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Resources::SetRoot(TINTORA_ASSETS_DIR); }

    // The folder name doubles as the picture's address, so a test picks a good or a bad address by
    // its choice of folder.
    void WritePicture(const std::string& folder) {
        const Engine::ImageEncodeResult png = Engine::EncodePng(Picture(12, 12).Frame().image);
        ASSERT_TRUE(png.ok);
        ASSERT_TRUE(Engine::Files::CreateDirectories(data / "Content" / folder).ok);
        ASSERT_TRUE(Engine::Files::WriteBytesAtomic(data / "Content" / folder / "segments.png", png.bytes).ok);
    }
    void WriteFile(const std::filesystem::path& path, std::string_view text) {
        ASSERT_TRUE(Engine::Files::CreateDirectories(path.parent_path()).ok);
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(path, text).ok);
    }
    // The address list is empty, so the command goes through the pictures it finds under Content.
    // Its printed text is dropped, as the tests read the summary.
    PackSummary Pack() {
        std::ostringstream out;
        return RunPack(PackCommandOptions{data.Path(), {}}, frames.loop, out);
    }

    TestSupport::TempDir data;
    TestSupport::SteppedLoop frames;
};

// A kill while packing leaves Packaged-staging/<address> behind, and one between moving the old
// package aside and putting the new one in place leaves the old package only there.
TEST_F(PackCommandTest, WhatAnInterruptedPackingLeftIsClearedAndAMovedAsidePackagePutBack) {
    WritePicture("fresh");
    const std::filesystem::path staging = data / "Packaged-staging";
    // Three kinds of leftover: a half-written package is thrown away, a .previous copy goes back
    // when Packaged has no package of that name, and it is dropped when there is one, so an older
    // copy never replaces the package in place.
    WriteFile(staging / "half_written" / "segments.png", "half");
    WriteFile(staging / "moved_aside.previous" / "meta", "the old package");
    WriteFile(staging / "kept_package.previous" / "meta", "an older copy");
    WriteFile(data / "Packaged" / "kept_package" / "meta", "the package in place");
    Engine::LogCapture log;

    const PackSummary summary = Pack();
    EXPECT_EQ(summary.error, "");
    // Counts fresh alone; the package that was put back is not a packing.
    EXPECT_EQ(summary.packed, 1);
    EXPECT_FALSE(std::filesystem::exists(staging)) << "no staging folder is left";
    EXPECT_EQ(Engine::Files::ReadText(data / "Packaged" / "moved_aside" / "meta").value, "the old package");
    EXPECT_EQ(Engine::Files::ReadText(data / "Packaged" / "kept_package" / "meta").value, "the package in place");
    EXPECT_TRUE(Engine::Files::Exists(data / "Packaged" / "fresh" / "manifest"));
    EXPECT_TRUE(log.ContainsSubstring("ColoringByNumbersPackager : removing what an interrupted packing left in "));
}

TEST_F(PackCommandTest, FoldersWhoseNamesBreakTheAddressRuleAreRefusedByName) {
    // The first four break the rule with dots, with capitals and a space, with a hyphen and with a
    // letter outside a-z; the last one keeps it and must still be packed beside them.
    for (const char* folder : {"x..y", "Upper Case", "dash-ed", "caf\xc3\xa9", "good_name_01"}) WritePicture(folder);
    Engine::LogCapture log;

    const PackSummary summary = Pack();
    EXPECT_EQ(summary.packed, 1);
    ASSERT_EQ(summary.failures.size(), 4u);
    const std::string rule = "breaks the address rule: an address is lower-case letters (a-z), digits and '_'";
    for (const std::string& failure : summary.failures) EXPECT_NE(failure.find(rule), std::string::npos) << failure;
    // Written second but reported first: the failures come in name order, where capitals sort
    // before small letters.
    EXPECT_TRUE(summary.failures[0].starts_with("Upper Case: ")) << summary.failures[0];
    EXPECT_NE(summary.failures[0].find("the picture address 'Upper Case' (the name of its folder)"), std::string::npos);
    EXPECT_TRUE(Engine::Files::Exists(data / "Packaged" / "good_name_01" / "manifest"));
    // A refused picture must not leave even an empty folder behind.
    for (const char* refused : {"x..y", "Upper Case", "dash-ed"}) {
        EXPECT_FALSE(std::filesystem::exists(data / "Packaged" / refused)) << refused;
    }
}

}  // namespace
}  // namespace PackagerTests
