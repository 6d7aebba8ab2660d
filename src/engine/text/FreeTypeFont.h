#pragma once
// One font file opened at one pixel size through FreeType, with the HarfBuzz font that shapes
// text in it. Glyphs are addressed by glyph index (what shaping produces), not by character.
// FreeType and HarfBuzz types stay in FreeTypeFont.cpp and TextShaper.cpp.
//
// Glyph metrics are in whole pixels relative to the pen origin on the baseline, y-up: the ink
// box spans [minX, maxX) horizontally and [minY, maxY) vertically.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace Engine {

using GlyphId = uint32_t;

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

// The FreeType library instance that every font of a FontLibrary is opened with.
class FreeTypeRuntime final {
public:
    FreeTypeRuntime();
    ~FreeTypeRuntime();
    FreeTypeRuntime(const FreeTypeRuntime&) = delete;
    FreeTypeRuntime& operator=(const FreeTypeRuntime&) = delete;

    bool IsReady() const { return _library != nullptr; }
    const std::string& Error() const { return _error; }
    FT_LibraryRec_* Library() const { return _library; }

private:
    FT_LibraryRec_* _library = nullptr;
    std::string _error;
};

class FreeTypeFont final {
public:
    // Opens font bytes held in memory at a size in pixels per em. The bytes and the runtime must
    // outlive the font. Null with `error` set when the bytes are not a font FreeType can read.
    static std::unique_ptr<FreeTypeFont> Open(const FreeTypeRuntime& runtime, std::span<const uint8_t> bytes,
                                              int pixelSize, std::string& error);
    ~FreeTypeFont();
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;

    int PixelSize() const { return _pixelSize; }
    int Ascent() const { return _ascent; }
    int Descent() const { return _descent; }  // negative: below the baseline
    int LineSkip() const { return _lineSkip; }

    bool HasGlyph(char32_t codepoint) const;
    // The font's glyph for a character; 0 (the missing-glyph box) when it has none.
    GlyphId GlyphIndex(char32_t codepoint) const;
    // Renders a glyph: its metrics and the coverage of its ink box, reusing the bitmap's buffer.
    bool RenderGlyph(GlyphId glyph, GlyphMetrics& metrics, GlyphBitmap& bitmap, std::string& error) const;
    // The shaping font over this face (same size and hinting as the rendered glyphs).
    hb_font_t* ShapingFont() const { return _shaping; }

private:
    FreeTypeFont(FT_FaceRec_* face, hb_font_t* shaping, int pixelSize);

    FT_FaceRec_* _face;
    hb_font_t* _shaping;
    int _pixelSize;
    int _ascent = 0;
    int _descent = 0;
    int _lineSkip = 0;
};

}  // namespace Engine
