/*
 * Tests that a picture builds its outline from the SVG file among its content, and that it goes
 * without one when the file is refused or too big. PatternWithOutline adds the file first and then
 * calls Init, which parses it, and the tests read SpritesOutline afterwards.
 */
#include <gtest/gtest.h>

#include "../PatternTestData.h"
#include "OutlineTestSupport.h"
#include "engine/Log.h"

using namespace ColoringTests;

namespace {

const FileProperties OutlineFile{"outline.svg", FileProperties::FileFormat::Binary,
                                 FileProperties::DownloadPriority::Critical, false};

std::shared_ptr<Pattern> PatternWithOutline(const std::string& svg) {
    std::shared_ptr<Pattern> pattern = MakePattern(MetaText({{500, 700}, {900}}));
    pattern->AddBinaryToContent(Bytes(svg), OutlineFile);
    pattern->Init(false);
    return pattern;
}

// The picture's outline file becomes its outline pieces when it is parsed; a reinit keeps them.
TEST(PatternOutline, ThePictureReadsItsOutlineFileIntoPieces) {
    std::shared_ptr<Pattern> pattern =
        PatternWithOutline(OutlineTests::Svg("<path d='M10 10 H190 V190 H10 Z' fill='none' stroke='#000' stroke-width='4'/>"));
    ASSERT_TRUE(pattern->SpritesOutline());
    // Taken before the reinit, so that the outline found afterwards can be compared with it.
    const auto outline = pattern->SpritesOutline();
    ASSERT_EQ(outline->sprites.size(), 1u);
    ASSERT_EQ(outline->meshes.size(), 1u);
    EXPECT_EQ(outline->meshes[0], outline->sprites[0]->GetMesh());
    pattern->Init(true);
    EXPECT_EQ(pattern->SpritesOutline(), outline);
}

// The two failures are logged by different code. A refused file is reported by ColoringUtils,
// while the size failure is logged under the picture's name. The stroke of 17000 points has 4 x
// 16999 = 67996 vertices in one geometry, too many for a sprite and not divisible.
TEST(PatternOutline, AnOutlineThatIsRefusedOrTooBigLeavesThePictureWithoutOne) {
    Engine::LogCapture log;
    EXPECT_FALSE(PatternWithOutline(OutlineTests::Svg("<image href='https://x.example/a.png'/>"))->SpritesOutline());
    EXPECT_TRUE(log.ContainsSubstring("ColoringUtils: outline.svg refused: it refers to an outside resource"));
    EXPECT_FALSE(PatternWithOutline(OutlineTests::Svg(OutlineTests::StraightStroke(17000), "0 0 20000 100"))
                     ->SpritesOutline());
    EXPECT_TRUE(log.Contains("Pattern : test_picture : Outline error. Need split geometry"));
}

}  // namespace
