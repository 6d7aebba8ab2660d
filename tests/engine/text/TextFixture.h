/*
 * Gives text tests a font library, a glyph cache and one layout wired together, plus functions
 * that read glyph pixels back from the atlas. A test calls Lay, builds the returned layout and
 * passes its quads to HasInk or FamilyOf.
 */
#pragma once
// The standard fonts from the build's asset folder, a glyph cache and helpers for text tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/image/Image.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

namespace TextTests {

inline std::filesystem::path FontsFolder() {
    return std::filesystem::path(TINTORA_BUILD_ASSETS_DIR) / std::string(Engine::StandardFonts::Folder);
}

// An atlas page pixel's alpha from a texture coordinate inside a quad's UV rect.
inline uint8_t AlphaAt(const Engine::Image& page, float u, float v) {
    // The casts round down, so u and v must stay below 1: exactly 1 would give the index after the
    // last pixel.
    return page.GetPixel32(static_cast<int>(u * page.Width()), static_cast<int>(v * page.Height())).a;
}

inline bool HasInk(const Engine::GlyphCache& glyphs, const Engine::GlyphQuad& quad) {
    const Engine::Image& page = glyphs.Atlas().PageImage(quad.page);
    // Rounds to the nearest pixel, because the UV values were divided by the page size and may
    // fall just under a whole number.
    const int left = static_cast<int>(quad.uv.x * page.Width() + 0.5f);
    const int bottom = static_cast<int>(quad.uv.y * page.Height() + 0.5f);
    const int width = static_cast<int>(quad.uv.width * page.Width() + 0.5f);
    const int height = static_cast<int>(quad.uv.height * page.Height() + 0.5f);
    for (int y = bottom; y < bottom + height; ++y)
        for (int x = left; x < left + width; ++x)
            if (page.GetPixel32(x, y).a > 0) return true;
    return false;
}

class TextTest : public ::testing::Test {
protected:
    // The default argument lets test classes be created without arguments, while a derived fixture
    // can pass a smaller page. A constructor cannot use ASSERT_TRUE, which returns from the
    // function.
    explicit TextTest(int atlasPageSize = Engine::GlyphAtlas::DefaultPageSize) : glyphs(fonts, atlasPageSize) {
        EXPECT_TRUE(fonts.RegisterStandardFonts(FontsFolder()));
    }

    // A layout of `text` in a rectangle.
    Engine::TextLayout& Lay(std::string_view text, const Engine::TextSettings& settings,
                            Engine::Vector2 rect = {1000.0f, 1000.0f}) {
        // Each call changes the same layout, so finish with one result before calling again.
        layout.SetText(text);
        layout.SetSettings(settings);
        layout.SetRectSize(rect);
        return layout;
    }

    std::string FamilyOf(const Engine::GlyphQuad& quad) const { return fonts.FamilyOfFace(quad.face); }

    // The order matters: glyphs is constructed from fonts and layout from glyphs, and members are
    // destroyed in reverse.
    Engine::FontLibrary fonts;
    Engine::GlyphCache glyphs;
    Engine::TextLayout layout{glyphs};
};

}  // namespace TextTests
