#include "engine/text/GlyphCache.h"

#include "engine/Log.h"
#include "engine/text/Format.h"

namespace Engine {

GlyphCache::GlyphCache(FontLibrary& fonts, int atlasPageSize)
    : _fonts(fonts), _shaper(fonts), _atlas(atlasPageSize) {}

uint64_t GlyphCache::Key(FontFaceId face, int pixelSize, GlyphId glyph) {
    // 21 bits of glyph index (fonts have at most 65535), 10 of size (up to
    // FontLibrary::MaxPixelSize), 16 of face.
    return uint64_t{glyph & 0x1FFFFF} | uint64_t{static_cast<uint32_t>(pixelSize) & 0x3FF} << 21 |
           uint64_t{face} << 31;
}

const CachedGlyph* GlyphCache::Rendered(FontFaceId face, int pixelSize, GlyphId glyph) {
    pixelSize = FontLibrary::ClampPixelSize(pixelSize);
    const uint64_t key = Key(face, pixelSize, glyph);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return &found->second;
    const FreeTypeFont* font = _fonts.OpenFace(face, pixelSize);
    if (!font) return nullptr;
    // A glyph that fails to render keeps zero metrics and no place: it draws nothing, and is
    // reported once.
    CachedGlyph& cached = _glyphs.emplace(key, CachedGlyph{}).first->second;
    if (!font->RenderGlyph(glyph, cached.metrics, _bitmap, _error)) {
        cached.metrics = {};
        Log::Error(Format("GlyphCache: cannot render glyph {0} of {1}: {2}", glyph, _fonts.FaceName(face), _error));
        return &cached;
    }
    if (!cached.metrics.HasInk()) return &cached;
    ++_renderCount;
    cached.place = _atlas.Add(_bitmap.width, _bitmap.height, _bitmap.alpha.data());
    return &cached;
}

}  // namespace Engine
