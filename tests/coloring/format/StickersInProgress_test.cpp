// The finished picture's stickers kept in its progress: written after the other keys only while
// there are some, read back whole, and gone when the progress starts afresh.

#include <gtest/gtest.h>

#include "coloring/format/PatternProgressMetaData.h"

namespace ColoringTests {
namespace {

using Tintora::Coloring::PatternProgressMetaData;
using Tintora::Coloring::StickersData;

// Writes a progress without stickers, then with two, reads the longer text into a second progress
// and compares. The text without stickers is the baseline: the longer one must start with it, and
// emptying the list must bring it back exactly.
TEST(StickersInProgress, StickersAreWrittenLastOnlyWhileThereAreSomeAndReadBack) {
    PatternProgressMetaData progress;
    const std::string without = progress.ToJsonText();
    EXPECT_EQ(without.find("_stickers"), std::string::npos);

    // Each record is filled by position: name, sibling index, size, position, scale, rotation.
    progress.SetStickers({{"star", 0, {186.0f, 186.0f}, {-12.5f, 40.0f, 0.0f}, {1.5f, 1.5f, 1.0f}, {0.0f, 0.0f, 30.0f}},
                          {"moon", 1, {100.0f, 120.0f}, {3.0f, -4.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}}});
    const std::string with = progress.ToJsonText();
    // The last character, the closing brace, is left out, since the longer text has a comma there.
    EXPECT_EQ(with.substr(0, without.size() - 1), without.substr(0, without.size() - 1)) << "the other keys as before";
    EXPECT_NE(with.find(R"(,"_stickers":[{"Name":"star","SiblingIndex":0,"Size":{"x":186.0,"y":186.0})"), std::string::npos) << with;

    PatternProgressMetaData read;
    ASSERT_TRUE(read.ReadFromText(with).ok);
    const std::vector<StickersData> stickers = read.Stickers();
    ASSERT_EQ(stickers.size(), 2u);
    EXPECT_EQ(stickers[1].Name, "moon");
    EXPECT_FLOAT_EQ(stickers[0].Position.x, -12.5f);
    EXPECT_FLOAT_EQ(stickers[0].Rotate.z, 30.0f);
    EXPECT_FLOAT_EQ(stickers[1].Size.y, 120.0f);

    read.SetStickers({});
    EXPECT_EQ(read.ToJsonText(), without);
    // This progress still holds both stickers, so only Reset can have emptied it.
    progress.Reset();
    EXPECT_TRUE(progress.Stickers().empty()) << "a fresh progress has none";
}

TEST(StickersInProgress, AnEmptyRecordHasTheDefaultValues) {
    const StickersData record;
    EXPECT_EQ(record.Name, "");
    EXPECT_EQ(record.SiblingIndex, 0);
    EXPECT_EQ(record.Size.Get(), (Engine::Vector2{1.0f, 1.0f}));
    EXPECT_EQ(record.Scale.Get(), (Engine::Vector3{1.0f, 1.0f, 1.0f}));
    // An unset rotation is 1 on every axis, not 0, so code that needs an unrotated sticker must
    // set it.
    EXPECT_EQ(record.Rotate.Get(), (Engine::Vector3{1.0f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace ColoringTests
