// The picture's progress: counting, events, its JSON, and a saved progress that does not fit.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../PatternTestData.h"
#include "coloring/format/PatternProgressMetaData.h"
#include "engine/Log.h"

namespace ColoringTests {
namespace {

using Tintora::Coloring::PatternProgressMetaData;
using ::testing::ElementsAre;

// Plays a picture's progress against a small meta: Open prepares both, tests colour segments by
// flat index, and two subscribers record what the progress raises. Flat indexes run colour by
// colour, so with {{100, 100}, {100}} colour 1's only segment is flat index 2. The progress keeps
// two views of the same facts, a list of segment indexes per colour and a history of flat indexes,
// and several tests check that they agree after loading and colouring.
class Progress : public ::testing::Test {
protected:
    // The order matters: the meta must be initialised before progress.Init fits the saved lists to
    // it, and saved text must be read before that Init. Subscribing comes last, so the recorders
    // see only what a test colours itself. A failed ASSERT leaves Open alone; the calling test
    // runs on.
    void Open(const std::vector<std::vector<int>>& areas, const std::string& progressText = {}) {
        ASSERT_TRUE(meta.ReadFromText(MetaText(areas)).ok);
        meta.Init();
        if (!progressText.empty()) {
            ASSERT_TRUE(progress.ReadFromText(progressText).ok);
        }
        progress.Init(meta);
        progress.SegmentColoredEvent().Subscribe([this](const SegmentModel& segment) { colored.push_back(&segment); });
        progress.AllSegmentsColoredEvent().Subscribe([this] { ++allColored; });
    }
    const SegmentModel& Segment(int flatIndex) { return *meta.SegmentsFlatList()[static_cast<size_t>(flatIndex)]; }

    PatternMetaData meta;
    PatternProgressMetaData progress;
    // Addresses of the meta's own segments, so comparisons check for the same object, not for
    // equal values.
    std::vector<const SegmentModel*> colored;
    int allColored = 0;
};

TEST_F(Progress, AColourCountsOnlyOnceAllItsSegmentsAreColoured) {
    Open({{100, 100}, {100, 100}, {100, 100}, {}});
    EXPECT_FLOAT_EQ(progress.GetSegmentsColoredPercent(), 0.25f) << "a colour without segments is finished";
    // All but one segment of every colour.
    for (int flat : {0, 2, 4}) ASSERT_TRUE(progress.AddColoredSegment(Segment(flat)));
    EXPECT_FLOAT_EQ(progress.GetSegmentsColoredPercent(), 0.25f);
    const float steps[] = {0.5f, 0.75f, 1.0f};
    // The share counts finished colours, not segments. Flat indexes 1, 3 and 5 are the missing
    // second segments, so each step finishes one more of four colours: 2/4, 3/4, 4/4.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(progress.AddColoredSegment(Segment(2 * i + 1)));
        EXPECT_FLOAT_EQ(progress.GetSegmentsColoredPercent(), steps[i]);
        EXPECT_TRUE(progress.IsAllSegmentsOfColorColored(i));
    }
    EXPECT_EQ(progress.GetSegmentsColoredCount(1), 2);
    EXPECT_EQ(progress.GetSegmentsColoredCount(7), 0);
    EXPECT_EQ(progress.GetSegmentsColoredCount(-1), 0);
}

TEST_F(Progress, EverySegmentRaisesOnceAndTheLastAlsoRaisesAllColoured) {
    Open({{100, 100}, {100}});
    ASSERT_TRUE(progress.AddColoredSegment(Segment(2)));
    EXPECT_FALSE(progress.AddColoredSegment(Segment(2))) << "an already coloured segment";
    const SegmentModel stranger = Segment(0);
    EXPECT_FALSE(progress.AddColoredSegment(stranger)) << "not a segment object of this meta";
    ASSERT_TRUE(progress.AddColoredSegment(Segment(1)));
    EXPECT_EQ(allColored, 0);
    EXPECT_FALSE(progress.IsAllSegmentsColored());
    ASSERT_TRUE(progress.AddColoredSegment(Segment(0)));

    EXPECT_THAT(colored, ElementsAre(&Segment(2), &Segment(1), &Segment(0)));
    EXPECT_EQ(allColored, 1);
    EXPECT_TRUE(progress.IsAllSegmentsColored());
    // The same three steps in both forms: the history holds flat indexes 2, 1, 0, while the JSON
    // below lists colour 0 as [1,0] and colour 1 as [0], in the order they were coloured.
    EXPECT_THAT(progress.SegmentsColoredHistory(), ElementsAre(2, 1, 0));
    EXPECT_EQ(progress.ToJsonText(),
              R"({"_segmentsColored":[{"SegmentsID":[1,0]},{"SegmentsID":[0]}],"_segmentsColoredHistory":[2,1,0],)"
              R"("_coloredMinutes":0,"_boosterUsedCount":0,"_protectedColors":[],"_misscoloredPixels":[]})");
}

TEST_F(Progress, AFileWithoutTheOptionalListsReadsThemEmptyAndWritesEveryKey) {
    Open({{100}, {100, 100}},
         R"({"_boosterUsedCount":2,"_segmentsColored":[{"SegmentsID":[]},{"SegmentsID":[1]}],"_coloredMinutes":7,"x":1,)"
         R"("_segmentsColoredHistory":[2]})");
    // Colour 1's saved segment 1 is flat index 2, as colour 0 takes up index 0.
    EXPECT_TRUE(progress.IsSegmentColored(Segment(2)));
    EXPECT_FALSE(progress.IsSegmentColored(Segment(1)));
    EXPECT_EQ(progress.ColoredMinutes(), 7);
    EXPECT_EQ(progress.ToJsonText(),
              R"({"_segmentsColored":[{"SegmentsID":[]},{"SegmentsID":[1]}],"_segmentsColoredHistory":[2],)"
              R"("_coloredMinutes":7,"_boosterUsedCount":2,"_protectedColors":[],"_misscoloredPixels":[]})");
}

TEST_F(Progress, AnEmptyProgressGetsOneListPerColour) {
    Open({{100}, {100}, {100}});
    EXPECT_EQ(progress.Stored()._segmentsColored.size(), 3u);
    EXPECT_FALSE(progress.IsColorProtected(0));
    // Protecting twice must leave one entry, and colour 9 is outside the palette and must be
    // ignored.
    progress.ProtectColor(1);
    progress.ProtectColor(1);
    progress.ProtectColor(9);
    EXPECT_THAT(progress.GetProtectColors(), ElementsAre(1));
    EXPECT_TRUE(progress.IsColorProtected(1));
    EXPECT_FALSE(progress.IsColorProtected(-1));
    EXPECT_TRUE(progress.AddMisscoloredPixels(5));
    EXPECT_FALSE(progress.AddMisscoloredPixels(5));
    EXPECT_TRUE(progress.PixelBlocked(5));
    EXPECT_TRUE(progress.RemoveMisscoloredPixels(5));
    EXPECT_FALSE(progress.RemoveMisscoloredPixels(5));
}

TEST_F(Progress, ASavedProgressShorterThanThePaletteIsPaddedAndCanStillBeFinished) {
    // Has to exist before Open, because the warning is logged while the progress is loaded.
    Engine::LogCapture logs;
    Open({{100}, {100}, {100}}, R"({"_segmentsColored":[{"SegmentsID":[0]}],"_segmentsColoredHistory":[0]})");
    EXPECT_TRUE(logs.ContainsSubstring("_segmentsColored holds 1 lists for 3 colours"));
    ASSERT_EQ(progress.Stored()._segmentsColored.size(), 3u);
    EXPECT_TRUE(progress.AddColoredSegment(Segment(2)));
    EXPECT_TRUE(progress.AddColoredSegment(Segment(1)));
    EXPECT_EQ(allColored, 1);
    EXPECT_FLOAT_EQ(progress.GetSegmentsColoredPercent(), 1.0f);
}

TEST_F(Progress, StaleHistoryNeverFinishesThePictureEarly) {
    Engine::LogCapture logs;
    // Colour 0 has segments 0 and 1; entry 0 is coloured. The history repeats it, names a
    // segment that is not coloured and one beyond the picture; colour 1's list names a segment
    // the meta does not have and repeats one.
    Open({{100, 100}, {100, 100}},
         R"({"_segmentsColored":[{"SegmentsID":[0]},{"SegmentsID":[7,1,1]}],"_segmentsColoredHistory":[0,0,1,99,-4]})");
    // Colour 1 loses 7 and the second 1, which leaves its segment 1, flat index 3. Of the history
    // only the first 0 survives; the repeated 0, the uncoloured 1, 99 and -4 make four dropped.
    // Index 3 is coloured but was not in the history, so it is the one added, giving 0, 3.
    // Counting the five raw entries would have passed the picture's four segments.
    EXPECT_TRUE(logs.ContainsSubstring("dropped 2 coloured entries of colour 1"));
    EXPECT_TRUE(logs.ContainsSubstring("4 entries dropped, 1 added"));
    EXPECT_THAT(progress.SegmentsColoredHistory(), ElementsAre(0, 3));
    EXPECT_FALSE(progress.IsAllSegmentsColored());

    ASSERT_TRUE(progress.AddColoredSegment(Segment(1)));
    EXPECT_FALSE(progress.IsAllSegmentsColored());
    EXPECT_EQ(allColored, 0);
    ASSERT_TRUE(progress.AddColoredSegment(Segment(2)));
    EXPECT_EQ(allColored, 1);
    EXPECT_THAT(progress.SegmentsColoredHistory(), ElementsAre(0, 3, 1, 2)) << "every flat index exactly once";
}

TEST_F(Progress, MinutesAndBoostersOnlyGrow) {
    Open({{100}}, R"({"_coloredMinutes":-3,"_boosterUsedCount":-1})");
    EXPECT_EQ(progress.ColoredMinutes(), 0);
    EXPECT_EQ(progress.BoosterUsedCount(), 0);
    progress.AddColoredTime(-5);
    progress.AddColoredTime(4);
    // 2^40 minutes do not fit in int32_t, so the total must stop at the maximum instead of
    // wrapping.
    progress.AddColoredTime(int64_t{1} << 40);
    EXPECT_EQ(progress.ColoredMinutes(), std::numeric_limits<int32_t>::max());
    progress.AddBoosterUsed();
    EXPECT_EQ(progress.BoosterUsedCount(), 1);
}

}  // namespace
}  // namespace ColoringTests
