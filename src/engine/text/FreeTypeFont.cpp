/*
 * Opens a scalable font from memory at a fixed pixel size and renders its glyphs to 8-bit
 * coverage. The runtime holds the FreeType library, and a failed start is kept as text that later
 * attempts to open a font report. Each font owns one face, which the HarfBuzz font made from it
 * also uses, so size and load flags agree between shaping and rendering. Rendering goes through
 * the face's single glyph slot, whose pixels are copied out before the next load replaces them.
 */
#include "engine/text/FreeTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>

#include <cstring>

#include "engine/text/NumberText.h"

namespace Engine {

namespace {

// Hinted outlines, as the glyphs are drawn on whole pixels; shaping uses the same flags so that
// the advances it gives match the rendered glyphs.
constexpr FT_Int32 GlyphLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

// FreeType's 26.6 fixed point to whole pixels, rounding up.
int CeilPixels(FT_Long value) { return static_cast<int>((value + 63) >> 6); }

// FreeType's own message for an error code (its error table, as fterrors.h builds it on request;
// Debian's library is built without FT_Error_String's texts).
const char* FreeTypeErrorText(FT_Error code) {
#undef FTERRORS_H_
// With these macros the header expands to the rows of the array below. Removing its include guard
// above lets it be read again although FreeType's main header already pulled it in.
#define FT_ERRORDEF(name, value, text) {value, text},
#define FT_ERROR_START_LIST {
#define FT_ERROR_END_LIST }
    struct Entry {
        int code;
        const char* text;
    };
    static constexpr Entry Errors[] =
#include FT_ERRORS_H
        ;
    for (const Entry& entry : Errors)
        if (entry.code == code) return entry.text;
    // A code without a table entry gives null, and FreeTypeError then prints the number instead.
    return nullptr;
}

std::string FreeTypeError(const char* what, FT_Error code) {
    const char* text = FreeTypeErrorText(code);
    return std::string(what) + ": " + (text ? text : "FreeType error " + NumberText::FromInt64(code));
}

// Source rows are `pitch` bytes apart, which can differ from the width, while the copy is tightly
// packed. One-bit bitmaps store the leftmost pixel in the highest bit: column 10 is byte 1, mask
// 0x20, and becomes 255 or 0.
void CopyCoverage(const FT_Bitmap& source, GlyphBitmap& bitmap) {
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.alpha.assign(static_cast<size_t>(bitmap.width) * bitmap.height, 0);
    for (int row = 0; row < bitmap.height; ++row) {
        const unsigned char* line = source.buffer + static_cast<ptrdiff_t>(row) * source.pitch;
        uint8_t* out = bitmap.alpha.data() + static_cast<size_t>(row) * bitmap.width;
        if (source.pixel_mode == FT_PIXEL_MODE_MONO) {
            for (int column = 0; column < bitmap.width; ++column)
                out[column] = (line[column >> 3] & (0x80 >> (column & 7))) ? 255 : 0;
        } else {
            std::memcpy(out, line, static_cast<size_t>(bitmap.width));
        }
    }
}

}  // namespace

FreeTypeRuntime::FreeTypeRuntime() {
    if (const FT_Error code = FT_Init_FreeType(&_library)) {
        _library = nullptr;
        _error = FreeTypeError("FT_Init_FreeType", code);
    }
}

FreeTypeRuntime::~FreeTypeRuntime() {
    // FT_Done_FreeType also destroys the faces still open in the library, which is why the fonts
    // must be gone before the runtime.
    if (_library) FT_Done_FreeType(_library);
}

std::unique_ptr<FreeTypeFont> FreeTypeFont::Open(const FreeTypeRuntime& runtime, std::span<const uint8_t> bytes,
                                                 int pixelSize, std::string& error) {
    if (!runtime.IsReady()) {
        error = "FreeType did not start: " + runtime.Error();
        return nullptr;
    }
    FT_Face face = nullptr;
    // FreeType reads from the caller's buffer without copying it, so the bytes have to stay in
    // place while the face exists. Index 0 picks the first face of the file.
    if (const FT_Error code = FT_New_Memory_Face(runtime.Library(), bytes.data(), static_cast<FT_Long>(bytes.size()),
                                                 0, &face)) {
        error = FreeTypeError("FT_New_Memory_Face", code);
        return nullptr;
    }
    if (!FT_IS_SCALABLE(face)) {
        error = "not a scalable font";
        FT_Done_Face(face);
        return nullptr;
    }
    // A width of 0 means the same as the height. The size has to be set before the HarfBuzz font
    // is created, because that takes its scale from the face, and before the constructor reads the
    // scaled metrics.
    if (const FT_Error code = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize))) {
        error = FreeTypeError("FT_Set_Pixel_Sizes", code);
        FT_Done_Face(face);
        return nullptr;
    }
    // HarfBuzz takes its own reference to the face, so the one obtained here still has to be
    // released by the destructor.
    hb_font_t* shaping = hb_ft_font_create_referenced(face);
    hb_ft_font_set_load_flags(shaping, GlyphLoadFlags);
    return std::unique_ptr<FreeTypeFont>(new FreeTypeFont(face, shaping, pixelSize));
}

FreeTypeFont::FreeTypeFont(FT_FaceRec_* face, hb_font_t* shaping, int pixelSize)
    : _face(face), _shaping(shaping), _pixelSize(pixelSize) {
    // Line metrics from the face's scaled vertical metrics, rounded up to whole pixels.
    const FT_Fixed scale = face->size->metrics.y_scale;
    // FT_MulFix turns font units into 26.6 pixels at this size. Rounding up moves the negative
    // descender towards the baseline: -700 is about -10.9 pixels and becomes -10.
    _ascent = CeilPixels(FT_MulFix(face->ascender, scale));
    _descent = CeilPixels(FT_MulFix(face->descender, scale));
    _lineSkip = CeilPixels(FT_MulFix(face->height, scale));
}

FreeTypeFont::~FreeTypeFont() {
    hb_font_destroy(_shaping);  // releases its reference to the face first
    FT_Done_Face(_face);
}

bool FreeTypeFont::HasGlyph(char32_t codepoint) const { return GlyphIndex(codepoint) != 0; }

GlyphId FreeTypeFont::GlyphIndex(char32_t codepoint) const { return FT_Get_Char_Index(_face, codepoint); }

bool FreeTypeFont::RenderGlyph(GlyphId glyph, GlyphMetrics& metrics, GlyphBitmap& bitmap, std::string& error) const {
    if (const FT_Error code = FT_Load_Glyph(_face, glyph, GlyphLoadFlags | FT_LOAD_RENDER)) {
        error = FreeTypeError("FT_Load_Glyph", code);
        return false;
    }
    // The slot belongs to the face and is overwritten by the next glyph load, so nothing here may
    // keep a pointer into it.
    const FT_GlyphSlot slot = _face->glyph;
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
        error = "unexpected glyph pixel mode " + NumberText::FromInt64(slot->bitmap.pixel_mode);
        return false;
    }
    CopyCoverage(slot->bitmap, bitmap);
    metrics.minX = slot->bitmap_left;
    metrics.maxX = slot->bitmap_left + bitmap.width;
    metrics.maxY = slot->bitmap_top;
    // bitmap_top is the height of the top edge above the baseline; a top of 9 with 12 rows gives
    // minY -3, so the ink reaches three pixels below it.
    metrics.minY = slot->bitmap_top - bitmap.height;
    // Adding half a pixel rounds the 26.6 advance to the nearest whole one: 620 (about 9.7 pixels)
    // becomes 10.
    metrics.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    return true;
}

}  // namespace Engine
