#pragma once
// Glyphs by (face, pixel size, code point): metrics loaded once, and pixels rendered once into
// the GlyphAtlas the first time a glyph is drawn. Layout asks for metrics only (best fit
// measures many sizes without drawing them); drawing asks for the rendered glyph.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/sdl/TtfFont.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {

struct CachedGlyph {
    GlyphMetrics metrics;
    AtlasPlace place;       // valid once rendered, for glyphs with ink
    bool rendered = false;  // rendering was done (or tried)
};

class GlyphCache final {
public:
    explicit GlyphCache(FontLibrary& fonts, int atlasPageSize = GlyphAtlas::DefaultPageSize);

    // Null when the face cannot be opened at that size (logged by the library).
    const CachedGlyph* Metrics(FontFaceId face, int pixelSize, char32_t codepoint);
    // The glyph with its atlas place; rendered into the atlas on the first call.
    const CachedGlyph* Rendered(FontFaceId face, int pixelSize, char32_t codepoint);

    FontLibrary& Fonts() { return _fonts; }
    const GlyphAtlas& Atlas() const { return _atlas; }
    GlyphAtlas& Atlas() { return _atlas; }
    // Glyphs rendered into the atlas so far.
    int RenderCount() const { return _renderCount; }

private:
    static uint64_t Key(FontFaceId face, int pixelSize, char32_t codepoint);
    CachedGlyph* Find(FontFaceId face, int pixelSize, char32_t codepoint);

    FontLibrary& _fonts;
    GlyphAtlas _atlas;
    std::unordered_map<uint64_t, CachedGlyph> _glyphs;
    GlyphBitmap _bitmap;
    std::string _error;
    int _renderCount = 0;
};

}  // namespace Engine
