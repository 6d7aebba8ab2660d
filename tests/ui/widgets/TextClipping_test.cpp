/*
 * Checks how a text too long for its label is cut at a word and given an ellipsis. Row breaks
 * depend on the fonts, so the tests measure phrases in the label itself, derive a width that
 * forces the wanted breaks and clip at that width. The cut is made a frame after it is asked for.
 * Word splitting and tidying are static and are tested without a label.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "engine/Loop.h"
#include "support/SteppedLoop.h"
#include "ui/UiBuild.h"
#include "ui/widgets/TextClipping.h"

using Tintora::UI::TextClipping;

namespace {

// A wrapping label in a canvas at scale 1, measured with the game's fonts.
class TextClippingTest : public ::testing::Test {
protected:
    TextClippingTest() {
        frames.loop.Ui().SetScreen({{1080.0f, 1920.0f}});
        // The measured widths rest on these fonts, so they are registered before the label is
        // made. A constructor cannot use the ASSERT macros, hence EXPECT.
        EXPECT_TRUE(frames.loop.Fonts().RegisterStandardFonts(std::filesystem::path(TINTORA_BUILD_ASSETS_DIR) / "Fonts"));
        Engine::SceneObject& canvas = frames.Create("Canvas");
        Tintora::UI::Build::RootCanvas(canvas, 0);
        labelObject = &Tintora::UI::Build::Placed(canvas, "Label", {0.5f, 0.5f}, {}, {1000.0f, 400.0f});
        label = &labelObject->AddComponent<Engine::UI::Text>();
        label->SetFontSize(40);
        label->SetWrap(true);
        clipping = &labelObject->AddComponent<TextClipping>();
        clipping->_text = label;
        frames.Step();
    }

    // Measuring overwrites the label's text, so widths have to be taken before the text under test
    // is set.
    float WidthOf(const std::string& text) {
        label->SetText(text);
        return label->PreferredWidth();
    }
    float WidestOf(std::initializer_list<const char*> texts) {
        float widest = 0.0f;
        for (const char* text : texts) widest = std::max(widest, WidthOf(text));
        return widest;
    }
    void SetWidth(float width) { labelObject->GetRectTransform().sizeDelta.x = width; }
    std::string Clip(const std::string& text) {
        label->SetText(text);
        clipping->ClippingText();
        frames.Step();
        return label->GetText();
    }

    TestSupport::SteppedLoop frames;
    Engine::SceneObject* labelObject = nullptr;
    Engine::UI::Text* label = nullptr;
    TextClipping* clipping = nullptr;
};

constexpr const char* River = "The river runs through the old town at night";

}  // namespace

TEST_F(TextClippingTest, TheWorkedExampleKeepsTwoRowsAndTheirLastWordWhenTheEllipsisFits) {
    // Rows "The river runs ", "through the old ", "town at night ", with room for "..." after "old".
    const float width = WidestOf({"The river runs ", "through the old ...", "town at night "}) + 2.0f;
    ASSERT_GT(WidthOf("The river runs through"), width);
    ASSERT_GT(WidthOf("through the old town"), width);
    SetWidth(width);
    EXPECT_EQ(Clip(River), "The river runs through the old...");
    EXPECT_TRUE(clipping->IsCompleteCut());
}

TEST_F(TextClippingTest, TheWorkedExampleDropsTheLastWordWhenTheEllipsisNeedsAThirdRow) {
    const float width = WidestOf({"The river runs ", "through the old ", "town at night "}) + 2.0f;
    // The row has no room for the dots after "old", so that word goes and they follow "the"
    // instead.
    ASSERT_GT(WidthOf("through the old ..."), width);
    ASSERT_GT(WidthOf("The river runs through"), width);
    SetWidth(width);
    EXPECT_EQ(Clip(River), "The river runs through the...");
}

TEST_F(TextClippingTest, ATextThatFitsOrClippingSwitchedOffIsLeftAlone) {
    SetWidth(1000.0f);
    EXPECT_EQ(Clip("Short\nand sweet"), "Short\nand sweet") << "line breaks of a text that fits stay";
    EXPECT_FALSE(clipping->IsCompleteCut());
    // Far too narrow for the whole text, so it is _isCut being off that keeps it uncut.
    SetWidth(WidthOf("The river ") + 2.0f);
    clipping->_isCut = false;
    EXPECT_EQ(Clip(River), River);
}

TEST_F(TextClippingTest, TheClippingWaitsAFrame) {
    SetWidth(WidthOf("The river runs ") + 2.0f);
    label->SetText(River);
    clipping->ClippingText();
    EXPECT_EQ(label->GetText(), River);
    frames.Step();
    EXPECT_NE(label->GetText(), River);
}

TEST(TextClippingWordsTest, WordsSplitAtEveryWhiteSpaceCharacter) {
    // Four separators give five words: the double space and the trailing one produce empty
    // entries. DeleteLastWord does not count the empty entry after "three " as the last word.
    EXPECT_EQ(TextClipping::SplitWords("a  b\nc "), (std::vector<std::string>{"a", "", "b", "c", ""}));
    EXPECT_EQ(TextClipping::DeleteLastWord("one two three "), "one two");
    EXPECT_EQ(TextClipping::DeleteLastWord("one "), "");
}

TEST(TextClippingWordsTest, TheEndOfTheKeptTextIsTidied) {
    struct Case {
        const char* kept;
        const char* tidied;
    };
    // The trailing space goes first, then one comma, then one full stop: "three., " loses both
    // marks, while "three,. " ends in a full stop when the comma is looked for, so its comma
    // stays.
    const Case cases[] = {
        {"Hello world, this is a ", "Hello world, this is a"},
        {"one two three, ", "one two three"},
        {"one two three., ", "one two three"},
        {"one two three,. ", "one two three,"},
        {"one two", "one two"},
        {"three, ", "three"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        EXPECT_EQ(TextClipping::CheckingForLastCharSpace(c.kept), c.tidied);
    }
}
