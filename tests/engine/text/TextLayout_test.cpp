/*
 * Lays out short texts with the fixture's Lay, builds them and compares the resulting lines and
 * glyph quads with expected values. A line gives its text as a byte range of the source and its
 * glyphs as a range of quads, and the helpers turn those ranges into strings and offsets that can
 * be compared whole. Where an expected size depends on the font, it is measured with a second
 * TextLayout or by shaping the text directly. Tests that read the counters of builds, renders,
 * shaped runs or allocations first run a warm-up build, then look at how the counters move.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "TextFixture.h"
#include "support/AllocationCounter.h"

using namespace Engine;
using TextTests::TextTest;

namespace {

// Single spaces between the words and none at the ends, so lines wrapped at spaces and joined with
// one space give back exactly this text.
constexpr std::string_view Pangram = "The quick brown fox jumps over the lazy dog";

// Sets wrap on each call, so a test that leaves it out gets unwrapped text whatever the default in
// TextSettings is. The other settings keep their defaults.
TextSettings Sized(int size, bool wrap = false) {
    TextSettings settings;
    settings.size = size;
    settings.wrap = wrap;
    return settings;
}

// The offsets are bytes into the text that was laid out, so the caller must pass that same text.
// The strings are copies and stay valid when the layout is built again.
std::vector<std::string> LineTexts(const TextLayoutResult& result, std::string_view text) {
    std::vector<std::string> lines;
    for (const TextLine& line : result.lines)
        lines.emplace_back(text.substr(line.textBegin, line.textEnd - line.textBegin));
    return lines;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    // The separator goes before each part except the first, so {"a", "b"} with " " gives "a b" and
    // an empty list gives "".
    for (size_t index = 0; index < parts.size(); ++index) joined += (index ? std::string(separator) : "") + parts[index];
    return joined;
}

}  // namespace

TEST_F(TextTest, WordWrapBreaksBetweenWordsAndKeepsLinesWithinTheWidth) {
    constexpr float width = 150.0f;
    const TextLayoutResult& result = Lay(Pangram, Sized(20, true), {width, 500.0f}).Build();
    ASSERT_GE(result.lines.size(), 3u);
    const std::vector<std::string> lines = LineTexts(result, Pangram);
    // Equality here means that a break swallows exactly one space and loses or repeats nothing
    // else.
    EXPECT_EQ(Join(lines, " "), Pangram);
    // This layout does not wrap, so its preferred width is the full length of whatever is put on
    // one line.
    TextLayout measure(glyphs);
    measure.SetSettings(Sized(20));
    for (size_t index = 0; index < lines.size(); ++index) {
        EXPECT_LE(result.lines[index].rect.width, width) << lines[index];
        EXPECT_NE(lines[index].front(), ' ');
        EXPECT_NE(lines[index].back(), ' ');
        // The last line has no following word to try.
        if (index + 1 == lines.size()) continue;
        // Greedy: the next word would not have fitted.
        const std::string nextWord = lines[index + 1].substr(0, lines[index + 1].find(' '));
        // If the lines were "The quick" and "brown fox", "The quick brown" would have to measure
        // more than 150. When the next line is a single word, find returns npos and substr takes
        // the whole line.
        measure.SetText(lines[index] + " " + nextWord);
        EXPECT_GT(measure.PreferredWidth(), width) << lines[index];
    }
}

TEST_F(TextTest, WrapBreaksCjkBetweenCharactersAndLongWordsWhereTheyMust) {
    struct Case {
        const char* text;
        float width;
    };
    // The Japanese text has no spaces, so its breaks have to fall between characters. The Latin
    // word is wider than 60 on its own, so it has to be split inside the word.
    const Case cases[] = {{"日本語のテキストを折り返す", 70.0f}, {"Supercalifragilistic", 60.0f}};
    for (const Case& test : cases) {
        const TextLayoutResult& result = Lay(test.text, Sized(20, true), {test.width, 500.0f}).Build();
        EXPECT_GE(result.lines.size(), 3u) << test.text;
        for (const TextLine& line : result.lines) EXPECT_LE(line.rect.width, test.width) << test.text;
        // Joined with nothing in between, because a break without a space must not drop any
        // character.
        EXPECT_EQ(Join(LineTexts(result, test.text), ""), test.text);
    }
}

TEST_F(TextTest, HardLineBreaksAndSpacesAtWrapsAreNotDrawn) {
    const TextLayoutResult& result = Lay("ab\n\ncd  ", Sized(20)).Build();
    ASSERT_EQ(result.lines.size(), 3u);
    // The second newline ends an empty line, which still counts as a line. The two spaces at the
    // end lie outside the last line's byte range.
    EXPECT_EQ(LineTexts(result, "ab\n\ncd  "), (std::vector<std::string>{"ab", "", "cd"}));
    // One quad each for a, b, c and d; newlines and spaces add none.
    EXPECT_EQ(result.quads.size(), 4u);
    // The y axis points up, so the first line has the larger y and the difference is positive.
    EXPECT_FLOAT_EQ(result.lines[0].rect.y - result.lines[1].rect.y, result.lineHeight);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRectangle) {
    constexpr Vector2 rect{200.0f, 100.0f};
    TextLayout measure(glyphs);
    measure.SetText("Hi");
    measure.SetSettings(Sized(20));
    const float width = measure.PreferredWidth();
    // "Hi" does not wrap, so its preferred height is the height of one line.
    const float lineHeight = measure.PreferredHeightForWidth(rect.x);
    struct Case {
        TextAnchor anchor;
        float left;
        float top;
    };
    // Adding 0.5 before floor rounds to the nearest whole position: a width of 19 gives (200 - 19)
    // / 2 = 90.5, placed at 91. The value middle is the top edge of a centred line, half a line
    // above the rectangle's centre, hence the plus sign.
    const float center = std::floor((rect.x - width) / 2 + 0.5f), middle = std::floor((rect.y + lineHeight) / 2 + 0.5f);
    // Tops are measured upwards from the rectangle's bottom edge. An upper line has its top at
    // 100, the rectangle's height, and a lower line has its top one line height above 0.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, rect.y},           {TextAnchor::UpperCenter, center, rect.y},
        {TextAnchor::UpperRight, rect.x - width, rect.y}, {TextAnchor::MiddleLeft, 0, middle},
        {TextAnchor::MiddleCenter, center, middle},   {TextAnchor::MiddleRight, rect.x - width, middle},
        {TextAnchor::LowerLeft, 0, lineHeight},       {TextAnchor::LowerCenter, center, lineHeight},
        {TextAnchor::LowerRight, rect.x - width, lineHeight},
    };
    for (const Case& test : cases) {
        TextSettings settings = Sized(20);
        settings.alignment = test.anchor;
        const TextLayoutResult& result = Lay("Hi", settings, rect).Build();
        ASSERT_EQ(result.lines.size(), 1u);
        const TextLine& line = result.lines[0];
        const int anchor = static_cast<int>(test.anchor);
        EXPECT_EQ(line.rect.x, test.left) << anchor;
        EXPECT_EQ(line.rect.YMax(), test.top) << anchor;
        EXPECT_EQ(line.rect.width, width) << anchor;
        // The first glyph starts at the line's left edge (plus its bearing) and sits on the baseline.
        EXPECT_NEAR(result.quads[0].position.x, line.rect.x, 3.0f) << anchor;
        // This holds for "H", which has no descender; the quad of a letter such as "g" would start
        // below the baseline.
        EXPECT_EQ(result.quads[0].position.y, line.baseline) << anchor;
    }
}

TEST_F(TextTest, PreferredWidthIsTheShapedWidthOfTheWidestLine) {
    constexpr std::string_view text = "AVo, World!";
    constexpr int size = 18;
    std::vector<StyledCharacter> styled;
    ParseStyledText(text, false, styled);
    FontStack normal, bold;
    fonts.ResolveStack("", FontStyle::Normal, normal);
    fonts.ResolveStack("", FontStyle::Bold, bold);
    ShapedText shaped;
    // Shapes the text without any layout, using the same shaper and size, to get an expected width
    // that does not come from TextLayout.
    glyphs.Shaper().Shape(styled, {normal, bold}, size, shaped);
    int expected = 0;
    // The advances add up to a whole number, which is why the widths below can be compared with
    // EXPECT_EQ.
    for (const ShapedGlyph& glyph : shaped.glyphs) expected += glyph.advance;

    TextSettings settings = Sized(size, true);
    // Wrapping is on and the rectangle is only 10 wide, yet the preferred width must ignore both
    // and report the unwrapped line.
    TextLayout& layout = Lay(text, settings, {10.0f, 10.0f});
    EXPECT_EQ(layout.PreferredWidth(), static_cast<float>(expected));
    // "ab" and "c" are narrower than the middle line, so the maximum must stay the same. A sum
    // over the lines would be larger.
    layout.SetText(std::string("ab\n") + std::string(text) + "\nc");
    EXPECT_EQ(layout.PreferredWidth(), static_cast<float>(expected));

    // Kerning is part of the width: "AV" is narrower than its letters apart.
    auto width = [&](std::string_view letters) { return Lay(letters, settings).PreferredWidth(); };
    EXPECT_LT(width("AV"), width("A") + width("V"));
}

TEST_F(TextTest, PreferredHeightGrowsByWholeLinesAsTheWidthShrinks) {
    for (const float spacing : {1.0f, 1.5f}) {
        TextSettings settings = Sized(16, true);
        settings.lineSpacing = spacing;
        TextLayout& layout = Lay(Pangram, settings);
        // The unit is read anew for each spacing, so the checks below count lines and need no
        // knowledge of how spacing enters the height.
        const float lineHeight = layout.Build().lineHeight;
        ASSERT_GT(lineHeight, 0.0f);
        EXPECT_EQ(layout.PreferredHeightForWidth(1000.0f), lineHeight);
        std::set<float> heights;
        float previous = 0.0f;
        // Tries 37 widths, from 400 down to 40. Steps of 10 are exact in float, so the loop does
        // reach 40.
        for (float width = 400.0f; width >= 40.0f; width -= 10.0f) {
            const float height = layout.PreferredHeightForWidth(width);
            const float lines = height / lineHeight;
            EXPECT_EQ(lines, std::round(lines)) << width;
            // A narrower width may keep the number of lines or raise it, but never lower it.
            // Starting previous at 0 lets the first width pass.
            EXPECT_GE(height, previous) << width;
            previous = height;
            heights.insert(height);
        }
        // A height that never changed would pass the checks in the loop, so this asks for at least
        // four different ones.
        EXPECT_GE(heights.size(), 4u);

        // Without wrapping the width must have no effect, so even 40 gives a single line.
        settings.wrap = false;
        layout.SetSettings(settings);
        EXPECT_EQ(layout.PreferredHeightForWidth(40.0f), lineHeight);
    }
}

TEST_F(TextTest, BestFitChoosesTheLargestSizeThatFits) {
    struct Case {
        Vector2 rect;
        bool wrap;
    };
    for (const Case test : {Case{{200.0f, 60.0f}, true}, Case{{300.0f, 200.0f}, false}}) {
        // The size 99 lies outside the range 6 to 40, so a result within the range shows that best
        // fit replaced it.
        TextSettings settings = Sized(99, test.wrap);
        settings.bestFit = true;
        settings.minSize = 6;
        settings.maxSize = 40;
        const TextLayoutResult& result = Lay(Pangram, settings, test.rect).Build();
        // The chosen size has to lie strictly inside the range. At 40 a larger size might fit but
        // not be allowed, and at 6 the text might not fit at all, so the checks below would prove
        // nothing.
        ASSERT_GT(result.fontSize, 6);
        ASSERT_LT(result.fontSize, 40);
        EXPECT_LE(result.size.y, test.rect.y);
        EXPECT_LE(result.size.x, test.rect.x);

        TextLayout larger(glyphs);
        larger.SetText(Pangram);
        larger.SetSettings(Sized(result.fontSize + 1, test.wrap));
        // Wrapped text is judged by height alone, since a larger size turns extra width into more
        // lines. Unwrapped text must also fit the width.
        const bool largerFits = larger.PreferredHeightForWidth(test.rect.x) <= test.rect.y &&
                                (test.wrap || larger.PreferredWidth() <= test.rect.x);
        EXPECT_FALSE(largerFits) << result.fontSize;
    }

    TextSettings settings = Sized(12, true);
    settings.bestFit = true;
    settings.minSize = 8;
    settings.maxSize = 30;
    EXPECT_EQ(Lay("Hi", settings, {500.0f, 500.0f}).Build().fontSize, 30);
    // Nothing fits into 20 by 5, so the search ends at the minimum size and does not go below it.
    // The "Hi" above has room to spare and stops at the maximum.
    EXPECT_EQ(Lay(Pangram, settings, {20.0f, 5.0f}).Build().fontSize, 8);
}

TEST_F(TextTest, OverflowModesCutTextThatDoesNotFit) {
    constexpr std::string_view text = "one two three four five six seven";
    const float lineHeight = Lay("x", Sized(20)).Build().lineHeight;
    // Room for two whole lines and half of a third: with a line height of 24 the rectangle is 60
    // high and three lines would need 72. The half line keeps the expected count clear of
    // rounding.
    const Vector2 rect{100.0f, lineHeight * 2.5f};
    struct Case {
        TextOverflow overflow;
        bool expectCut;
    };
    for (const Case test : {Case{TextOverflow::Overflow, false}, Case{TextOverflow::Truncate, true},
                            Case{TextOverflow::Ellipsis, true}}) {
        TextSettings settings = Sized(20, true);
        settings.overflow = test.overflow;
        const TextLayoutResult& result = Lay(text, settings, rect).Build();
        const int mode = static_cast<int>(test.overflow);
        EXPECT_EQ(result.truncated, test.expectCut) << mode;
        // Overflow keeps the lines that lie outside the rectangle, so there must be more than the
        // two that fit, and the checks on the cut do not apply.
        if (!test.expectCut) {
            EXPECT_GT(result.lines.size(), 2u);
            continue;
        }
        ASSERT_EQ(result.lines.size(), 2u) << mode;
        const TextLine& last = result.lines.back();
        // Truncate and Ellipsis both set truncated on the result, but only Ellipsis marks the
        // line.
        EXPECT_EQ(last.ellipsis, test.overflow == TextOverflow::Ellipsis);
        EXPECT_LE(last.rect.width, rect.x);
        const GlyphQuad& lastQuad = result.quads.back();
        // The width check above covers the line's box. This one covers the drawn quad, which may
        // reach slightly past it, hence the one unit of slack.
        EXPECT_LE(lastQuad.position.XMax(), rect.x + 1.0f);
        EXPECT_GE(lastQuad.position.y, 0.0f);
    }

    // A line that does not wrap is cut at the right edge.
    TextSettings settings = Sized(20);
    settings.overflow = TextOverflow::Ellipsis;
    const TextLayoutResult& result = Lay(text, settings, {90.0f, 100.0f}).Build();
    ASSERT_EQ(result.lines.size(), 1u);
    EXPECT_TRUE(result.lines[0].ellipsis);
    EXPECT_LE(result.lines[0].rect.width, 90.0f);
    // The byte range ends where the kept text ends, so a cut line stops short of the source.
    EXPECT_LT(result.lines[0].textEnd, text.size());
}

TEST_F(TextTest, RichTextColoursAndBoldensTaggedRuns) {
    constexpr std::string_view text = "<color=#FF000080>red</color> <b>bold</b> <i>x</i>";
    TextSettings settings = Sized(20);
    settings.richText = true;
    // Blue is the base colour. It must show on the bold word, which has no colour tag, while the
    // red run takes both its colour and its alpha from the tag: 80 in hex is 128.
    settings.color = Color(0, 0, 1);
    const TextLayoutResult& result = Lay(text, settings).Build();
    ASSERT_EQ(result.quads.size(), 3u + 4u + 8u);  // the unknown <i> tags stay as text
    const Color32 red{255, 0, 0, 128}, blue{0, 0, 255, 255};
    for (int index = 0; index < 3; ++index) EXPECT_EQ(result.quads[index].color, red);
    for (int index = 3; index < 7; ++index) {
        EXPECT_EQ(result.quads[index].color, blue);
        EXPECT_EQ(fonts.FaceName(result.quads[index].face), "DejaVuSans Bold");
    }
    // Offsets count bytes of the source with its tags. Quad 7 is the "<" of "<i>" at byte 41,
    // although only seven glyphs are drawn before it.
    EXPECT_EQ(result.quads[7].sourceOffset, text.find("<i>"));

    settings.richText = false;
    EXPECT_EQ(Lay(text, settings).Build().quads.size(), text.size() - 2);  // all but the two spaces
}

TEST_F(TextTest, InvalidUtf8IsDrawnAsReplacementCharacters) {
    // FF can never start a character, and E6 announces three bytes but is followed by only one
    // continuation byte. The bytes are a at 0, FF at 1, E6 97 at 2 and 3, and z at 4, which gives
    // the offsets checked below.
    const TextLayoutResult& result = Lay("a\xFF\xE6\x97z", Sized(20)).Build();
    ASSERT_EQ(result.quads.size(), 4u);
    const std::vector<uint32_t> offsets{result.quads[0].sourceOffset, result.quads[1].sourceOffset,
                                        result.quads[2].sourceOffset, result.quads[3].sourceOffset};
    EXPECT_EQ(offsets, (std::vector<uint32_t>{0, 1, 2, 4}));
    // Both malformed sequences draw the same replacement glyph.
    EXPECT_EQ(result.quads[1].uv, result.quads[2].uv);
    EXPECT_TRUE(TextTests::HasInk(glyphs, result.quads[1]));
}

TEST_F(TextTest, UnchangedTextIsNotLaidOutAgainAndColourOnlyRecolours) {
    TextSettings settings = Sized(20, true);
    TextLayout& layout = Lay(Pangram, settings, {150.0f, 300.0f});
    layout.Build();
    // Both counters are read after the first build, so the later checks see only what the
    // following steps add.
    const int builds = layout.BuildCount();
    const int renders = glyphs.RenderCount();

    // Setting equal values must not mark the layout as changed.
    layout.SetText(Pangram);
    layout.SetSettings(settings);
    layout.SetRectSize({150.0f, 300.0f});
    layout.Build();
    EXPECT_EQ(layout.BuildCount(), builds);

    settings.color = Color(1, 0, 0);
    layout.SetSettings(settings);
    const TextLayoutResult& recoloured = layout.Build();
    EXPECT_EQ(layout.BuildCount(), builds);
    // The colour has to reach the existing quads even though no new build is counted.
    for (const GlyphQuad& quad : recoloured.quads) EXPECT_EQ(quad.color, (Color32{255, 0, 0, 255}));

    layout.SetRectSize({151.0f, 300.0f});
    layout.Build();
    // One unit of width is enough to need a new build. The glyphs and their size stay the same, so
    // none is rendered again.
    EXPECT_EQ(layout.BuildCount(), builds + 1);
    EXPECT_EQ(glyphs.RenderCount(), renders);
}

TEST_F(TextTest, LayingOutKnownGlyphsAgainDoesNotAllocate) {
    // Without the hooks the count would say nothing, so the test is skipped, not passed.
    if (!TestSupport::ScopedAllocationCounter::IsSupported()) GTEST_SKIP() << "allocation hooks need the sanitizer build";
    TextLayout& layout = Lay("Score 120", Sized(24, true), {200.0f, 100.0f});
    layout.Build();
    // Both texts and both widths are used once before counting starts. Everything measured below
    // therefore repeats known glyphs and sizes, and any allocation left would recur each time a
    // score changes.
    layout.SetText("Score 345");
    layout.Build();
    layout.PreferredWidth();
    layout.PreferredHeightForWidth(100.0f);
    layout.PreferredHeightForWidth(200.0f);

    TestSupport::ScopedAllocationCounter allocations;
    layout.Build();
    layout.SetText("Score 120");
    layout.Build();
    layout.SetText("Score 345");
    layout.Build();
    layout.PreferredWidth();
    layout.PreferredHeightForWidth(100.0f);
    EXPECT_EQ(allocations.Count(), 0u);
}

namespace {

// The source offsets of a line's quads, left to right as drawn.
std::vector<uint32_t> DrawnOffsets(const TextLayoutResult& result, size_t lineIndex = 0) {
    // Throws when the line does not exist, which ends the test with a failure.
    const TextLine& line = result.lines.at(lineIndex);
    std::vector<uint32_t> offsets;
    // Lower than any real position, so the first quad passes the order check.
    float previousX = -1e9f;
    for (int index = line.firstQuad; index < line.firstQuad + line.quadCount; ++index) {
        const GlyphQuad& quad = result.quads[index];
        // The order is checked with one unit of slack, because a quad may start slightly left of
        // the one before it. The check does not stop the test, so the offsets are still returned
        // and compared.
        EXPECT_GE(quad.position.x + 1.0f, previousX) << "quads of a line run left to right";
        previousX = quad.position.x;
        offsets.push_back(quad.sourceOffset);
    }
    return offsets;
}

// The byte offsets of each character of a UTF-8 text, in order, spaces left out.
std::vector<uint32_t> VisibleOffsets(std::string_view text, size_t from, size_t to) {
    std::vector<uint32_t> offsets;
    // Bytes of the form 10xxxxxx continue a character and are skipped, so only first bytes count.
    // A word of four two-byte letters gives 0, 2, 4, 6. The offsets are relative to the whole
    // text, not to from.
    for (size_t index = from; index < to; ++index)
        if ((static_cast<unsigned char>(text[index]) & 0xC0) != 0x80 && text[index] != ' ')
            offsets.push_back(static_cast<uint32_t>(index));
    return offsets;
}

// Turns the logical order of a right-to-left word into its drawn order. This matches the quads
// only while each letter has its own, so a word with a lam-alef ligature would not fit here.
std::vector<uint32_t> Reversed(std::vector<uint32_t> values) { return {values.rbegin(), values.rend()}; }

std::vector<uint32_t> Concat(std::initializer_list<std::vector<uint32_t>> parts) {
    std::vector<uint32_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

constexpr std::string_view Hebrew = "שלום";
constexpr std::string_view ArabicWord = "مرحبا";
constexpr std::string_view ArabicParagraph =
    "يلون اللاعب كل منطقة مرقمة باللون الذي يحمل رقمها حتى تظهر الصورة كاملة أمامه";

}  // namespace

TEST_F(TextTest, MixedDirectionLinesAreDrawnInVisualOrder) {
    // Hebrew with digits: the paragraph reads right to left, the number left to right at its end.
    const std::string hebrewNumber = std::string(Hebrew) + " 123";
    // Latin with an Arabic word inside: the word is reversed in place.
    const std::string latinArabic = "Hi " + std::string(ArabicWord) + " you";
    // Arabic with a Latin word inside: the Latin word reads left to right.
    const std::string arabicLatin = std::string(ArabicWord) + " Hi";
    // "Hi " takes 3 bytes and the five Arabic letters take 10, so the word ends at byte 13.
    const size_t arabicEnd = 3 + ArabicWord.size();
    struct Case {
        std::string text;
        std::vector<uint32_t> offsets;
        bool rightToLeft;
    };
    // The expected offsets are listed from left to right as drawn. For the Hebrew case the letters
    // start at bytes 0, 2, 4, 6 and the digits at 9, 10, 11, which gives 9, 10, 11, 6, 4, 2, 0.
    const Case cases[] = {
        {hebrewNumber,
         Concat({VisibleOffsets(hebrewNumber, Hebrew.size(), hebrewNumber.size()),
                 Reversed(VisibleOffsets(hebrewNumber, 0, Hebrew.size()))}),
         true},
        {latinArabic,
         Concat({VisibleOffsets(latinArabic, 0, 3), Reversed(VisibleOffsets(latinArabic, 3, arabicEnd)),
                 VisibleOffsets(latinArabic, arabicEnd, latinArabic.size())}),
         false},
        {arabicLatin,
         Concat({VisibleOffsets(arabicLatin, ArabicWord.size(), arabicLatin.size()),
                 Reversed(VisibleOffsets(arabicLatin, 0, ArabicWord.size()))}),
         true},
    };
    for (const Case& test : cases) {
        const TextLayoutResult& result = Lay(test.text, Sized(24), {400.0f, 100.0f}).Build();
        ASSERT_EQ(result.lines.size(), 1u) << test.text;
        EXPECT_EQ(result.lines[0].rightToLeft, test.rightToLeft) << test.text;
        EXPECT_EQ(DrawnOffsets(result), test.offsets) << test.text;
    }
}

TEST_F(TextTest, RightToLeftParagraphsStartAtTheRightUnlessAlignedOtherwise) {
    constexpr Vector2 rect{400.0f, 100.0f};
    struct Case {
        TextAnchor anchor;
        bool atRight;
    };
    // Left anchors are mirrored for a right-to-left paragraph, but a right anchor is not mirrored
    // to the left, so both end at the right edge.
    for (const Case test : {Case{TextAnchor::UpperLeft, true}, Case{TextAnchor::MiddleLeft, true},
                            Case{TextAnchor::UpperCenter, false}, Case{TextAnchor::UpperRight, true}}) {
        TextSettings settings = Sized(24);
        settings.alignment = test.anchor;
        const TextLine line = Lay(ArabicWord, settings, rect).Build().lines.at(0);
        EXPECT_EQ(line.rect.XMax() == rect.x, test.atRight) << static_cast<int>(test.anchor);
        EXPECT_GT(line.rect.x, 0.0f) << static_cast<int>(test.anchor);
    }
    // A left-to-right paragraph keeps its left alignment.
    EXPECT_EQ(Lay("Hi", Sized(24), rect).Build().lines.at(0).rect.x, 0.0f);
}

TEST_F(TextTest, ArabicParagraphWrapsBetweenWholeWords) {
    constexpr float width = 180.0f;
    const TextLayoutResult& result = Lay(ArabicParagraph, Sized(20, true), {width, 1000.0f}).Build();
    ASSERT_GE(result.lines.size(), 3u);
    const std::vector<std::string> lines = LineTexts(result, ArabicParagraph);
    EXPECT_EQ(Join(lines, " "), ArabicParagraph);  // every break is at a space: words stay whole
    for (size_t index = 0; index < lines.size(); ++index) {
        const TextLine& line = result.lines[index];
        EXPECT_TRUE(line.rightToLeft);
        EXPECT_LE(line.rect.width, width) << lines[index];
        // No alignment is set, so each wrapped line, the last one included, must end at the right
        // edge.
        EXPECT_EQ(line.rect.XMax(), width) << lines[index];
        for (int quad = line.firstQuad; quad < line.firstQuad + line.quadCount; ++quad) {
            EXPECT_GE(result.quads[quad].position.x, line.rect.x - 2.0f) << lines[index];
            EXPECT_LE(result.quads[quad].position.XMax(), width + 2.0f) << lines[index];
        }
    }
}

TEST_F(TextTest, EllipsisOfAClippedRightToLeftLineIsOnItsLeft) {
    TextSettings settings = Sized(20);
    // Wrapping is off, so the whole paragraph is one line that has to be cut at 150.
    settings.overflow = TextOverflow::Ellipsis;
    constexpr float width = 150.0f;
    const TextLayoutResult& result = Lay(ArabicParagraph, settings, {width, 100.0f}).Build();
    ASSERT_EQ(result.lines.size(), 1u);
    const TextLine& line = result.lines[0];
    EXPECT_TRUE(result.truncated);
    EXPECT_TRUE(line.ellipsis);
    EXPECT_LE(line.rect.width, width);
    EXPECT_EQ(line.rect.XMax(), width);
    // The text kept is the paragraph's beginning, cut after a whole character.
    EXPECT_EQ(line.textBegin, 0u);
    EXPECT_LT(line.textEnd, ArabicParagraph.size());
    // The ellipsis is the leftmost quad, with the kept text to its right.
    ASSERT_GE(line.quadCount, 2);
    // Quads are stored from left to right. The end of right-to-left text is on the left, so the
    // ellipsis comes first.
    const GlyphQuad& ellipsis = result.quads[line.firstQuad];
    for (int quad = line.firstQuad + 1; quad < line.firstQuad + line.quadCount; ++quad)
        EXPECT_GE(result.quads[quad].position.x, ellipsis.position.XMax() - 1.0f);
    // The ellipsis must end within the first 37.5 units, which shows that the kept text fills most
    // of the width and was not cut too early.
    EXPECT_LT(ellipsis.position.XMax(), width / 4.0f);
}

TEST_F(TextTest, BestFitShrinksShapedTextIntoItsBox) {
    for (const std::string_view text : {ArabicParagraph, std::string_view("日本語のテキストが箱に収まるまで小さくなります")}) {
        for (const bool wrap : {true, false}) {
            TextSettings settings = Sized(99, wrap);
            settings.bestFit = true;
            settings.minSize = 6;
            settings.maxSize = 40;
            const Vector2 rect{240.0f, 60.0f};
            const TextLayoutResult& result = Lay(text, settings, rect).Build();
            EXPECT_LT(result.fontSize, 40) << text;
            EXPECT_LE(result.size.x, rect.x) << text;
            EXPECT_LE(result.size.y, rect.y) << text;
            // The result's size could be right while glyphs are drawn outside the box, so each
            // quad is checked as well.
            for (const GlyphQuad& quad : result.quads) {
                EXPECT_GE(quad.position.x, -1.0f) << text;
                EXPECT_LE(quad.position.XMax(), rect.x + 1.0f) << text;
            }
        }
    }
}

TEST_F(TextTest, LayingOutAgainAtAKnownSizeDoesNotShape) {
    TextLayout& layout = Lay(ArabicParagraph, Sized(20, true), {200.0f, 500.0f});
    layout.Build();
    layout.SetRectSize({260.0f, 500.0f});
    layout.Build();
    // By now the text has been shaped and laid out at both widths; from here on only the breaking
    // into lines may be repeated.
    const int shaped = glyphs.Shaper().RunsShaped();
    {
        TestSupport::ScopedAllocationCounter allocations;
        layout.Build();  // an idle frame
        layout.SetRectSize({200.0f, 500.0f});
        layout.Build();
        layout.PreferredWidth();
        // Only the allocation check depends on the hooks; the shaping and build counts are checked
        // in each build.
        if (TestSupport::ScopedAllocationCounter::IsSupported()) {
            EXPECT_EQ(allocations.Count(), 0u);
        }
    }
    EXPECT_EQ(glyphs.Shaper().RunsShaped(), shaped);
    // One build each for the widths 200, 260 and 200 again. The idle Build in between is not
    // counted.
    EXPECT_EQ(layout.BuildCount(), 3);

    layout.SetText(Hebrew);
    layout.Build();
    // New text must raise the counter, which shows that the equality above is not just a counter
    // that never moves.
    EXPECT_GT(glyphs.Shaper().RunsShaped(), shaped);
}
