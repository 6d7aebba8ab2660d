#pragma once
// Glyphs by (face, pixel size, glyph index): rendered once, metrics and pixels, into the
// GlyphAtlas the first time a glyph is drawn. Layout measures with the advances of shaping
// (best fit measures many sizes without drawing them); drawing asks for the rendered glyph.
// The cache also holds the text shaper that layouts share.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/text/FontLibrary.h"
#include "engine/text/FreeTypeFont.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextShaper.h"

namespace Engine {

struct CachedGlyph {
    GlyphMetrics metrics;
    AtlasPlace place;  // valid for glyphs with ink that fitted the atlas
};

class GlyphCache final {
public:
    explicit GlyphCache(FontLibrary& fonts, int atlasPageSize = GlyphAtlas::DefaultPageSize);

    // The glyph with its metrics and atlas place; rendered into the atlas on the first call.
    // Null when the face cannot be opened at that size (logged by the library).
    const CachedGlyph* Rendered(FontFaceId face, int pixelSize, GlyphId glyph);

    FontLibrary& Fonts() { return _fonts; }
    TextShaper& Shaper() { return _shaper; }
    const GlyphAtlas& Atlas() const { return _atlas; }
    GlyphAtlas& Atlas() { return _atlas; }
    // Glyphs rendered into the atlas so far.
    int RenderCount() const { return _renderCount; }

private:
    static uint64_t Key(FontFaceId face, int pixelSize, GlyphId glyph);

    FontLibrary& _fonts;
    TextShaper _shaper;
    GlyphAtlas _atlas;
    std::unordered_map<uint64_t, CachedGlyph> _glyphs;
    GlyphBitmap _bitmap;
    std::string _error;
    int _renderCount = 0;
};

}  // namespace Engine
