#pragma once
// The SDL2_ttf backend of the text layer: one font file opened at one pixel size, its glyph
// metrics and glyph coverage bitmaps. SDL types stay in TtfFont.cpp.
//
// Glyph metrics are in whole pixels relative to the pen origin on the baseline, y-up: the ink
// box spans [minX, maxX) horizontally and [minY, maxY) vertically.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct _TTF_Font;

namespace Engine {

struct GlyphMetrics {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;

    int Width() const { return maxX - minX; }
    int Height() const { return maxY - minY; }
    bool HasInk() const { return Width() > 0 && Height() > 0; }
};

// Coverage of a glyph's ink box, one byte per pixel, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
};

// SDL2_ttf is initialised while at least one of these lives (TTF_Init counts its callers).
class TtfRuntime final {
public:
    TtfRuntime();
    ~TtfRuntime();
    TtfRuntime(const TtfRuntime&) = delete;
    TtfRuntime& operator=(const TtfRuntime&) = delete;

    bool IsReady() const { return _ready; }
    const std::string& Error() const { return _error; }

private:
    bool _ready = false;
    std::string _error;
};

class TtfFont final {
public:
    // Opens font bytes held in memory at a size in pixels per em. The bytes must outlive the
    // font. Null with `error` set when the bytes are not a font SDL2_ttf can read.
    static std::unique_ptr<TtfFont> Open(std::span<const uint8_t> bytes, int pixelSize, std::string& error);
    ~TtfFont();
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    int PixelSize() const { return _pixelSize; }
    int Ascent() const { return _ascent; }
    int Descent() const { return _descent; }  // negative: below the baseline
    int LineSkip() const { return _lineSkip; }

    bool HasGlyph(char32_t codepoint) const;
    // False when the font cannot load the glyph (a missing one loads as the font's box glyph).
    bool GetMetrics(char32_t codepoint, GlyphMetrics& metrics) const;
    // Pixels to add between two glyphs of this font, from its kerning table.
    int Kerning(char32_t left, char32_t right) const;
    // Renders the ink box of a glyph (as `metrics` from GetMetrics describes it) into `bitmap`,
    // reusing its buffer.
    bool RenderGlyph(char32_t codepoint, const GlyphMetrics& metrics, GlyphBitmap& bitmap, std::string& error) const;

private:
    TtfFont(_TTF_Font* font, int pixelSize);

    _TTF_Font* _font;
    int _pixelSize;
    int _ascent = 0;
    int _descent = 0;
    int _lineSkip = 0;
};

}  // namespace Engine
