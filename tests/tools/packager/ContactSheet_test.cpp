// The contact sheet of packed pictures: tiers by region count, the shrunk previews, and the sheet
// the tool writes from a CDN folder, with a cell that says why a package can't be shown.

#include <gtest/gtest.h>

#include <sstream>

#include "coloring/format/ColoringConstants.h"
#include "coloring/format/PatternMetaData.h"
#include "engine/image/Image.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"
#include "support/TestPaths.h"
#include "tools/packager/ContactSheetCommand.h"
#include "tools/packager/PictureContactSheet.h"
#include "tools/packager/PictureTier.h"

namespace PackagerTests {
namespace {

using Engine::Color32;
using Engine::Image;
using namespace Tintora::Tools::Packager;
using Layout = ContactSheetLayout;

// Checks the contact sheet from its parts up to the written file: the tier of a region count, the
// shrinking of a preview, the sheet itself and the command line. The sheet tests write small
// packages into a temporary CDN folder, run the tool on it, then decode the written PNG and probe
// single pixels. Where to probe is worked out from the same layout constants the tool offers, so
// the tests follow a change of the cell or margin sizes. Colours that went through JPEG are
// compared with some slack, the others exactly.
TEST(PictureTier, TiersFollowTheRegionCount) {
    // Both sides of each boundary are tried, such as 79 and 80 or 399 and 400. The upper end of
    // hard, 800, still belongs to it, and 801 to 1999 is a gap without a tier.
    const std::vector<std::pair<int, std::string_view>> cases = {
        {0, "no tier"},   {79, "no tier"},   {80, "easy"},      {199, "easy"},    {200, "medium"},
        {399, "medium"},  {400, "hard"},     {800, "hard"},     {801, "no tier"}, {1999, "no tier"},
        {2000, "showcase"}, {40000, "showcase"},
    };
    for (const auto& [regions, tier] : cases) {
        EXPECT_EQ(TierName(TierOfRegionCount(regions)), tier) << regions << " regions";
    }
}

Image Filled(int width, int height, Color32 colour) {
    Image image(width, height, Engine::PixelFormat::RGB24);
    image.Fill(colour);
    return image;
}

TEST(ContactSheetPreview, ShrinkingAveragesThePixelsEachCovers) {
    Image checker(4, 2, Engine::PixelFormat::RGB24);
    // Black and white alternate, so each 2x2 block that becomes one pixel holds two of each: (0 +
    // 0 + 255 + 255) / 4 = 127.5, which rounds to 128. Picking a single source pixel would give 0
    // or 255 instead.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) checker.SetPixel32(x, y, (x + y) % 2 ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 255});
    const Image shrunk = ShrinkToFit(checker, 2);
    ASSERT_EQ(shrunk.Width(), 2);
    ASSERT_EQ(shrunk.Height(), 1) << "the proportions are kept";
    EXPECT_EQ(shrunk.GetPixel32(0, 0), (Color32{128, 128, 128, 255}));
    EXPECT_EQ(shrunk.GetPixel32(1, 0), (Color32{128, 128, 128, 255}));

    const Image small = Filled(3, 3, {10, 20, 30, 255});
    // A 3x3 image under a limit of 8 must not be enlarged.
    EXPECT_EQ(ShrinkToFit(small, 8), small) << "an image that fits stays as it is";
}

class ContactSheet : public ::testing::Test {
protected:
    // Deals the regions out to the colours in turn, so 90 regions over 3 colours give 30 each. The
    // number of colours must be above zero when there are regions, because it divides the index.
    // An ASSERT that fails in here leaves this helper but not the test that called it.
    void WritePackage(const std::string& address, const Image& preview, int colours, int regions) {
        std::vector<Tintora::Coloring::PatternMetaData::SegmentsList> lists(static_cast<size_t>(colours));
        for (int i = 0; i < regions; ++i) {
            auto& segments = lists[static_cast<size_t>(i % colours)].Segments;
            // Red tells the colour and green the place within its list, so keys stay distinct
            // while no colour has more than 256 regions. The largest case here, 2400 regions over
            // 12 colours, needs 200.
            const Color32 key{static_cast<uint8_t>(Tintora::Coloring::ColoringConstants::RedMin + i % colours),
                              static_cast<uint8_t>(segments.size()), 0, 255};
            segments.emplace_back(key, 100, 0, 0, 1);
        }
        const Tintora::Coloring::PatternMetaData meta(address, std::vector<Tintora::Coloring::MetaColor>(colours),
                                                      std::move(lists), 1, false);
        ASSERT_TRUE(Engine::Files::CreateDirectories(cdn / address).ok);
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(cdn / address / "meta", meta.ToJsonText()).ok);
        const Engine::ImageEncodeResult jpeg = Engine::EncodeJpeg(preview, 95);
        ASSERT_TRUE(jpeg.ok);
        ASSERT_TRUE(Engine::Files::WriteBytesAtomic(cdn / address / "preview.jpg", jpeg.bytes).ok);
    }
    // Without addresses the tool takes the packages it finds in the folder. The output is emptied
    // first, so a test reads the text of its latest run alone.
    ContactSheetSummary Run(std::vector<std::string> addresses = {}) {
        output.str("");
        const std::filesystem::path font = std::filesystem::path(TINTORA_BUILD_ASSETS_DIR) / "Fonts" / "DejaVuSans.ttf";
        return RunContactSheet({cdn, font, temp / "sheet.png", std::move(addresses)}, output);
    }
    // Decodes the file from disk, so the checks see what was really saved.
    Image Sheet() const { return Engine::DecodeImage(Engine::Files::ReadBytes(temp / "sheet.png").value).image; }

    // A pixel of the sheet, x from its left and y from its top edge.
    static Color32 At(const Image& sheet, int x, int top) { return sheet.GetPixel32(x, sheet.Height() - 1 - top); }
    // Column 0 starts at the margin, and each further column lies one cell and one gap to the
    // right.
    static int CellLeft(int column) { return Layout::Margin + column * (Layout::CellSide + Layout::Gap); }
    // Red, green and blue may each be off by up to 7, which leaves room for the JPEG loss of the
    // previews; alpha is ignored.
    static bool Near(Color32 a, Color32 b) { return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8; }
    // Whether a band of the sheet (x from its left, rows from its top) holds light text pixels.
    static bool HasLightPixels(const Image& sheet, int left, int width, int top, int height) {
        // Both red and green must pass 150, so the green (40, 180, 60) and blue (30, 60, 200)
        // previews don't count as text. A yellow one such as (200, 200, 40) would.
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                if (At(sheet, x, y).r > 150 && At(sheet, x, y).g > 150) return true;
        return false;
    }

    TestSupport::TempDir temp;
    // Built from temp, which therefore has to be declared above it.
    std::filesystem::path cdn = temp / "cdn";
    std::ostringstream output;
};

TEST_F(ContactSheet, EveryPackageGetsItsPreviewAndItsLinesInNameOrder) {
    constexpr Color32 Green{40, 180, 60, 255};
    constexpr Color32 Blue{30, 60, 200, 255};
    // Written against the name order, so the sheet can't come out right just by following the
    // order of creation.
    WritePackage("b_tall", Filled(32, 64, Blue), 12, 2400);
    WritePackage("a_square", Filled(512, 512, Green), 3, 90);

    const ContactSheetSummary summary = Run();
    ASSERT_TRUE(summary.Succeeded()) << summary.error;
    EXPECT_EQ(summary.pictures, 2);
    EXPECT_EQ(output.str(), "contact sheet: 2 pictures in " + (temp / "sheet.png").string() + "\n");
    const Image sheet = Sheet();
    ASSERT_EQ(sheet.Width(), 2 * Layout::Margin + 2 * Layout::CellSide + Layout::Gap);

    const int cellTop = Layout::Margin + Layout::HeadingHeight();
    // The height of the strip below the preview, where the text lines of a cell go.
    const int labels = Layout::CellHeight() - Layout::CellSide;
    const int middle = Layout::CellSide / 2;
    EXPECT_TRUE(Near(At(sheet, CellLeft(0) + middle, cellTop + middle), Green)) << "the first name first";
    EXPECT_TRUE(Near(At(sheet, CellLeft(0) + 2, cellTop + 2), Green)) << "a square preview fills its cell";
    EXPECT_TRUE(Near(At(sheet, CellLeft(1) + middle, cellTop + middle), Blue));
    // A 32x64 preview is half as wide as it is tall, so it covers at most the middle half of a
    // square cell, and a point 2 pixels in from the left edge is background.
    EXPECT_FALSE(Near(At(sheet, CellLeft(1) + 2, cellTop + middle), Blue)) << "a tall one is centred, not stretched";
    EXPECT_TRUE(HasLightPixels(sheet, CellLeft(0), Layout::CellSide, cellTop + Layout::CellSide, labels)) << "its lines";
    // The gap right of the first cell holds no light pixel, so the text doesn't run over the
    // cell's edge.
    EXPECT_FALSE(HasLightPixels(sheet, CellLeft(0) + Layout::CellSide, Layout::Gap, cellTop, Layout::CellHeight()));
    EXPECT_TRUE(HasLightPixels(sheet, Layout::Margin, 200, Layout::Margin, Layout::HeadingSize)) << "the heading";

    const SheetPicture square = ReadSheetPicture(cdn / "a_square");
    EXPECT_EQ(TierOfRegionCount(square.regions), PictureTier::Easy);
    // The two escaped bytes are the middle dot in UTF-8.
    EXPECT_EQ(SheetCountsLine(square), "3 colours \xC2\xB7 90 regions");
    EXPECT_EQ(SheetCountsLine(ReadSheetPicture(cdn / "b_tall")), "12 colours \xC2\xB7 2400 regions");
}

TEST_F(ContactSheet, APackageThatCantBeReadGetsAMarkedCellAndFailsTheRun) {
    WritePackage("good", Filled(64, 64, {200, 200, 40, 255}), 4, 120);
    ASSERT_TRUE(Engine::Files::CreateDirectories(cdn / "no_meta").ok);
    // A whole package is written first and its preview then spoilt, so the meta can be read and
    // the preview alone is at fault.
    WritePackage("bad_preview", Filled(8, 8, {0, 0, 0, 255}), 2, 100);
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(cdn / "bad_preview" / "preview.jpg", "not a picture").ok);

    // Named addresses keep the order they are given in, both in the cells and in the list of
    // unreadable ones.
    const ContactSheetSummary summary = Run({"good", "no_meta", "bad_preview", "../outside"});
    EXPECT_FALSE(summary.Succeeded());
    EXPECT_TRUE(summary.error.empty()) << "the sheet is still written";
    ASSERT_EQ(summary.unreadable.size(), 3u);
    EXPECT_TRUE(summary.unreadable[0].starts_with("no_meta: no meta: ")) << summary.unreadable[0];
    EXPECT_TRUE(summary.unreadable[1].starts_with("bad_preview: unreadable preview: ")) << summary.unreadable[1];
    EXPECT_EQ(summary.unreadable[2], "../outside: not a folder name");
    EXPECT_NE(output.str().find("contact sheet: can't show no_meta: no meta: "), std::string::npos) << output.str();

    const Image sheet = Sheet();
    // Four cells wide: the address that was refused as a folder name takes up a cell too.
    ASSERT_EQ(sheet.Width(), 2 * Layout::Margin + 4 * Layout::CellSide + 3 * Layout::Gap);
    const int cellTop = Layout::Margin + Layout::HeadingHeight();
    // Column 1 is no_meta. Its marked background never went through JPEG, so the colour is
    // compared exactly.
    EXPECT_EQ(At(sheet, CellLeft(1) + 10, cellTop + 10), (Color32{110, 24, 24, 255}));
}

TEST_F(ContactSheet, TheCommandLineNeedsItsThreePaths) {
    // In the fourth case --output is missing as well, but the option without a value is reported.
    // The last case has its three paths and still fails on the unknown option.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--font", "f", "--output", "o"}, "--cdn-dir is required"},
        {{"--cdn-dir", "c", "--output", "o"}, "--font is required"},
        {{"--cdn-dir", "c", "--font", "f"}, "--output is required"},
        {{"--cdn-dir", "c", "--font"}, "--font needs a value"},
        {{"--cdn-dir", "c", "--font", "f", "--output", "o", "--colour"}, "unknown option --colour"},
    };
    for (const auto& [arguments, error] : cases) {
        const ParsedContactSheetOptions parsed = ParseContactSheetOptions(arguments);
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, error);
    }
    const ParsedContactSheetOptions parsed = ParseContactSheetOptions({"--cdn-dir", "c", "--font", "f", "--output", "o", "x"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->addresses, std::vector<std::string>{"x"});
}

}  // namespace
}  // namespace PackagerTests
