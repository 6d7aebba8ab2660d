// The loop's pool of render textures given back: the next user of the same kind takes one, and
// one nobody takes goes at the end of the frame after the one it was given back in.

#include <gtest/gtest.h>

#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "support/SteppedLoop.h"

namespace {

using Engine::RenderTexture;
using Engine::TextureFilter;
using Engine::TextureWrap;

constexpr auto Background = RenderTexture::Creation::InBackground;

// Every ask goes through here with the same creation mode, so a test varies just the size, filter,
// wrap or name.
std::shared_ptr<RenderTexture> Temporary(int side, TextureFilter filter = TextureFilter::Point,
                                         TextureWrap wrap = TextureWrap::Clamp, const char* name = "temporary") {
    return RenderTexture::GetTemporary(side, side, name, filter, wrap, Background);
}

TEST(RenderTexturePool, AGivenBackTextureServesTheNextAskOfTheSameKindOnly) {
    struct Case {
        const char* what;
        int side;
        TextureFilter filter;
        TextureWrap wrap;
        bool taken;
    };
    const Case cases[] = {
        {"the same kind", 8, TextureFilter::Point, TextureWrap::Clamp, true},
        {"another size", 16, TextureFilter::Point, TextureWrap::Clamp, false},
        {"another filter", 8, TextureFilter::Bilinear, TextureWrap::Clamp, false},
        {"another wrap", 8, TextureFilter::Point, TextureWrap::Repeat, false},
    };
    for (const Case& c : cases) {
        // A fresh loop for each case starts with an empty pool, so a texture left over from a
        // refused match can't serve the next case.
        TestSupport::SteppedLoop frames;
        std::shared_ptr<RenderTexture> first = Temporary(8);
        // A raw pointer is enough to compare identity later. A second shared_ptr would count as
        // another holder, and the pool would not keep the texture.
        RenderTexture* const given = first.get();
        RenderTexture::ReleaseTemporary(std::move(first));
        const std::shared_ptr<RenderTexture> next = Temporary(c.side, c.filter, c.wrap, "next");
        EXPECT_EQ(next.get() == given, c.taken) << c.what;
        if (c.taken) {
            // The texture was made as "temporary", so this shows that a reused one takes the name
            // of its new ask.
            EXPECT_EQ(next->Name(), "next") << c.what;
        }
    }
}

TEST(RenderTexturePool, ATextureNobodyTakesGoesAtTheEndOfTheNextFrame) {
    TestSupport::SteppedLoop frames;
    Engine::RenderTexturePool& pool = frames.loop.Render().TexturePool();
    RenderTexture::ReleaseTemporary(Temporary(8));
    EXPECT_EQ(pool.KeptCount(), 1u);
    frames.Step();
    EXPECT_EQ(pool.KeptCount(), 1u) << "kept through the frame it was given back in";
    // The count runs 1 after the release, 1 after the first step and 0 after this one.
    frames.Step();
    EXPECT_EQ(pool.KeptCount(), 0u);
    EXPECT_NE(Temporary(8), nullptr);
}

TEST(RenderTexturePool, ATextureSomeoneElseHoldsIsNotKept) {
    TestSupport::SteppedLoop frames;
    std::shared_ptr<RenderTexture> shared = Temporary(8);
    // This second owner is still alive at the release, which is what stops the pool from keeping
    // the texture.
    const std::shared_ptr<RenderTexture> stillHeld = shared;
    RenderTexture::ReleaseTemporary(std::move(shared));
    EXPECT_EQ(frames.loop.Render().TexturePool().KeptCount(), 0u);
    // As stillHeld keeps the old texture alive, a new one can't land on its address, so differing
    // pointers do mean another texture.
    EXPECT_NE(Temporary(8), stillHeld);
}

}  // namespace
