/*
 * Loads fonts from memory through SDL2_ttf and turns single glyphs into coverage bitmaps. A
 * TtfRuntime must be ready before a font is opened and must outlive it, because closing a font
 * after TTF_Quit is invalid. Open builds a TtfFont only around a font that loaded, so the other
 * methods use the handle unchecked. RenderGlyph relies on metrics taken from the same font and
 * codepoint.
 */
#include "engine/sdl/TtfFont.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace Engine {

namespace {

// Opaque white, so a rendered pixel's alpha is the glyph's coverage alone.
constexpr SDL_Color GlyphColor{255, 255, 255, 255};

}  // namespace

TtfRuntime::TtfRuntime() {
    _ready = TTF_Init() == 0;
    if (!_ready) _error = TTF_GetError();
}

TtfRuntime::~TtfRuntime() {
    if (_ready) TTF_Quit();
}

std::unique_ptr<TtfFont> TtfFont::Open(std::span<const uint8_t> bytes, int pixelSize, std::string& error) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        error = SDL_GetError();
        return nullptr;
    }
    // The 1 hands the stream to SDL2_ttf, which closes it even when opening fails.
    TTF_Font* font = TTF_OpenFontRW(stream, 1, pixelSize);
    if (!font) {
        error = TTF_GetError();
        return nullptr;
    }
    return std::unique_ptr<TtfFont>(new TtfFont(font, pixelSize));
}

TtfFont::TtfFont(_TTF_Font* font, int pixelSize)
    : _font(font),
      _pixelSize(pixelSize),
      _ascent(TTF_FontAscent(font)),
      _descent(TTF_FontDescent(font)),
      _lineSkip(TTF_FontLineSkip(font)) {}

TtfFont::~TtfFont() { TTF_CloseFont(_font); }

bool TtfFont::HasGlyph(char32_t codepoint) const { return TTF_GlyphIsProvided32(_font, codepoint) != 0; }

bool TtfFont::GetMetrics(char32_t codepoint, GlyphMetrics& metrics) const {
    return TTF_GlyphMetrics32(_font, codepoint, &metrics.minX, &metrics.maxX, &metrics.minY, &metrics.maxY,
                              &metrics.advance) == 0;
}

int TtfFont::Kerning(char32_t left, char32_t right) const {
    // Limits kerning to one pixel size either way: at size 32, a value of -40 becomes -32.
    return std::max(-_pixelSize, std::min(_pixelSize, TTF_GetFontKerningSizeGlyphs32(_font, left, right)));
}

bool TtfFont::RenderGlyph(char32_t codepoint, const GlyphMetrics& metrics, GlyphBitmap& bitmap,
                          std::string& error) const {
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(_font, codepoint, GlyphColor);
    if (!surface) {
        error = TTF_GetError();
        return false;
    }
    // SDL2_ttf draws the glyph's pen origin at (max(0, -minX), max(0, maxY - ascent) + ascent)
    // from the surface's top-left corner, so the ink box starts here:
    const int left = std::max(0, -metrics.minX) + metrics.minX;
    // With an ascent of 25, a glyph with maxY 10 starts at row 15; one with maxY 30 rises above
    // the ascent and starts at row 0.
    const int top = std::max(0, metrics.maxY - _ascent) + _ascent - metrics.maxY;
    bitmap.width = metrics.Width();
    bitmap.height = metrics.Height();
    // Zeroed first, so ink box pixels that fall outside the surface stay transparent.
    bitmap.alpha.assign(static_cast<size_t>(bitmap.width) * bitmap.height, 0);
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        error = std::string("unexpected glyph surface format ") + SDL_GetPixelFormatName(surface->format->format);
        SDL_FreeSurface(surface);
        return false;
    }
    for (int row = 0; row < bitmap.height; ++row) {
        const int sourceY = top + row;
        if (sourceY < 0 || sourceY >= surface->h) continue;
        // The pitch counts bytes and may include padding, so the row is found on a byte pointer
        // before the cast to pixels.
        const auto* pixels =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + sourceY * surface->pitch);
        for (int column = 0; column < bitmap.width; ++column) {
            const int sourceX = left + column;
            if (sourceX < 0 || sourceX >= surface->w) continue;
            // ARGB8888 keeps alpha in the top byte of each 32-bit pixel.
            bitmap.alpha[static_cast<size_t>(row) * bitmap.width + column] = static_cast<uint8_t>(pixels[sourceX] >> 24);
        }
    }
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace Engine
