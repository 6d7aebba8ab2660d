// A picture's Init: parsing once, restarting the progress, and a meta that can't be used.

#include <gtest/gtest.h>

#include "PatternTestData.h"
#include "engine/Log.h"

namespace ColoringTests {
namespace {

// Pictures are built in memory from a meta text and an optional progress text, then inited, and
// the tests look at the resulting state and the captured log. A meta that fails leaves the picture
// not inited, while a progress that fails only costs the progress. The last test checks raw file
// bytes against a picture that is never inited.
TEST(PatternInit, ParsesOnceAndAReinitRestartsOnlyTheProgress) {
    Engine::LogCapture logs;
    // Colour 0 has two segments of area 100 and colour 1 has one of 20000. The progress holds one
    // list per colour, with segment indices counted within that colour: segment 1 of colour 0 and
    // segment 0 of colour 1 are coloured.
    auto pattern = MakePattern(MetaText({{100, 100}, {20000}}), R"({"_segmentsColored":[{"SegmentsID":[1]},{"SegmentsID":[0]}]})");
    pattern->Init(false);
    EXPECT_TRUE(logs.Contains("Pattern : test_picture : Init : reinit=False"));
    EXPECT_TRUE(logs.Contains("Content : test_picture : Init : reinit=False"));
    EXPECT_TRUE(logs.Contains("Pattern : test_picture : Init completed"));
    ASSERT_TRUE(pattern->IsInited());
    // Two of three segments are coloured, yet the expected half is neither that share nor the
    // share of area, 20100 of 20200.
    EXPECT_FLOAT_EQ(pattern->GetProgress(), 0.5f);
    EXPECT_EQ(pattern->GetColorsCount(), 2);
    // Colour 1 comes first in the sorted order, but the getters below still take the meta's own
    // colour index.
    EXPECT_EQ(pattern->MetaData().GetSortedColorIndex(1), 0);
    EXPECT_EQ(pattern->GetSegmentsInColorCount(0), 2);
    EXPECT_EQ(pattern->GetSegmentsColoredCount(0), 1);
    EXPECT_TRUE(pattern->IsAllSegmentsOfColorColored(1));
    EXPECT_EQ(pattern->GetColorByIndex(1), (Engine::Color32{10, 20, 30, 255}));
    EXPECT_EQ(pattern->PatternProgressMetaDataFileName(), "progressmeta");
    EXPECT_EQ(pattern->PreviewLocalTextureSize(), 512);
    EXPECT_EQ(pattern->SpritesOutline(), nullptr);

    // The address is kept to show that a reinit leaves the same meta object in place, so
    // references to it stay valid.
    const PatternMetaData* meta = &pattern->MetaData();
    logs.Clear();
    pattern->Init(false);
    EXPECT_TRUE(logs.Messages().empty()) << "a second Init does nothing";

    // The loader deletes the progress files, then reinitialises.
    ASSERT_TRUE(pattern->RemoveFileFromContent(pattern->Manifest()->FilesList()[1]));
    // MakePattern adds the meta first, so entry 1, removed above, was the progress file and the
    // reinit has no saved progress to read.
    pattern->Init(true);
    EXPECT_TRUE(logs.Contains("Pattern : test_picture : Init : reinit=True"));
    EXPECT_EQ(&pattern->MetaData(), meta) << "the meta is kept";
    EXPECT_FLOAT_EQ(pattern->GetProgress(), 0.0f);
    EXPECT_TRUE(pattern->ProgressMetaData().SegmentsColoredHistory().empty());
    // The whole text is compared, so field names and their order are fixed here; a fresh progress
    // still has one empty list for each of the two colours.
    EXPECT_EQ(Text(pattern->GetProgressMetaDataBytes()),
              R"({"_segmentsColored":[{"SegmentsID":[]},{"SegmentsID":[]}],"_segmentsColoredHistory":[],)"
              R"("_coloredMinutes":0,"_boosterUsedCount":0,"_protectedColors":[],"_misscoloredPixels":[]})");
}

// The segment's first two numbers are its key. Colour 0 takes keys whose first number is 1, as
// MetaText writes them, so 2, 0 is refused. The getters must still answer, with zeros, on a
// picture that was not inited.
TEST(PatternInit, AMetaThatCanNotBeUsedLeavesThePictureNotInitedWithALog) {
    Engine::LogCapture logs;
    auto pattern = MakePattern(R"({"_colors":[{"r":1,"g":1,"b":1,"a":255}],"_segmentsList":[{"Segments":[{"d":[2,0,5,0,0,1]}]}]})");
    pattern->Init(false);
    EXPECT_FALSE(pattern->IsInited());
    EXPECT_TRUE(logs.ContainsSubstring("Pattern : test_picture : Init : \"meta\" can't be used: the meta's segment 0 of colour 0 is keyed 2, 0"));
    EXPECT_EQ(pattern->GetProgress(), 0.0f);
    EXPECT_EQ(pattern->GetColorsCount(), 0);
    // With no segments at all, a plain check that each one is coloured would come out true.
    EXPECT_FALSE(pattern->ProgressMetaData().IsAllSegmentsColored()) << "an unread picture is never finished";
}

// The list of coloured segments is a string here instead of an array; the meta is sound, so the
// picture still opens, with one fresh list for its one colour.
TEST(PatternInit, AProgressThatCanNotBeReadStartsAfreshWithALog) {
    Engine::LogCapture logs;
    auto pattern = MakePattern(MetaText({{100}}), R"({"_segmentsColored":"no"})");
    pattern->Init(false);
    ASSERT_TRUE(pattern->IsInited());
    EXPECT_TRUE(logs.ContainsSubstring("Pattern : test_picture : Init : \"progressmeta\" can't be read, the progress starts afresh"));
    EXPECT_EQ(pattern->ProgressMetaData().Stored()._segmentsColored.size(), 1u);
}

// What the device copy's reader asks before it takes a file: a damaged "meta" or "outline.svg"
// is refused (and taken again from the CDN), everything else is taken as it is.
TEST(PatternFiles, TheDeviceCopysReaderRefusesAMetaOrOutlineThatCanNotBeUsed) {
    const auto pattern = MakePattern(MetaText({{100}}));
    struct Case {
        const char* file;
        std::string text;
        const char* refusal;  // "" when taken
    };
    // The meta with one colour and no segment lists parses but is refused because the counts
    // differ. A progressmeta is taken whatever it holds, since Init itself copes with one it can't
    // read.
    const Case cases[] = {
        {"meta", MetaText({{100, 100}}), ""},
        {"meta", "{\"_colors\":[", "can't parse"},
        {"meta", "\x89PNG\r\n", "can't parse"},
        {"meta", R"({"_colors":[{"r":1,"g":1,"b":1,"a":255}],"_segmentsList":[]})", "segment lists"},
        {"outline.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><path d="M0 0L10 10"/></svg>)", ""},
        {"outline.svg", "<svg><path", "not well-formed XML"},
        {"outline.svg", "<html/>", "root element is not <svg>"},
        {"progressmeta", "anything", ""},
        {"segments.png", "anything", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text.substr(0, 20));
        const std::string refused = pattern->CheckFileBytes(c.file, Bytes(c.text));
        // Comparing as a string_view looks at the characters; comparing the bare pointers would
        // not.
        if (std::string_view(c.refusal).empty()) {
            EXPECT_EQ(refused, "");
        } else {
            // Only a fragment has to appear, so the rest of the message may carry details.
            EXPECT_NE(refused.find(c.refusal), std::string::npos) << refused;
        }
    }
    EXPECT_FALSE(pattern->IsInited()) << "checking reads nothing into the picture";

    // The list is asked of a picture that was never inited, and its order is part of the check.
    std::vector<std::string> progressFiles;
    for (const FileProperties& file : pattern->ProgressFiles()) {
        EXPECT_TRUE(file.ProgressFile);
        EXPECT_EQ(file.Priority, FileProperties::DownloadPriority::Critical);
        progressFiles.push_back(file.FileName + (file.Format == FileProperties::FileFormat::Texture ? " texture" : " binary"));
    }
    EXPECT_EQ(progressFiles, (std::vector<std::string>{"progressmeta binary", "progress.png texture"}));
}

}  // namespace
}  // namespace ColoringTests
