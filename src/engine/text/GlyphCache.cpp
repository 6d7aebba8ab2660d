#include "engine/text/GlyphCache.h"

#include "engine/Log.h"
#include "engine/text/Format.h"

namespace Engine {

GlyphCache::GlyphCache(FontLibrary& fonts, int atlasPageSize) : _fonts(fonts), _atlas(atlasPageSize) {}

uint64_t GlyphCache::Key(FontFaceId face, int pixelSize, char32_t codepoint) {
    // 21 bits of code point, 10 of size (up to FontLibrary::MaxPixelSize), 16 of face.
    return uint64_t{codepoint & 0x1FFFFF} | uint64_t{static_cast<uint32_t>(pixelSize) & 0x3FF} << 21 |
           uint64_t{face} << 31;
}

CachedGlyph* GlyphCache::Find(FontFaceId face, int pixelSize, char32_t codepoint) {
    pixelSize = FontLibrary::ClampPixelSize(pixelSize);
    const uint64_t key = Key(face, pixelSize, codepoint);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return &found->second;
    const TtfFont* font = _fonts.OpenFace(face, pixelSize);
    if (!font) return nullptr;
    CachedGlyph glyph;
    // A glyph that fails to load keeps zero metrics: it takes no room and draws nothing.
    if (!font->GetMetrics(codepoint, glyph.metrics)) glyph.metrics = {};
    return &_glyphs.emplace(key, glyph).first->second;
}

const CachedGlyph* GlyphCache::Metrics(FontFaceId face, int pixelSize, char32_t codepoint) {
    return Find(face, pixelSize, codepoint);
}

int GlyphCache::Kerning(FontFaceId face, int pixelSize, char32_t left, char32_t right) {
    pixelSize = FontLibrary::ClampPixelSize(pixelSize);
    const PairKey key{uint64_t{left} << 32 | right, uint32_t{face} << 16 | static_cast<uint32_t>(pixelSize)};
    if (const auto found = _kerning.find(key); found != _kerning.end()) return found->second;
    const TtfFont* font = _fonts.OpenFace(face, pixelSize);
    const int kerning = font ? font->Kerning(left, right) : 0;
    _kerning.emplace(key, kerning);
    return kerning;
}

const CachedGlyph* GlyphCache::Rendered(FontFaceId face, int pixelSize, char32_t codepoint) {
    CachedGlyph* glyph = Find(face, pixelSize, codepoint);
    if (!glyph || glyph->rendered) return glyph;
    glyph->rendered = true;
    if (!glyph->metrics.HasInk()) return glyph;
    const TtfFont* font = _fonts.OpenFace(face, pixelSize);
    if (!font->RenderGlyph(codepoint, glyph->metrics, _bitmap, _error)) {
        Log::Error(Format("GlyphCache: cannot render U+{0:X4} of {1}: {2}", static_cast<uint32_t>(codepoint),
                          _fonts.FaceName(face), _error));
        return glyph;
    }
    ++_renderCount;
    glyph->place = _atlas.Add(_bitmap.width, _bitmap.height, _bitmap.alpha.data());
    return glyph;
}

}  // namespace Engine
