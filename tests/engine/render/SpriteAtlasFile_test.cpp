/*
 * Checks that a sprite atlas described in JSON loads into named sprites, both directly and through
 * a prefetch that decodes its pages on the loop's texture decoder. The built UI atlas serves as
 * the good input, and small files written to a temporary directory as the broken ones. The direct
 * load is also the yardstick for the prefetched one: sprite count, rectangle and a pixel must
 * agree. Refusals are judged by a false result together with the logged reason.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/records/Record.h"
#include "engine/render/AtlasDescription.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlasFile.h"
#include "engine/render/Texture2D.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

using namespace Engine;

TEST(SpriteAtlasFile, TheBuiltUiAtlasLoadsAsNamedSpritesWithTheirBorders) {
    TestSupport::SteppedLoop frames;  // the null device
    auto atlas = LoadSpriteAtlasFile(TINTORA_BUILD_ASSETS_DIR "/UI/UiAtlas.json", "UiAtlas");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Name(), "UiAtlas");

    auto panel = atlas->GetSprite("panel_rounded");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Border(), (Vector4{48, 48, 48, 48}));  // 24 px at 1x, built at 2x

    auto coin = atlas->GetSprite("coin");
    ASSERT_TRUE(coin);
    const Rect rect = coin->TextureRect();
    // The rectangle is in pixels of the whole page, so its origin is added: x 100 with width 40
    // samples column 120.
    const Color centre = coin->GetTexture()->GetPixel(static_cast<int>(rect.x + rect.width / 2),
                                                       static_cast<int>(rect.y + rect.height / 2));
    EXPECT_GT(centre.a, 0.9f);  // the coin is drawn in colour, opaque in its middle
    EXPECT_FALSE(atlas->GetSprite("no_such_sprite"));
}

TEST(SpriteAtlasFile, BrokenDescriptionsAreRefusedWithTheReason) {
    struct Case {
        const char* description;
        const char* logPart;
    };
    const Case cases[] = {
        {"{not json", "Record: can't parse"},
        {R"({"version": 7})", "unknown version 7"},
        {R"({"version": 1, "pages": [{"file": "../outside.png"}]})", "is not a plain file name"},
        {R"({"version": 1, "pages": [{"file": "missing.png"}]})", "missing.png"},
    };
    for (const Case& c : cases) {
        // The directory holds nothing but atlas.json, so missing.png really is absent and the last
        // case fails on its page, not on its description.
        TestSupport::TempDir dir;
        ASSERT_TRUE(Files::WriteTextAtomic(dir / "atlas.json", c.description).ok);
        LogCapture log;
        EXPECT_FALSE(LoadSpriteAtlasFile(dir / "atlas.json", "A")) << c.description;
        EXPECT_TRUE(log.ContainsSubstring(c.logPart)) << c.description;
        EXPECT_TRUE(log.ContainsSubstring("SpriteAtlasFile: can't load ")) << c.description;
    }
}

TEST(SpriteAtlasFile, APrefetchedAtlasIsDecodedOnTheDecoderAndTakenWithoutAFrame) {
    TestSupport::SteppedLoop frames;
    PrefetchedSpriteAtlasFile prefetched(frames.loop, TINTORA_BUILD_ASSETS_DIR "/UI/UiAtlas.json", "UiAtlas");
    auto atlas = prefetched.Take();  // no frame has run: Take waits for the page
    ASSERT_TRUE(atlas);
    // The description is read separately to learn the page count, so the expected number of
    // decodes follows the built atlas: two pages would mean two decodes.
    const auto text = Files::ReadText(TINTORA_BUILD_ASSETS_DIR "/UI/UiAtlas.json");
    ASSERT_TRUE(text.ok);
    AtlasDescription description;
    ASSERT_TRUE(Records::OverlayFromText(description, text.value).ok);
    // One decode a page.
    EXPECT_EQ(frames.loop.TextureDecoding().DecodedCount(), static_cast<int64_t>(description.pages.size()));

    // This comes after the decode count is checked, so that count covers the prefetch alone.
    const auto loaded = LoadSpriteAtlasFile(TINTORA_BUILD_ASSETS_DIR "/UI/UiAtlas.json", "UiAtlas");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(atlas->Name(), "UiAtlas");
    EXPECT_EQ(atlas->SpriteCount(), loaded->SpriteCount());
    auto coin = atlas->GetSprite("coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->TextureRect(), loaded->GetSprite("coin")->TextureRect());
    const Rect rect = coin->TextureRect();
    const int x = static_cast<int>(rect.x + rect.width / 2), y = static_cast<int>(rect.y + rect.height / 2);
    // The prefetched page is only drawn (no reads; on the null device its pixels stay as decoded).
    EXPECT_FALSE(coin->GetTexture()->IsReadable());
    // The two sides read differently: the unreadable texture through its stored bytes, converted
    // to Color, and the readable one through GetPixel.
    EXPECT_EQ(Color::FromColor32(coin->GetTexture()->Pixels().GetPixel32(x, y)),
              loaded->GetSprite("coin")->GetTexture()->GetPixel(x, y));

    // Taken again, the file is loaded again.
    auto again = prefetched.Take();
    ASSERT_TRUE(again);
    // The first atlas is still held here, so a different pointer proves a second texture was made.
    EXPECT_NE(again->GetSprite("coin")->GetTexture(), coin->GetTexture());
}

TEST(SpriteAtlasFile, APrefetchedBrokenAtlasIsRefusedOnce) {
    TestSupport::SteppedLoop frames;
    TestSupport::TempDir dir;
    // The description itself is valid, so the refusal can come just from the page's bytes.
    ASSERT_TRUE(Files::WriteTextAtomic(dir / "atlas.json", R"({"version": 1, "pages": [{"file": "page.png"}]})").ok);
    ASSERT_TRUE(Files::WriteTextAtomic(dir / "page.png", "not a picture").ok);
    LogCapture log;
    PrefetchedSpriteAtlasFile prefetched(frames.loop, dir / "atlas.json", "A");
    EXPECT_FALSE(prefetched.Take());
    const auto messages = log.Messages();
    // Counting the messages catches a failure reported twice, which a substring check would let
    // through.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.find("SpriteAtlasFile: can't load ") != std::string::npos; }),
              1);
    EXPECT_TRUE(log.ContainsSubstring("page page.png is not a PNG image"));
}
