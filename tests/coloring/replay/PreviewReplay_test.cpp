// The replay controller with the completion preview's policy, on the GL device: it starts from a
// blank picture, fills the history again and leaves the picture's progress as it was; every start
// prepares a blank picture again, a start waits for the object to be active, and the end comes a
// frame after the last fill.

#include <gtest/gtest.h>

#include "coloring/ColoringFixture.h"
#include "coloring/replay/ColoringControllerFillAnimation.h"

namespace ColoringTests {
namespace {

using Tintora::Coloring::ColoringControllerFillAnimation;

constexpr Color32 Red{200, 30, 30, 255};
constexpr Color32 Green{30, 200, 30, 255};

// 16 x 16: colour 0 has two segments side by side below, colour 1 one segment above.
KeyPicture ReplayKey() {
    KeyPicture key(16, 16);
    key.Fill(0, 0, 8, 8, {1, 0, 0}).Fill(8, 0, 8, 8, {1, 1, 0}).Fill(0, 8, 16, 8, {2, 0, 0});
    key.Palette({Red, Green});
    return key;
}

// Texels of the listed segments (by key R and G) have their colour, all others are uncoloured.
int Mismatches(const Image& progress, const KeyPicture& key, const std::vector<std::pair<Color32, Color32>>& colored) {
    int wrong = 0;
    for (int y = 0; y < progress.Height(); ++y) {
        for (int x = 0; x < progress.Width(); ++x) {
            Color32 expected{0, 0, 0, 255};
            for (const auto& [segment, color] : colored) {
                if (key.Key(x, y).r == segment.r && key.Key(x, y).g == segment.g) expected = color;
            }
            const Color32 texel = progress.GetPixel32(x, y);
            if (texel.r != expected.r || texel.g != expected.g || texel.b != expected.b) ++wrong;
        }
    }
    return wrong;
}

class PreviewReplay : public ColoringTest {
protected:
    void SetUp() override {
        ColoringTest::SetUp();
        if (IsSkipped()) return;
        quad = &MakeQuad(16);
        ColoringFieldSetup setup;
        setup.coloringObject = quad;
        replay = &frames.Create("Replay").AddComponent<ColoringControllerFillAnimation>(
            std::move(setup), Tintora::Coloring::CompletionPreviewReplay);
        controller = replay;
        frames.Step();
        pattern = key.MakePicture();
        pattern->Init(false);
        const auto flat = pattern->MetaData().SegmentsFlatList();
        for (int index : {2, 0, 1}) pattern->ProgressMetaData().AddColoredSegment(*flat[static_cast<size_t>(index)]);
    }
    bool RunToEnd() {
        for (int i = 0; i < 500 && ends == 0; ++i) frames.Step();
        return ends == 1;
    }

    KeyPicture key = ReplayKey();
    ColoringControllerFillAnimation* replay = nullptr;
    std::shared_ptr<Pattern> pattern;
    int starts = 0;
    int ends = 0;
};

TEST_F(PreviewReplay, StartsBlankFillsTheHistoryAndLeavesThePicturesProgressAlone) {
    replay->Init(pattern, [this] { ++starts; }, [](float) {}, [this] { ++ends; });
    frames.Step(ColoringController::ShowDelayFrames);
    StepUntilReadyToReplay(*replay);
    EXPECT_EQ(Mismatches(CurrentProgress(), key, {}), 0);  // blank, although the picture is finished
    replay->StartAnimation(0.0f);
    EXPECT_FALSE(replay->PatternColored());
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(replay->PatternColored());
    EXPECT_EQ(Mismatches(CurrentProgress(), key, {{{1, 0, 0, 0}, Red}, {{1, 1, 0, 0}, Red}, {{2, 0, 0, 0}, Green}}), 0);
    EXPECT_EQ(pattern->ProgressMetaData().SegmentsColoredHistory().size(), 3u);
    EXPECT_TRUE(pattern->ProgressMetaData().IsAllSegmentsColored());

    // Every later start replays from a blank picture again.
    replay->StartAnimation(0.0f);
    frames.Step(ColoringController::ShowDelayFrames);
    StepUntilReadyToReplay(*replay);
    EXPECT_EQ(Mismatches(CurrentProgress(), key, {}), 0);
    EXPECT_FALSE(replay->PatternColored());
}

TEST_F(PreviewReplay, ARewindFillsEverythingAtOnceAfterTheFirstHalfSecond) {
    replay->Init(pattern, {}, [](float) {}, [this] { ++ends; });
    frames.Step(ColoringController::ShowDelayFrames);
    StepUntilReadyToReplay(*replay);
    replay->StartAnimation(0.0f);
    replay->StopAnimation(true);
    frames.Step(24);
    EXPECT_FALSE(replay->PatternColored());
    frames.Step(2);
    EXPECT_TRUE(replay->PatternColored());
    EXPECT_EQ(Mismatches(CurrentProgress(), key, {{{1, 0, 0, 0}, Red}, {{1, 1, 0, 0}, Red}, {{2, 0, 0, 0}, Green}}), 0);
}

TEST_F(PreviewReplay, InitWhileItReplaysOrBeforeItsEndIsCalledDropsThatReplayWhole) {
    // Init comes while the replay still fills, or after its last fill but before its end
    // callback (which runs a frame later).
    for (bool filling : {true, false}) {
        SCOPED_TRACE(filling ? "while it fills" : "before its end callback");
        int firstEnds = 0;
        replay->Init(pattern, {}, [](float) {}, [&firstEnds] { ++firstEnds; });
        frames.Step(ColoringController::ShowDelayFrames);
        StepUntilReadyToReplay(*replay);
        replay->StartAnimation(0.0f);
        if (filling) {
            for (int i = 0; i < 60 && !replay->IsBakePending(); ++i) frames.Step();
            ASSERT_TRUE(replay->IsBakePending());
        } else {
            replay->StopAnimation(true);
            for (int i = 0; i < 60 && !replay->PatternColored(); ++i) frames.Step();
            ASSERT_TRUE(replay->PatternColored());
        }
        ends = 0;
        replay->Init(pattern, {}, [](float) {}, [this] { ++ends; });
        StepUntilReadyToReplay(*replay);
        frames.Step(60);
        EXPECT_EQ(firstEnds, 0);
        EXPECT_EQ(ends, 0) << "the new callbacks wait for a replay of their own";
        EXPECT_EQ(Mismatches(CurrentProgress(), key, {}), 0) << "the new picture is blank";
    }
}

TEST_F(PreviewReplay, AStartWhileInactivePlaysOnceThePreviewIsEnabled) {
    replay->Init(pattern, [this] { ++starts; }, [](float) {}, [this] { ++ends; });
    StepUntilReadyToReplay(*replay);
    replay->GameObject().SetActive(false);
    replay->StartAnimation(0.0f);
    frames.Step(40);
    EXPECT_EQ(starts, 0);
    replay->GameObject().SetActive(true);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(starts, 1);
}

TEST_F(PreviewReplay, EveryStartKeepsAWidePicturesShapeAndRaisesNoProgressEvents) {
    int progressChanges = 0;
    replay->GameProgressChangeEvent().Subscribe([&progressChanges] { ++progressChanges; });
    KeyPicture wide(32, 16);
    wide.Fill(0, 0, 16, 16, {1, 0, 0}).Fill(16, 0, 16, 16, {1, 1, 0}).Palette({Red});
    std::shared_ptr<Pattern> picture = wide.MakePicture();
    picture->Init(false);
    for (const SegmentModel* segment : picture->MetaData().SegmentsFlatList()) picture->ProgressMetaData().AddColoredSegment(*segment);
    replay->Init(picture, {}, [](float) {}, [this] { ++ends; });
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        ends = 0;
        replay->StartAnimation(0.0f);
        ASSERT_TRUE(RunToEnd());
        EXPECT_EQ(quad->GameObject().GetTransform().scale.y, 8.0f) << "half as high as wide, each time";
    }
    EXPECT_EQ(progressChanges, 0);
}

}  // namespace
}  // namespace ColoringTests
