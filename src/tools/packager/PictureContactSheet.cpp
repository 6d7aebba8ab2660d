/*
 * Reads packed pictures from their folders and draws them as one labelled grid image.
 * ReadSheetPicture loads the meta, then the preview, and turns a failure into a `problem` text
 * instead of stopping, so one bad package still gets its cell. RenderPictureSheet sizes the sheet
 * from the number of pictures, writes the heading and hands each cell to DrawCell. Drawing goes
 * through SheetWriter, which takes positions measured from the top and converts them to image rows
 * counted from the bottom. Previews are shrunk while reading, so rendering only pastes them.
 */
#include "tools/packager/PictureContactSheet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "coloring/format/PatternMetaData.h"
#include "content/ContentAppConstants.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"
#include "engine/text/Format.h"
#include "engine/text/TextImage.h"
#include "engine/text/TextLayout.h"
#include "tools/packager/ColoringContentPackager.h"
#include "tools/packager/PictureTier.h"

namespace Tintora::Tools::Packager {
namespace {

using Engine::Color32;
using Engine::Image;
using Layout = ContactSheetLayout;

constexpr Color32 Background{43, 43, 46, 255};
constexpr Color32 Unreadable{110, 24, 24, 255};
constexpr Color32 HeadingColour{250, 250, 250, 255};
constexpr Color32 AddressColour{240, 240, 240, 255};
constexpr Color32 DetailsColour{180, 180, 184, 255};
constexpr std::string_view Separator = " \xC2\xB7 ";  // a middle dot between spaces

// The tier's word is coloured on the sheet so the tiers stand apart at a glance.
Color32 TierColour(PictureTier tier) {
    switch (tier) {
        case PictureTier::Easy: return {143, 214, 143, 255};
        case PictureTier::Medium: return {232, 211, 106, 255};
        case PictureTier::Hard: return {240, 160, 80, 255};
        case PictureTier::Showcase: return {224, 122, 216, 255};
        // Shares the grey below the switch with values outside the enum.
        case PictureTier::None: break;
    }
    return {154, 154, 160, 255};
}

// Adds up the per-colour lists: lists of 3, 0 and 5 segments give 8.
int RegionCount(const Coloring::PatternMetaData& meta) {
    int regions = 0;
    for (const auto& list : meta.AllSegments()) regions += static_cast<int>(list.Segments.size());
    return regions;
}

// Only a count of exactly 1 takes the singular, so zero reads "0 regions".
std::string CountText(int count, std::string_view one, std::string_view many) {
    return Engine::Format("{0} {1}", count, count == 1 ? one : many);
}

// Draws text in a one-line box whose top-left corner is `top` pixels below the sheet's top edge.
class SheetWriter {
public:
    // Holds references to the sheet and the glyph cache, so both must outlive the writer.
    SheetWriter(Image& sheet, Engine::GlyphCache& glyphs) : _sheet(sheet), _glyphs(glyphs), _layout(glyphs) {}

    // Text wraps onto as many lines as given; what does not fit ends with an ellipsis.
    void Text(std::string_view text, int size, Color32 colour, int left, int top, int width, int lines = 1) {
        Engine::TextSettings settings;
        settings.size = size;
        settings.color = Engine::Color::FromColor32(colour);
        settings.overflow = Engine::TextOverflow::Ellipsis;
        settings.wrap = lines > 1;
        // The box is exactly as high as its lines: size 15 has a line height of 15 + 5 = 20, so
        // two lines take 40 pixels.
        const int height = Layout::LineHeight(size) * lines;
        _layout.SetText(text);
        _layout.SetSettings(settings);
        _layout.SetRectSize({static_cast<float>(width), static_cast<float>(height)});
        // The position passed on is the box's bottom edge. On a sheet 421 high, a box 29 high at
        // top 24 starts at row 421 - 24 - 29 = 368.
        Engine::DrawTextOnImage(_layout.Build(), _glyphs.Atlas(), _sheet, left, _sheet.Height() - top - height);
    }

    void Fill(int left, int top, int width, int height, Color32 colour) {
        // With a sheet height of 400, top 50 and height 100 this is 250, and the loop fills rows
        // 250 to 349.
        const int bottom = _sheet.Height() - top - height;
        for (int y = bottom; y < bottom + height; ++y)
            for (int x = left; x < left + width; ++x) _sheet.SetPixel32(x, y, colour);
    }

    void Paste(const Image& image, int left, int top) {
        const int bottom = _sheet.Height() - top - image.Height();
        // Rows are copied in the same order because both images count them from the bottom; only
        // the starting row needs converting.
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) _sheet.SetPixel32(left + x, bottom + y, image.GetPixel32(x, y));
    }

private:
    Image& _sheet;
    Engine::GlyphCache& _glyphs;
    Engine::TextLayout _layout;
};

std::string HeadingLine(std::span<const SheetPicture> pictures) {
    // One counter per PictureTier value, None included, indexed by the enum's number. A new tier
    // needs a larger array here and an entry in the list below.
    std::array<int, 5> tiers{};
    int unreadable = 0;
    for (const SheetPicture& picture : pictures) {
        // Tested before the tier because a package whose preview failed already has its region
        // count, and would otherwise be counted twice in the line.
        if (!picture.problem.empty()) ++unreadable;
        else ++tiers[static_cast<size_t>(TierOfRegionCount(picture.regions))];
    }
    std::string line = CountText(static_cast<int>(pictures.size()), "packed picture", "packed pictures");
    // Spelled out so that None, the first value of the enum, is printed last. Tiers without
    // pictures are printed with a 0.
    for (const PictureTier tier : {PictureTier::Easy, PictureTier::Medium, PictureTier::Hard, PictureTier::Showcase,
                                   PictureTier::None}) {
        line += std::string(Separator) + Engine::Format("{0} {1}", tiers[static_cast<size_t>(tier)], TierName(tier));
    }
    if (unreadable > 0) line += std::string(Separator) + Engine::Format("{0} unreadable", unreadable);
    return line;
}

void DrawCell(SheetWriter& writer, const SheetPicture& picture, int left, int top) {
    if (picture.thumbnail.IsEmpty()) {
        writer.Fill(left, top, Layout::CellSide, Layout::CellSide, Unreadable);
    } else {
        // Centred in the cell when the preview is not square.
        writer.Paste(picture.thumbnail, left + (Layout::CellSide - picture.thumbnail.Width()) / 2,
                     top + (Layout::CellSide - picture.thumbnail.Height()) / 2);
    }
    // The label lines add up to CellHeight: the address starts at 256 + 6 = 262 below the cell's
    // top, the details at 284 and 304, and the last line ends at 324.
    int lineTop = top + Layout::CellSide + Layout::LabelGap;
    writer.Text(picture.address, Layout::AddressSize, AddressColour, left, lineTop, Layout::CellSide);
    lineTop += Layout::LineHeight(Layout::AddressSize);
    if (!picture.problem.empty()) {
        // The reason may wrap over both details lines, the space the tier and the counts would
        // take, so the cell's height stays the same.
        writer.Text(picture.problem, Layout::DetailsSize, DetailsColour, left, lineTop, Layout::CellSide, 2);
        return;
    }
    const PictureTier tier = TierOfRegionCount(picture.regions);
    writer.Text(TierName(tier), Layout::DetailsSize, TierColour(tier), left, lineTop, Layout::CellSide);
    writer.Text(SheetCountsLine(picture), Layout::DetailsSize, DetailsColour, left,
                lineTop + Layout::LineHeight(Layout::DetailsSize), Layout::CellSide);
}

}  // namespace

Image ShrinkToFit(const Image& image, int side) {
    // Returning empty images here also keeps `longest` above zero for the divisions that follow.
    if (image.IsEmpty() || (image.Width() <= side && image.Height() <= side)) return image;
    const int longest = std::max(image.Width(), image.Height());
    // For side 256, a 1000 x 600 image becomes 256 wide and 600 * 256 / 1000 = 153 high. The
    // product is taken in 64 bits so it can't overflow, and the minimum of 1 keeps a very thin
    // image, such as 2000 x 3, from losing its short side.
    const int width = std::max(1, static_cast<int>(int64_t{image.Width()} * side / longest));
    const int height = std::max(1, static_cast<int>(int64_t{image.Height()} * side / longest));
    // Source pixels are stepped over by their own size, but only their first three bytes are
    // averaged.
    const int step = Engine::BytesPerPixel(image.Format());
    Image shrunk(width, height, Engine::PixelFormat::RGB24);
    // Sums of the source rows of one target row, per target column and channel.
    std::vector<int64_t> sums(static_cast<size_t>(width) * 3);
    // The extra entry lets column x end where column x + 1 starts. Shrinking 1000 columns to 256,
    // column 1 starts at 1000 / 256 = 3 and column 2 at 7, so column 1 covers source columns 3 to
    // 6.
    std::vector<int> columnStart(static_cast<size_t>(width) + 1);
    for (int x = 0; x <= width; ++x) columnStart[static_cast<size_t>(x)] = static_cast<int>(int64_t{x} * image.Width() / width);
    for (int y = 0; y < height; ++y) {
        const int y0 = static_cast<int>(int64_t{y} * image.Height() / height);
        // Holds the band to at least one source row, so the pixel count used as divisor below
        // can't be zero.
        const int y1 = std::max(y0 + 1, static_cast<int>(int64_t{y + 1} * image.Height() / height));
        std::fill(sums.begin(), sums.end(), 0);
        for (int sourceY = y0; sourceY < y1; ++sourceY) {
            const uint8_t* row = image.Row(sourceY);
            for (int x = 0; x < width; ++x) {
                const int x1 = std::max(columnStart[static_cast<size_t>(x)] + 1, columnStart[static_cast<size_t>(x) + 1]);
                for (int sourceX = columnStart[static_cast<size_t>(x)]; sourceX < x1; ++sourceX) {
                    const uint8_t* pixel = row + static_cast<size_t>(sourceX) * step;
                    for (int channel = 0; channel < 3; ++channel) sums[static_cast<size_t>(x) * 3 + channel] += pixel[channel];
                }
            }
        }
        uint8_t* target = shrunk.Row(y);
        for (int x = 0; x < width; ++x) {
            const int x0 = columnStart[static_cast<size_t>(x)];
            // Must use the same column and row ranges as the summing loops, or the average is off:
            // 4 columns by 3 rows give 12 pixels.
            const int64_t count = int64_t{std::max(x0 + 1, columnStart[static_cast<size_t>(x) + 1]) - x0} * (y1 - y0);
            for (int channel = 0; channel < 3; ++channel) {
                // Adding half the count rounds to the nearest value: a sum of 30 over 4 pixels
                // gives (30 + 2) / 4 = 8, where plain division gives 7.
                target[x * 3 + channel] = static_cast<uint8_t>((sums[static_cast<size_t>(x) * 3 + channel] + count / 2) / count);
            }
        }
    }
    return shrunk;
}

// Each early return leaves the thumbnail empty, which is what makes DrawCell paint the dark red
// cell. For the thumbnail to stay inside its cell, `side` must not exceed CellSide.
SheetPicture ReadSheetPicture(const std::filesystem::path& packageFolder, int side) {
    SheetPicture picture;
    // The path must not end in a separator, because filename() is then empty.
    picture.address = packageFolder.filename().string();
    const auto metaText = Engine::Files::ReadText(packageFolder / ColoringContentPackager::MetaFileName);
    if (!metaText) {
        picture.problem = "no meta: " + metaText.error;
        return picture;
    }
    Coloring::PatternMetaData meta;
    if (const Engine::OperationResult read = meta.ReadFromText(metaText.value); !read) {
        picture.problem = "unreadable meta: " + read.error;
        return picture;
    }
    // Stored before the preview is read, so these counts remain when only the preview fails.
    picture.colors = meta.ColorsCount();
    picture.regions = RegionCount(meta);
    const std::filesystem::path previewPath = packageFolder / std::string(ColoringContentPackager::PreviewFileName);
    const auto previewBytes = Engine::Files::ReadBytes(previewPath);
    if (!previewBytes) {
        picture.problem = "no preview: " + previewBytes.error;
        return picture;
    }
    const Engine::ImageDecodeResult preview =
        Engine::DecodeImage(previewBytes.value, Engine::ImageDecodeFormat::RGB24, previewPath.string());
    if (!preview) {
        picture.problem = "unreadable preview: " + preview.error;
        return picture;
    }
    picture.thumbnail = ShrinkToFit(preview.image, side);
    return picture;
}

std::string SheetCountsLine(const SheetPicture& picture) {
    return CountText(picture.colors, "colour", "colours") + std::string(Separator) +
           CountText(picture.regions, "region", "regions");
}

Image RenderPictureSheet(std::span<const SheetPicture> pictures, Engine::GlyphCache& glyphs) {
    const int count = static_cast<int>(pictures.size());
    // At least one column even without pictures, because the next line divides by it.
    const int columns = std::clamp(count, 1, Layout::MaxColumns);
    // Rounds up: 17 pictures in 8 columns need (17 + 7) / 8 = 3 rows. No pictures still give one
    // row, left blank under the heading.
    const int rows = std::max(1, (count + columns - 1) / columns);
    // Three pictures give 48 + 768 + 40 = 856 pixels, with gaps only between cells.
    const int width = 2 * Layout::Margin + columns * Layout::CellSide + (columns - 1) * Layout::Gap;
    const int height = 2 * Layout::Margin + Layout::HeadingHeight() + rows * Layout::CellHeight() + (rows - 1) * Layout::Gap;
    Image sheet(width, height, Engine::PixelFormat::RGB24);
    sheet.Fill(Background);
    SheetWriter writer(sheet, glyphs);
    writer.Text(HeadingLine(pictures), Layout::HeadingSize, HeadingColour, Layout::Margin, Layout::Margin,
                width - 2 * Layout::Margin);
    for (int i = 0; i < count; ++i) {
        // In 8 columns, picture 9 goes to column 1 of row 1: left is 24 + 276 = 300 and top is 24
        // + 49 + 344 = 417.
        const int left = Layout::Margin + (i % columns) * (Layout::CellSide + Layout::Gap);
        const int top = Layout::Margin + Layout::HeadingHeight() + (i / columns) * (Layout::CellHeight() + Layout::Gap);
        DrawCell(writer, pictures[static_cast<size_t>(i)], left, top);
    }
    return sheet;
}

}  // namespace Tintora::Tools::Packager
