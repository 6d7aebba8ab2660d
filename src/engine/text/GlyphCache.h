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
    // Kerning between two glyphs of a face, asked of the font once per pair.
    int Kerning(FontFaceId face, int pixelSize, char32_t left, char32_t right);

    FontLibrary& Fonts() { return _fonts; }
    const GlyphAtlas& Atlas() const { return _atlas; }
    GlyphAtlas& Atlas() { return _atlas; }
    // Glyphs rendered into the atlas so far.
    int RenderCount() const { return _renderCount; }

private:
    static uint64_t Key(FontFaceId face, int pixelSize, char32_t codepoint);
    CachedGlyph* Find(FontFaceId face, int pixelSize, char32_t codepoint);

    struct PairKey {
        uint64_t glyphs;     // left and right code points
        uint32_t faceSize;   // face and pixel size
        friend bool operator==(const PairKey&, const PairKey&) = default;
    };
    struct PairKeyHash {
        size_t operator()(const PairKey& key) const {
            return std::hash<uint64_t>{}(key.glyphs ^ (uint64_t{key.faceSize} * 0x9E3779B97F4A7C15ull));
        }
    };

    FontLibrary& _fonts;
    GlyphAtlas _atlas;
    std::unordered_map<uint64_t, CachedGlyph> _glyphs;
    std::unordered_map<PairKey, int, PairKeyHash> _kerning;
    GlyphBitmap _bitmap;
    std::string _error;
    int _renderCount = 0;
};

}  // namespace Engine
