/*
 * Lays the sprites out in cells and paints them on one image, with a matching text legend.
 * RenderContactSheet first measures the cells, then places them in rows measured down from the
 * top, and only then knows the sheet's height and can turn those distances into y-up coordinates
 * for painting. The number under a sprite is its position in the span, so the picture and the
 * legend agree only when both are made from the same span.
 */
#include "tools/atlas/ContactSheet.h"

#include <algorithm>
#include <array>
#include <vector>

#include "tools/atlas/AtlasText.h"
#include "tools/atlas/SpritePixels.h"

namespace Tintora::Atlas {
namespace {

using Engine::Color32;
using Engine::Image;

constexpr Color32 Background{128, 128, 128, 255};
constexpr Color32 LabelColour{255, 255, 255, 255};
constexpr int SheetWidth = 1600;
constexpr int Margin = 24;
constexpr int Gap = 24;
constexpr int LabelGap = 8;

// Digits of a 3 x 5 pixel font, one bit per pixel, top row first, leftmost pixel highest.
constexpr int GlyphWidth = 3;
constexpr int GlyphHeight = 5;
constexpr int GlyphScale = 3;
constexpr int GlyphSpacing = 1;
constexpr std::array<uint16_t, 10> DigitGlyphs{
    0b111'101'101'101'111, 0b010'110'010'010'111, 0b111'001'111'100'111, 0b111'001'111'001'111,
    0b101'101'111'001'001, 0b111'100'111'001'111, 0b111'100'111'101'111, 0b111'001'001'010'010,
    0b111'101'111'101'111, 0b111'101'111'001'111,
};
constexpr int LabelHeight = GlyphHeight * GlyphScale;

// Every digit takes 12 pixels including its spacing, and the last spacing is dropped: two digits
// are 2 * 12 - 3 = 21 pixels wide.
int LabelWidth(const std::string& digits) {
    return static_cast<int>(digits.size()) * (GlyphWidth + GlyphSpacing) * GlyphScale - GlyphSpacing * GlyphScale;
}

// Draws decimal digits with their top-left corner at (left, top), y-up.
void DrawDigits(Image& sheet, const std::string& digits, int left, int top) {
    for (size_t i = 0; i < digits.size(); ++i) {
        // Only the characters '0' to '9' have a glyph; the labels meet this because they are
        // printed indexes.
        const uint16_t glyph = DigitGlyphs[digits[i] - '0'];
        const int glyphLeft = left + static_cast<int>(i) * (GlyphWidth + GlyphSpacing) * GlyphScale;
        for (int row = 0; row < GlyphHeight; ++row) {
            for (int column = 0; column < GlyphWidth; ++column) {
                // The top left pixel (row 0, column 0) is bit 4 * 3 + 2 = 14 and the bottom right
                // one (row 4, column 2) is bit 0.
                const int bit = (GlyphHeight - 1 - row) * GlyphWidth + (GlyphWidth - 1 - column);
                if (((glyph >> bit) & 1) == 0) continue;
                for (int dy = 0; dy < GlyphScale; ++dy) {
                    for (int dx = 0; dx < GlyphScale; ++dx) {
                        // Rows count downwards while y grows upwards, so the glyph's first pixel
                        // row is top - 1 and later ones have smaller y.
                        sheet.SetPixel32(glyphLeft + column * GlyphScale + dx, top - 1 - (row * GlyphScale + dy), LabelColour);
                    }
                }
            }
        }
    }
}

bool HasBorder(const SpriteBorder& border) { return border != SpriteBorder{}; }

// The stretched copy of a nine-slice sprite: twice as wide, half as tall again.
Image StretchedPreview(const ContactSprite& sprite) {
    // The two axes grow by different factors, so a 40 x 20 sprite becomes 80 x 30; an odd height
    // rounds the added half down.
    return StretchNineSlice(*sprite.image, sprite.border, sprite.image->Width() * 2,
                            sprite.image->Height() + sprite.image->Height() / 2);
}

struct Cell {
    // Borrowed from the caller's span, which must outlive the painting.
    const ContactSprite* sprite = nullptr;
    // Stays empty for a sprite without a border, which is how the painting loop knows to skip it.
    Image stretched;
    std::string label;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;  // distance from the sheet's top edge
};

}  // namespace

Image RenderContactSheet(std::span<const ContactSprite> sprites) {
    std::vector<Cell> cells;
    cells.reserve(sprites.size());
    for (size_t i = 0; i < sprites.size(); ++i) {
        Cell cell;
        cell.sprite = &sprites[i];
        cell.label = IntText(i);
        const Image& image = *sprites[i].image;
        int width = image.Width(), height = image.Height();
        if (HasBorder(sprites[i].border)) {
            cell.stretched = StretchedPreview(sprites[i]);
            width += Gap + cell.stretched.Width();
            height = std::max(height, cell.stretched.Height());
        }
        // A label can be wider than a tiny sprite, and without this it would run into the next
        // cell.
        cell.width = std::max(width, LabelWidth(cell.label));
        cell.height = height + LabelGap + LabelHeight;
        cells.push_back(std::move(cell));
    }

    // Rows from the top, left to right, wrapping at the sheet width.
    int x = Margin, rowTop = Margin, rowHeight = 0, widest = 0;
    for (Cell& cell : cells) {
        // The first test stops a cell wider than the sheet from wrapping out of a row that is
        // still empty; it stays there and widens the sheet instead.
        if (x > Margin && x + cell.width > SheetWidth - Margin) {
            x = Margin;
            rowTop += rowHeight + Gap;
            rowHeight = 0;
        }
        cell.left = x;
        cell.top = rowTop;
        x += cell.width + Gap;
        rowHeight = std::max(rowHeight, cell.height);
        widest = std::max(widest, cell.left + cell.width);
    }
    // A 2000 pixel wide cell at the left margin gives 24 + 2000 + 24 = 2048.
    const int width = std::max(SheetWidth, widest + Margin);
    // Without sprites this is 24 + 0 + 24 = 48, a blank strip.
    const int height = rowTop + rowHeight + Margin;

    Image sheet(width, height, Engine::PixelFormat::RGBA32);
    sheet.Fill(Background);
    for (const Cell& cell : cells) {
        const Image& image = *cell.sprite->image;
        const int spriteTop = height - cell.top;  // y-up row just above the cell
        // BlendOver takes the bottom-left corner, so subtracting each image's own height lines up
        // the tops of sprite and preview.
        BlendOver(image, sheet, cell.left, spriteTop - image.Height());
        if (!cell.stretched.IsEmpty()) {
            BlendOver(cell.stretched, sheet, cell.left + image.Width() + Gap, spriteTop - cell.stretched.Height());
        }
        // The subtraction leaves the taller picture's height plus LabelGap, so the label clears
        // the preview as well as the sprite: 48 + 8 = 56 pixels down for a picture 48 tall.
        DrawDigits(sheet, cell.label, cell.left, spriteTop - (cell.height - LabelHeight));
    }
    return sheet;
}

std::string ContactSheetLegend(std::span<const ContactSprite> sprites) {
    std::string legend;
    for (size_t i = 0; i < sprites.size(); ++i) legend += IntText(i) + " " + sprites[i].name + "\n";
    return legend;
}

}  // namespace Tintora::Atlas
