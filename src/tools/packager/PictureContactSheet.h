#pragma once
// A picture of every packed picture for people to look at: the previews in a grid, each with
// its address, its tier and its colours and regions under it, below a heading that counts the
// pictures of each tier. A package that can't be read gets a dark red cell with the
// reason in place of its preview.

#include <filesystem>
#include <span>
#include <string>

#include "engine/image/Image.h"
#include "engine/text/GlyphCache.h"

namespace Tintora::Tools::Packager {

// Sizes of the sheet, in pixels.
struct ContactSheetLayout {
    static constexpr int CellSide = 256;
    static constexpr int MaxColumns = 8;
    static constexpr int Margin = 24;
    static constexpr int Gap = 20;
    static constexpr int HeadingSize = 22;
    static constexpr int AddressSize = 17;
    static constexpr int DetailsSize = 15;
    static constexpr int LabelGap = 6;

    static constexpr int LineHeight(int size) { return size + size / 3; }
    // A preview with its three lines under it.
    static constexpr int CellHeight() {
        return CellSide + LabelGap + LineHeight(AddressSize) + 2 * LineHeight(DetailsSize);
    }
    // The heading line and the gap under it.
    static constexpr int HeadingHeight() { return LineHeight(HeadingSize) + Gap; }
};

struct SheetPicture {
    std::string address;
    Engine::Image thumbnail;  // the preview shrunk to fit the cell; empty when it can't be read
    int colors = 0;
    int regions = 0;
    std::string problem;  // why the package can't be shown; empty when it can
};

// Reads a package folder's preview and meta; the preview is shrunk to fit side x side.
SheetPicture ReadSheetPicture(const std::filesystem::path& packageFolder, int side = ContactSheetLayout::CellSide);

// The sheet, RGB24. The glyph cache's fonts must have a default font.
Engine::Image RenderPictureSheet(std::span<const SheetPicture> pictures, Engine::GlyphCache& glyphs);

// "14 colours · 150 regions".
std::string SheetCountsLine(const SheetPicture& picture);

// The image shrunk (each pixel the average of the pixels it covers) to fit side x side with its
// proportions kept; an image that already fits is returned as it is.
Engine::Image ShrinkToFit(const Engine::Image& image, int side);

}  // namespace Tintora::Tools::Packager
