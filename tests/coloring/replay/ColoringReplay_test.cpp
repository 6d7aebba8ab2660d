// The picture popups' replay controller on the GL device: it starts from a blank picture, fills
// the history again with the animated fill, commits the last fill at its end, and never touches
// the picture's progress or its progress events.

#include <gtest/gtest.h>

#include "coloring/ColoringFixture.h"
#include "coloring/replay/ColoringControllerFillAnimation.h"

namespace ColoringTests {
namespace {

using Tintora::Coloring::ColoringControllerFillAnimation;

constexpr Color32 Red{200, 30, 30, 255};
constexpr Color32 Green{30, 200, 30, 255};
constexpr Color32 Unpainted{0, 0, 0, 255};

// 16 x 16: colour 0 has two segments side by side below, colour 1 one segment above.
KeyPicture ReplayKey() {
    KeyPicture key(16, 16);
    key.Fill(0, 0, 8, 8, {1, 0, 0}).Fill(8, 0, 8, 8, {1, 1, 0}).Fill(0, 8, 16, 8, {2, 0, 0});
    key.Palette({Red, Green});
    return key;
}

class PopupReplay : public ColoringTest {
protected:
    void SetUp() override {
        ColoringTest::SetUp();
        if (IsSkipped()) return;
        quad = &MakeQuad(16);
        ColoringFieldSetup setup;
        setup.coloringObject = quad;
        replay = &frames.Create("Replay").AddComponent<ColoringControllerFillAnimation>(
            setup, Tintora::Coloring::PicturePopupReplay);
        controller = replay;
        progressEvents = replay->GameProgressChangeEvent().Subscribe([this] { ++progressChanges; });
        frames.Step();
        pattern = key.MakePicture();
        pattern->Init(false);
        const auto flat = pattern->MetaData().SegmentsFlatList();
        // The upper segment first, then the two lower ones.
        for (int index : {2, 0, 1}) pattern->ProgressMetaData().AddColoredSegment(*flat[static_cast<size_t>(index)]);
    }
    void InitWithCounters() {
        replay->Init(
            pattern, [this] { ++starts; }, [this](float share) { shares.push_back(share); }, [this] { ++ends; });
        frames.Step(ColoringController::ShowDelayFrames);
        StepUntilReadyToReplay(*replay);
    }
    // Starts at the default time per segment and steps until the first fill has begun.
    void StartToFirstFill() {
        replay->StartAnimation(0.0f);
        for (int i = 0; i < 60 && shares.empty(); ++i) frames.Step();
        ASSERT_FALSE(shares.empty());
    }
    bool RunToEnd() {
        for (int i = 0; i < 500 && ends == 0; ++i) frames.Step();
        return ends == 1;
    }
    // The progress texture's colour at the centre of each segment: lower left, lower right, upper.
    std::vector<Color32> Painted() const {
        const Image progress = CurrentProgress();
        std::vector<Color32> painted;
        for (auto [x, y] : {std::pair{4, 4}, std::pair{12, 4}, std::pair{8, 12}}) {
            const Color32 texel = progress.GetPixel32(x, y);
            painted.push_back({texel.r, texel.g, texel.b, 255});
        }
        return painted;
    }

    KeyPicture key = ReplayKey();
    ColoringControllerFillAnimation* replay = nullptr;
    std::shared_ptr<Pattern> pattern;
    Engine::SubscriptionId progressEvents = 0;
    int progressChanges = 0;
    int starts = 0;
    int ends = 0;
    std::vector<float> shares;
};

TEST_F(PopupReplay, StartsBlankFillsTheHistoryInOrderAndLeavesTheProgressAlone) {
    InitWithCounters();
    EXPECT_EQ(Painted(), (std::vector<Color32>{Unpainted, Unpainted, Unpainted})) << "blank, though finished";
    StartToFirstFill();
    EXPECT_TRUE(replay->IsReplaying());
    EXPECT_EQ(starts, 1);
    frames.Step();  // the next fill commits the one before
    EXPECT_EQ(Painted(), (std::vector<Color32>{Unpainted, Unpainted, Green})) << "the history's first entry";
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(shares.back(), 1.0f);
    EXPECT_FALSE(replay->IsReplaying());
    EXPECT_FALSE(replay->IsBakePending()) << "the last fill is committed at the end";
    EXPECT_EQ(Painted(), (std::vector<Color32>{Red, Red, Green}));
    EXPECT_EQ(pattern->ProgressMetaData().SegmentsColoredHistory().size(), 3u);
    EXPECT_EQ(progressChanges, 0) << "a replay raises no progress events";
}

TEST_F(PopupReplay, AForcedEndFillsWhatIsLeftAtOnceAndAStopLeavesThePictureWhereItWas) {
    for (bool force : {true, false}) {
        SCOPED_TRACE(force ? "forced to its end" : "stopped");
        ends = 0;
        shares.clear();
        InitWithCounters();
        StartToFirstFill();
        if (force) {
            replay->ForceEndAnimation();
        } else {
            replay->StopAnimation(false);
        }
        frames.Step(2);
        EXPECT_FALSE(replay->IsReplaying());
        frames.Step(60);
        EXPECT_EQ(ends, force ? 1 : 0);
        EXPECT_EQ(Painted(), force ? (std::vector<Color32>{Red, Red, Green})
                                   : (std::vector<Color32>{Unpainted, Unpainted, Green}));
    }
}

// "Colour again" restarts the picture while the popup replays it: the picture's progress is read
// again from no progress file, and the history the replay walks is empty from then on.
TEST_F(PopupReplay, APictureRestartedWhileItReplaysEndsTheReplayAtTheEmptiedHistory) {
    InitWithCounters();
    StartToFirstFill();
    pattern->Init(true);
    ASSERT_TRUE(pattern->ProgressMetaData().SegmentsColoredHistory().empty());
    ASSERT_TRUE(RunToEnd());
    EXPECT_FALSE(replay->IsReplaying());
    EXPECT_EQ(Painted(), (std::vector<Color32>{Unpainted, Unpainted, Green})) << "only the fill made before the restart";
}

TEST_F(PopupReplay, InitWhileItReplaysStopsThatReplayBeforeTheBlankPictureIsPrepared) {
    InitWithCounters();
    StartToFirstFill();
    const size_t sharesBefore = shares.size();
    replay->Init(pattern, {}, {}, {});
    StepUntilReadyToReplay(*replay);
    frames.Step(60);
    EXPECT_FALSE(replay->IsReplaying());
    EXPECT_EQ(shares.size(), sharesBefore) << "the replay before reports no more progress";
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(Painted(), (std::vector<Color32>{Unpainted, Unpainted, Unpainted}))
        << "none of its fills reach the new blank picture";
}

TEST_F(PopupReplay, InitAgainOnTheSamePicturePreparesABlankPictureAndKeepsTheQuadsShape) {
    KeyPicture wide(32, 16);
    wide.Fill(0, 0, 32, 16, {1, 0, 0}).Palette({Red});
    const std::shared_ptr<Pattern> widePicture = wide.MakePicture();
    for (int init = 0; init < 2; ++init) replay->Init(widePicture, {}, {}, {});
    EXPECT_EQ(quad->GameObject().GetTransform().scale.y, 8.0f) << "half as high as wide, however often";

    InitWithCounters();
    StartToFirstFill();
    replay->StopAnimation(false);
    const Engine::Vector3 scale = quad->GameObject().GetTransform().scale;
    InitWithCounters();
    EXPECT_EQ(replay->HeldPicture(), pattern);
    EXPECT_EQ(quad->GameObject().GetTransform().scale, scale);
    EXPECT_EQ(Painted(), (std::vector<Color32>{Unpainted, Unpainted, Unpainted}))
        << "the fill stopped half way is not committed into the new picture";

    // The picture outlives the controller: a file arriving later reaches nobody.
    Engine::DestroyImmediate(replay->GameObject());
    controller = nullptr;
    auto details = std::make_shared<Engine::Texture2D>(16, 16, Engine::PixelFormat::RGBA32, false, "details.jpg");
    pattern->AddTextureToContent(details, {"details.jpg", FileProperties::FileFormat::Texture,
                                           FileProperties::DownloadPriority::Background, false});
}

// A replay is shown in a target of ReplayProgressSide: a wider key's replay keeps its progress
// at that side, a quarter of the texels of the key's, and paints each segment where it lies.
class WideReplay : public PopupReplay {
protected:
    static constexpr int Wide = 2 * ColoringControllerFillAnimation::ReplayProgressSide;
    WideReplay() {
        key = KeyPicture(Wide, 16);
        key.Fill(0, 0, Wide / 2, 8, {1, 0, 0}).Fill(Wide / 2, 0, Wide / 2, 8, {1, 1, 0}).Fill(0, 8, Wide, 8, {2, 0, 0});
        key.Palette({Red, Green});
    }
};

TEST_F(WideReplay, KeepsItsProgressAtTheSideItIsShownAtAndPaintsEachSegmentInPlace) {
    InitWithCounters();
    const auto& progress = replay->Renderer().CurrentProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->Width(), ColoringControllerFillAnimation::ReplayProgressSide);
    EXPECT_EQ(progress->Height(), ColoringControllerFillAnimation::ReplayProgressSide);
    StartToFirstFill();
    ASSERT_TRUE(RunToEnd());
    const Image painted = CurrentProgress();
    constexpr int Side = ColoringControllerFillAnimation::ReplayProgressSide;
    const auto rgb = [&](int x, int y) {
        const Color32 texel = painted.GetPixel32(x, y);
        return Color32{texel.r, texel.g, texel.b, 255};
    };
    EXPECT_EQ(rgb(Side / 4, Side / 4), Red) << "lower left";
    EXPECT_EQ(rgb(3 * Side / 4, Side / 4), Red) << "lower right";
    EXPECT_EQ(rgb(Side / 2, 3 * Side / 4), Green) << "upper";
}

}  // namespace
}  // namespace ColoringTests
