#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "TextFixture.h"
#include "engine/text/StyledText.h"
#include "engine/text/TextShaper.h"

using namespace Engine;
using TextTests::TextTest;

namespace {

class ShaperTest : public TextTest {
protected:
    const ShapedText& ShapeText(std::string_view text, std::string_view font = "", int size = 32) {
        ParseStyledText(text, false, styled);
        fonts.ResolveStack(font, FontStyle::Normal, normal);
        fonts.ResolveStack(font, FontStyle::Bold, bold);
        glyphs.Shaper().Shape(styled, {normal, bold}, size, shaped);
        return shaped;
    }

    std::vector<StyledCharacter> styled;
    FontStack normal, bold;
    ShapedText shaped;
};

}  // namespace

TEST_F(ShaperTest, ArabicLettersJoinIntoTheirContextualForms) {
    constexpr std::string_view word = "كتب";  // kaf, teh, beh: initial, medial and final forms
    constexpr std::string_view letters[] = {"ك", "ت", "ب"};
    for (const std::string_view font : {std::string_view(), StandardFonts::NotoSansArabic}) {
        std::vector<GlyphId> isolated;
        for (const std::string_view letter : letters) isolated.push_back(ShapeText(letter, font).glyphs.at(0).glyph);

        const ShapedText& joined = ShapeText(word, font);
        ASSERT_EQ(joined.runs.size(), 1u) << font;
        EXPECT_TRUE(IsRightToLeft(joined.runs[0].level)) << font;
        ASSERT_LE(joined.glyphs.size(), 3u) << font;
        for (const ShapedGlyph& glyph : joined.glyphs) {
            // Left to right as drawn, so the last letter comes first.
            EXPECT_NE(glyph.glyph, isolated.at(glyph.character)) << font << " letter " << glyph.character;
            EXPECT_GT(glyph.advance, 0) << font;
        }
        EXPECT_EQ(joined.glyphs.front().character, 2u) << font;
        EXPECT_EQ(joined.glyphs.back().character, 0u) << font;
    }
    // Lam and alef make one ligature: two letters, one glyph, one cluster.
    const ShapedText& ligature = ShapeText("لا");
    EXPECT_EQ(ligature.glyphs.size(), 1u);
    EXPECT_TRUE(ligature.characters[1].inCluster);
    EXPECT_EQ(ligature.characters[1].advance, 0);
}

TEST_F(ShaperTest, ThaiAndDevanagariMarksJoinTheirBaseCluster) {
    // Thai: ko kai with sara ii and mai ek stacked above it.
    const ShapedText& thai = ShapeText("กี่");
    ASSERT_EQ(thai.glyphs.size(), 3u);
    EXPECT_EQ(fonts.FamilyOfFace(thai.glyphs[0].face), StandardFonts::NotoSansThai);
    EXPECT_GT(thai.glyphs[0].advance, 0);
    for (int mark = 1; mark < 3; ++mark) {
        EXPECT_EQ(thai.glyphs[mark].advance, 0) << mark;
        EXPECT_EQ(thai.glyphs[mark].character, 0u) << mark;
        EXPECT_TRUE(thai.characters[mark].inCluster) << mark;
    }
    EXPECT_EQ(thai.characters[0].advance, thai.glyphs[0].advance);

    // Devanagari: the vowel sign i is written before the consonant it follows.
    const GlyphId ka = ShapeText("क").glyphs.at(0).glyph;
    const ShapedText& devanagari = ShapeText("कि");
    ASSERT_EQ(devanagari.glyphs.size(), 2u);
    EXPECT_EQ(fonts.FamilyOfFace(devanagari.glyphs[0].face), StandardFonts::NotoSansDevanagari);
    EXPECT_NE(devanagari.glyphs[0].glyph, ka);
    EXPECT_EQ(devanagari.glyphs[1].glyph, ka);
    EXPECT_TRUE(devanagari.characters[1].inCluster);
    EXPECT_EQ(devanagari.characters[1].advance, 0);
    EXPECT_EQ(devanagari.characters[0].advance, devanagari.glyphs[0].advance + devanagari.glyphs[1].advance);
    // A conjunct of three characters is one cluster.
    const ShapedText& conjunct = ShapeText("क्ष");
    EXPECT_LT(conjunct.glyphs.size(), 3u);
    EXPECT_TRUE(conjunct.characters[1].inCluster && conjunct.characters[2].inCluster);
}

TEST_F(ShaperTest, EachRunTakesOneFaceAndMarksStayInIt) {
    // NotoSans has no Arabic: the Arabic word, its shadda and the digits after it come from
    // the Arabic font; the Latin word stays in NotoSans.
    const ShapedText& text = ShapeText("Hi لوّن 12", StandardFonts::NotoSans);
    ASSERT_EQ(text.characters.size(), 10u);
    for (int index = 0; index < 2; ++index)
        EXPECT_EQ(fonts.FamilyOfFace(text.characters[index].face), StandardFonts::NotoSans) << index;
    for (int index = 3; index < 10; ++index)
        EXPECT_EQ(fonts.FamilyOfFace(text.characters[index].face), StandardFonts::NotoSansArabic) << index;
    for (const ShapedRun& run : text.runs)
        for (int index = run.begin + 1; index < run.end; ++index)
            EXPECT_EQ(text.characters[index].face, text.characters[run.begin].face);
    // Every character belongs to exactly one run, in logical order.
    int next = 0;
    for (const ShapedRun& run : text.runs) {
        EXPECT_EQ(run.begin, next);
        next = run.end;
    }
    EXPECT_EQ(next, 10);
}

TEST_F(ShaperTest, ParagraphsAreShapedApartWithTheirOwnDirection) {
    const ShapedText& text = ShapeText("ab\nשלום\n");
    ASSERT_EQ(text.paragraphs.size(), 3u);
    EXPECT_EQ(text.paragraphs[0].baseLevel, 0);
    EXPECT_EQ(text.paragraphs[1].baseLevel, 1);
    EXPECT_EQ(text.paragraphs[1].begin, 3);
    EXPECT_EQ(text.paragraphs[1].end, 7);
    EXPECT_EQ(text.paragraphs[2].begin, text.paragraphs[2].end);
    EXPECT_EQ(text.characters[2].kind, CharacterKind::Newline);
    EXPECT_EQ(text.characters[2].advance, 0);
}
