// Pixels drawn by the GL device on the SDL offscreen driver.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/Log.h"
#include "engine/gl/GlRenderDevice.h"
#include "engine/image/ImageCodecs.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshots.h"
#include "engine/render/Shader.h"
#include "support/TestPaths.h"

namespace RenderTests {
namespace {

using Engine::Color32;
using Engine::Image;
using Engine::RectInt;

// Every pixel inside `inside` has one colour and every other pixel another.
void ExpectRegion(const Image& image, RectInt inside, Color32 insideColor, Color32 outsideColor) {
    // An empty image would run no loop and pass with nothing wrong. ASSERT returns from this
    // helper only; the calling test goes on.
    ASSERT_FALSE(image.IsEmpty());
    int wrong = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // The right and top edges are exclusive, so neighbouring rectangles don't overlap, and
            // a rectangle of size zero has no inside: then the whole image must have the outside
            // colour.
            const bool in = x >= inside.x && x < inside.XMax() && y >= inside.y && y < inside.YMax();
            const Color32 expected = in ? insideColor : outsideColor;
            // The count goes up on each wrong pixel, because && reaches wrong++ whenever the
            // colours differ, but details are printed for the first three only. A wholly wrong 64
            // x 64 screen would otherwise print 4096 failures.
            if (image.GetPixel32(x, y) != expected && wrong++ < 3) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << int(image.GetPixel32(x, y).r) << ","
                              << int(image.GetPixel32(x, y).g) << "," << int(image.GetPixel32(x, y).b) << ","
                              << int(image.GetPixel32(x, y).a);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(GlRenderTest, ARedQuadCoversItsPixelsAndNothingElse) {
    MakeCamera();
    MakeSprite(Red, 16, {8, 4, 0});
    // Rows count from the bottom, so the rectangle's lower left corner is 40 - 8 = 32 across and
    // 36 - 8 = 28 up.
    frames.Step();
    // Centred on (32 + 8, 32 + 4), 16 pixels square.
    ExpectRegion(Engine::CaptureScreenImage().ConvertedTo(Engine::PixelFormat::RGBA32), {32, 28, 16, 16}, Red, Blue);
}

TEST_F(GlRenderTest, ApplySendsChangedPixelsAndCanDropTheCpuCopy) {
    MakeCamera();
    // A side of 64 covers the whole screen, so the pixel read at (5, 5) always belongs to the
    // sprite.
    auto& sprite = MakeSprite(Red, 64, {0, 0, 0});
    frames.Step();
    auto texture = sprite.GetSprite()->GetTexture();
    // MakeSprite builds its texture 4 x 4, hence 16 colours whatever the sprite's side.
    texture->SetPixels32(std::vector<Color32>(16, Green));
    frames.Step();
    EXPECT_EQ(Engine::CaptureScreenImage().GetPixel32(5, 5), Red) << "SetPixels alone changes only the CPU copy";

    // The second argument gives up the CPU copy once the pixels are on the device, so the sprite
    // goes on drawing while Pixels() becomes empty.
    texture->Apply(true, true);
    frames.Step();
    EXPECT_EQ(Engine::CaptureScreenImage().GetPixel32(5, 5), Green);
    EXPECT_FALSE(texture->IsReadable());
    EXPECT_TRUE(texture->Pixels().IsEmpty());
}

TEST_F(GlRenderTest, ARenderTextureStartsTransparentBlackEvenWhereAnotherWasDrawn) {
    auto first = std::make_shared<Engine::RenderTexture>(8, 8, "first");
    Engine::Graphics::Blit(*SolidTexture(Red, 2, 2), first);
    // The rectangle is the whole target, so no pixel lies outside it and the second colour is not
    // used.
    ExpectRegion(ReadTarget(first), {0, 0, 8, 8}, Red, Red);
    // Lets go of the first target before the second of the same size is made, so that the driver
    // may hand out the same memory again. A target that was not cleared could then show the old
    // red.
    first.reset();

    auto second = std::make_shared<Engine::RenderTexture>(8, 8, "second");
    ExpectRegion(ReadTarget(second), {0, 0, 8, 8}, Transparent, Transparent);
}

TEST_F(GlRenderTest, ReadPixelsKeepsRowZeroAtTheBottomAndPlacesTheRectangle) {
    // 3 x 2, every pixel different: row 0 (bottom) red-ish, row 1 blue-ish.
    auto source = std::make_shared<Engine::Texture2D>(3, 2);
    // Point sampling takes one texel for each pixel. Linear filtering could mix neighbours and
    // blur the exact colours compared below.
    source->SetFilter(Engine::TextureFilter::Point);
    std::vector<Color32> pattern;
    for (int y = 0; y < 2; ++y) {
        // Column x gives red 10, 90 or 170 and row y gives green 20 or 220, so a swapped, shifted
        // or flipped pixel can't match by chance.
        for (int x = 0; x < 3; ++x) pattern.push_back({uint8_t(80 * x + 10), uint8_t(200 * y + 20), uint8_t(30), 255});
    }
    source->SetPixels32(pattern);
    source->Apply();
    auto target = std::make_shared<Engine::RenderTexture>(3, 2, "pattern", Engine::TextureFilter::Point);
    Engine::Graphics::Blit(*source, target);
    // The ReadPixels calls below name no target and read the active one, so they depend on this.
    ASSERT_EQ(Engine::RenderTexture::Active(), target.get()) << "Blit leaves its destination active";

    Engine::Texture2D into(5, 4, Engine::PixelFormat::RGB24);
    // Takes the whole 3 x 2 target and puts its lower left pixel at (2, 1), so columns 2 to 4 and
    // rows 1 and 2 are written.
    ASSERT_TRUE(into.ReadPixels({0, 0, 3, 2}, 2, 1));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Color32 expected = pattern[static_cast<size_t>(y * 3 + x)];
            EXPECT_EQ(into.GetPixel(2 + x, 1 + y).ToColor32(), expected) << x << "," << y;
        }
    }
    // One pixel left of the written rectangle and one above it. A new three-byte texture starts
    // black, and its missing alpha reads as 255.
    EXPECT_EQ(into.GetPixel(1, 1).ToColor32(), OpaqueBlack) << "outside the rectangle nothing changes";
    EXPECT_EQ(into.GetPixel(2, 3).ToColor32(), OpaqueBlack);

    // Only the top-right pixel, into the corner; then a rectangle reaching past the target.
    ASSERT_TRUE(into.ReadPixels({2, 1, 1, 1}, 0, 0));
    // The source pixel (2, 1) is at index 1 * 3 + 2 = 5.
    EXPECT_EQ(into.GetPixel(0, 0).ToColor32(), pattern[5]);
    Engine::LogCapture log;
    // From (1, 1) the 3 x 2 target has just two columns and one row left, so two pixels arrive,
    // indices 4 and 5, in the top row of the texture. The read still returns true: clipping is
    // logged and is not a failure.
    ASSERT_TRUE(into.ReadPixels({1, 1, 4, 4}, 0, 3));
    EXPECT_TRUE(log.ContainsSubstring("reaches outside the 3 x 2 target")) << "clipping is reported";
    EXPECT_EQ(into.GetPixel(0, 3).ToColor32(), pattern[4]);
    EXPECT_EQ(into.GetPixel(1, 3).ToColor32(), pattern[5]);
}

// A rectangle of a texture drawn over a rectangle of another: each texel lands on its texel,
// nothing outside the destination rectangle changes, and a copy back puts it where it was.
TEST_F(GlRenderTest, BlitRectCopiesOneRectangleOntoAnotherTexelForTexel) {
    constexpr int Side = 6;
    auto source = std::make_shared<Engine::Texture2D>(Side, Side);
    source->SetFilter(Engine::TextureFilter::Point);
    std::vector<Color32> pattern;
    for (int y = 0; y < Side; ++y) {
        // Red tells the column and green the row, in steps of 40 up to 205, which still fits in a
        // byte.
        for (int x = 0; x < Side; ++x) pattern.push_back({uint8_t(40 * x + 5), uint8_t(40 * y + 5), uint8_t(99), 255});
    }
    source->SetPixels32(pattern);
    source->Apply();
    auto tile = std::make_shared<Engine::RenderTexture>(4, 4, "tile", Engine::TextureFilter::Point);
    // The blue ground shows any write outside the destination rectangle, which covers 3 x 2 of the
    // 4 x 4 tile.
    Engine::Graphics::Blit(*SolidTexture(Blue, 1, 1), tile);
    Engine::Material copy(Engine::Shader::Find("Shaders/BlitCopy"), "copy");
    // Opaque replaces what is there; a blending mode could mix the source with the ground.
    copy.SetBlend(Engine::BlendMode::Opaque);
    Engine::Graphics::BlitRect(*source, {3, 1, 3, 2}, tile, {0, 0, 3, 2}, copy);
    const Image onTile = ReadTarget(tile);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool in = x < 3 && y < 2;
            // Tile pixel (x, y) comes from source (3 + x, 1 + y): the tile's (0, 0) is index 1 * 6
            // + 3 = 9.
            const Color32 expected = in ? pattern[static_cast<size_t>((1 + y) * Side + 3 + x)] : Blue;
            EXPECT_EQ(onTile.GetPixel32(x, y), expected) << x << "," << y;
        }
    }

    auto back = std::make_shared<Engine::RenderTexture>(Side, Side, "back", Engine::TextureFilter::Point);
    Engine::Graphics::Blit(*SolidTexture(Red, 1, 1), back);
    // Now the source is itself a render texture. If drawing to one and sampling from one disagreed
    // about which row is the bottom, the rectangle would come back flipped or from the wrong rows.
    Engine::Graphics::BlitRect(*tile, {0, 0, 3, 2}, back, {3, 1, 3, 2}, copy);
    const Image copiedBack = ReadTarget(back);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // Copied back to where it came from, so each pixel inside has the same index as in the
            // pattern.
            const bool in = x >= 3 && y >= 1 && y < 3;
            EXPECT_EQ(copiedBack.GetPixel32(x, y), in ? pattern[static_cast<size_t>(y * Side + x)] : Red) << x << "," << y;
        }
    }
}

// A read into three-byte pixels goes through a scratch of bounded size, band by band: a large one
// comes out whole, each row in its place.
TEST_F(GlRenderTest, ALargeReadIntoThreeBytePixelsComesOutWholeRowByRow) {
    constexpr int Width = 256, Height = 700;
    auto source = std::make_shared<Engine::Texture2D>(Width, Height, Engine::PixelFormat::RGBA32);
    source->SetFilter(Engine::TextureFilter::Point);
    std::vector<Color32> rows;
    for (int y = 0; y < Height; ++y) {
        // A byte can't hold rows up to 699, so the row is split into remainder and quotient by
        // 251: row 699 is 197 and 2. A band put in the wrong place therefore shows, even one
        // shifted by 256 rows.
        for (int x = 0; x < Width; ++x) rows.push_back({uint8_t(y % 251), uint8_t(y / 251), uint8_t(x), 255});
    }
    source->SetPixels32(rows);
    source->Apply();
    auto target = std::make_shared<Engine::RenderTexture>(Width, Height, "rows", Engine::TextureFilter::Point);
    Engine::Graphics::Blit(*source, target);
    // One row more below and one above the rectangle, to catch a band that is written too low or
    // too high.
    Engine::Texture2D into(Width, Height + 2, Engine::PixelFormat::RGB24);
    ASSERT_TRUE(into.ReadPixels({0, 0, Width, Height}, 0, 1));
    int wrong = 0;
    for (int y = 0; y < Height; ++y) {
        // Looks at each row but just every 37th column, seven pixels a row. Mismatches are counted
        // and checked once, so a failure doesn't print thousands of lines.
        for (int x = 0; x < Width; x += 37) wrong += into.Pixels().GetPixel32(x, y + 1) == rows[size_t(y) * Width + x] ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(into.GetPixel(0, 0).ToColor32(), OpaqueBlack) << "nothing below the rectangle";
    EXPECT_EQ(into.GetPixel(0, Height + 1).ToColor32(), OpaqueBlack) << "nothing above it";
}

// A CPU copy kept as runs takes read-backs (band by band, of whole rows or of parts of them,
// reaching outside it or not) as the pixels take them, and reads, encodes and uploads as they do;
// KeepRuns swaps the pixels for runs of the same size only.
TEST_F(GlRenderTest, ACpuCopyKeptAsRunsTakesReadBacksAndUploadsAsPixelsDo) {
    constexpr int Width = 2048, Height = 400;  // more rows than two bands of a read-back
    auto source = std::make_shared<Engine::Texture2D>(Width, Height, Engine::PixelFormat::RGBA32);
    source->SetFilter(Engine::TextureFilter::Point);
    std::vector<Color32> blocks;
    for (int y = 0; y < Height; ++y) {
        // Red changes every 10 columns, green every 7 rows and blue at each pixel, so neighbours
        // in a row differ. Red wraps in its byte: at x 130 it is 13 * 20 = 260, stored as 4.
        for (int x = 0; x < Width; ++x) blocks.push_back({uint8_t(x / 10 * 20), uint8_t(y / 7 * 9), uint8_t(x % 3), 255});
    }
    source->SetPixels32(blocks);
    source->Apply();
    auto target = std::make_shared<Engine::RenderTexture>(Width, Height, "blocks", Engine::TextureFilter::Point);
    Engine::Graphics::Blit(*source, target);

    // Two textures of the same size and format, one holding pixels and one holding runs. The pixel
    // one serves as the reference for the other.
    Engine::Texture2D pixels(Width, Height + 2, Engine::PixelFormat::RGB24);
    Engine::Texture2D runs(Engine::RunImage(Width, Height + 2, Engine::PixelFormat::RGB24), "runs");
    // Both go through the same reads in the same order. Later reads write over earlier ones, so
    // the comparison after the loop also covers replacing part of what the runs already hold.
    for (Engine::Texture2D* into : {&pixels, &runs}) {
        ASSERT_TRUE(into->ReadPixels({0, 0, Width, Height}, 0, 1));
        ASSERT_TRUE(into->ReadPixels({10, 20, 30, 100}, 50, 40)) << "a part, elsewhere";
        Engine::LogCapture outside;
        // Starting 25 columns from the right edge and 12 rows from the top, only 25 x 12 of the 60
        // x 40 pixels fit.
        ASSERT_TRUE(into->ReadPixels({300, 30, 60, 40}, Width - 25, Height - 10)) << "the overlap only";
        // A negative destination cuts off the first 15 columns and 10 rows, so 25 x 20 pixels
        // starting at source (215, 110) land at (0, 0).
        ASSERT_TRUE(into->ReadPixels({200, 100, 40, 30}, -15, -10)) << "the overlap only";
        EXPECT_TRUE(outside.ContainsSubstring("reaches outside")) << ::testing::PrintToString(outside.Messages());
    }
    EXPECT_TRUE(runs.IsReadable());
    // The copy is still readable although Pixels() is empty: it is in Runs(), and code that needs
    // the pixels themselves has to convert it.
    EXPECT_TRUE(runs.Pixels().IsEmpty());
    EXPECT_EQ(runs.Runs().ToImage(), pixels.Pixels());
    // This pixel lies in the part that was moved, and came from source (15, 40).
    EXPECT_EQ(runs.GetPixel(55, 60), pixels.GetPixel(55, 60));
    EXPECT_EQ(runs.EncodeToPNG(), pixels.EncodeToPNG());

    runs.SetFilter(Engine::TextureFilter::Point);
    auto shown = std::make_shared<Engine::RenderTexture>(Width, Height + 2, "shown", Engine::TextureFilter::Point);
    Engine::Graphics::Blit(runs, shown);
    // The target has an alpha channel and the reference has none, so the read is converted before
    // the two are compared.
    EXPECT_EQ(ReadTarget(shown).ConvertedTo(Engine::PixelFormat::RGB24), pixels.Pixels()) << "uploaded from its runs";

    Engine::LogCapture log;
    EXPECT_FALSE(pixels.KeepRuns(Engine::RunImage(3, 3, Engine::PixelFormat::RGB24)));
    EXPECT_TRUE(log.ContainsSubstring("can't be the CPU copy of"));
    // Copied first, because KeepRuns empties the pixels it replaces and the comparison needs them
    // afterwards.
    const Image kept = pixels.Pixels();
    ASSERT_TRUE(pixels.KeepRuns(Engine::RunImage::FromImage(kept)));
    EXPECT_TRUE(pixels.Pixels().IsEmpty());
    EXPECT_EQ(pixels.Runs().ToImage(), kept);
}

TEST_F(GlRenderTest, BlitCopiesAndBlitWithAMaterialDrawsOnlyInsideTheScissor) {
    auto target = std::make_shared<Engine::RenderTexture>(8, 8, "blit");
    // The 4 x 4 source is stretched over all 8 x 8 pixels. It has one colour, so filtering can't
    // change the result.
    Engine::Graphics::Blit(*SolidTexture(Green, 4, 4), target);
    ExpectRegion(ReadTarget(target), {0, 0, 8, 8}, Green, Green);

    Engine::Material solid(Engine::Shader::Find("Shaders/SolidColor"));
    solid.SetColor("_Color", Engine::Color::Red());
    // The material paints its own colour and ignores the blue source. The scissor covers columns 2
    // to 5 and rows 3 and 4; outside it the green from the first Blit has to stay.
    Engine::Graphics::Blit(*SolidTexture(Blue, 1, 1), target, solid, 0, RectInt{2, 3, 4, 2});
    ExpectRegion(ReadTarget(target), {2, 3, 4, 2}, Red, Green);

    // Tinted copy with the unlit shader: the source through the material's colour.
    Engine::Material unlit(Engine::Shader::Find("Shaders/Unlit"));
    unlit.SetColor("_Color", Engine::Color(1, 0, 0, 1));
    unlit.SetBlend(Engine::BlendMode::Opaque);
    // The source is multiplied by the colour: yellow (1, 1, 0) times red (1, 0, 0) leaves red.
    Engine::Graphics::Blit(*SolidTexture({255, 255, 0, 255}, 1, 1), target, unlit);
    ExpectRegion(ReadTarget(target), {0, 0, 8, 8}, Red, Red);
}

TEST_F(GlRenderTest, AShaderThatDoesNotCompileIsLoggedByNameAndDrawsMagenta) {
    Engine::LogCapture log;
    // The vertex stage is valid, so the one error expected can come from the fragment stage alone.
    const std::string vertex = "#version 300 es\nin vec3 a_Position;\nvoid main() { gl_Position = vec4(a_Position, 1.0); }\n";
    auto broken = Engine::Shader::FromSource("Broken", vertex, "#version 300 es\nvoid main() { nonsense; }\n");
    EXPECT_TRUE(log.ContainsSubstring("Shader: can't compile 'Broken' (fragment): ")) << ::testing::PrintToString(log.Messages());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    // FromSource returns an object even when compiling fails, so a broken shader can be asked
    // about and put in a material without a null check here.
    EXPECT_FALSE(broken->IsSupportedOn(render().Device()));

    auto target = std::make_shared<Engine::RenderTexture>(4, 4, "error");
    Engine::Material material(broken);
    material.SetBlend(Engine::BlendMode::Opaque);
    Engine::Graphics::Blit(*SolidTexture(Green, 1, 1), target, material);
    // The magenta comes from the fallback that stands in for a shader the device can't use; the
    // green source must not show through.
    ExpectRegion(ReadTarget(target), {0, 0, 4, 4}, {255, 0, 255, 255}, {255, 0, 255, 255});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << "logged once, not at every draw";
}

TEST_F(GlRenderTest, ALinkErrorIsLoggedByName) {
    Engine::LogCapture log;
    // The fragment stage reads a varying the vertex stage never writes with that type.
    auto shader = Engine::Shader::FromSource(
        "Mismatch", "#version 300 es\nin vec3 a_Position;\nout vec2 v;\nvoid main() { v = vec2(0); gl_Position = vec4(a_Position, 1.0); }\n",
        "#version 300 es\nprecision highp float;\nin vec3 v;\nout vec4 c;\nvoid main() { c = vec4(v, 1.0); }\n");
    // Each stage compiles by itself, so the vec2 written and the vec3 read clash only when the two
    // are joined, and the message says link and not compile.
    EXPECT_TRUE(log.ContainsSubstring("Shader: can't link 'Mismatch': "));
    EXPECT_FALSE(shader->IsSupportedOn(render().Device()));
}

// One row of the sorting table: the sorting order and z of the three overlapping squares, and the
// colour that must be seen where they overlap. The camera looks along +z from -10, so a smaller z
// is nearer.
struct SortCase {
    const char* name;
    int redOrder, greenOrder, blueOrder;
    float redZ, greenZ, blueZ;
    Color32 expectedOnTop;
};

// Joins the GL fixture with a parameter, so each case gets its own window, loop and scene.
class SortingTest : public GlRenderTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortingTest, SortingOrderFirstThenFarthestZFirst) {
    const SortCase& c = GetParam();
    MakeCamera();
    MakeSprite(Red, 20, {0, 0, c.redZ}).SetSortingOrder(c.redOrder);
    MakeSprite(Green, 20, {0, 0, c.greenZ}).SetSortingOrder(c.greenOrder);
    // Blue is a mesh with vertex colours.
    Engine::SceneObject& object = frames.Create("Mesh");
    object.GetTransform().position = {0, 0, c.blueZ};
    auto mesh = std::make_shared<Engine::Mesh>("quad");
    // A square of 20 units around the origin, as large as the two sprites, so all three cover the
    // screen's centre.
    mesh->SetVertices({{-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}});
    // One colour for each of the four vertices.
    mesh->SetColors(std::vector<Engine::Color>(4, Engine::Color::Blue()));
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    auto& meshRenderer = object.AddComponent<Engine::MeshRenderer>();
    meshRenderer.SetMesh(mesh);
    meshRenderer.SetSortingOrder(c.blueOrder);
    frames.Step();
    // Pixel (32, 32) is at the world origin, inside all three squares, so it shows whichever was
    // drawn last.
    EXPECT_EQ(Engine::CaptureScreenImage().ConvertedTo(Engine::PixelFormat::RGBA32).GetPixel32(32, 32),
              c.expectedOnTop);
}

// In OrderBeatsZ red is the farthest, at z 9, yet wins by its order of 1. In the tie all values
// are equal, so blue, made and enabled last, is drawn last. Each z stays above the camera's -10,
// which keeps the squares in front of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingTest,
    ::testing::Values(SortCase{"HighestOrderOnTop", 2, 1, 0, 0, 0, 0, Red},
                      SortCase{"OrderBeatsZ", 1, 0, 0, 9, -9, -9, Red},
                      SortCase{"SameOrderNearestOnTop", 0, 0, 0, 5, -3, 1, Green},
                      SortCase{"MeshNearest", 0, 0, 0, 5, 3, -1, Blue},
                      SortCase{"TieKeepsEnableOrder", 0, 0, 0, 0, 0, 0, Blue}),
    [](const auto& info) { return std::string(info.param.name); });

// Sprites that share their texture and material draw as one draw call, their vertices placed in
// the world on the CPU: the picture is the one their draws one by one make (here with a material
// each, which ends the batching), overlaps blended in the same order.
TEST_F(GlRenderTest, SpritesSharingTextureAndMaterialDrawAsOneWithTheSamePixels) {
    MakeCamera();
    // Four colours with point sampling: the texture coordinates show in the pixels.
    auto texture = std::make_shared<Engine::Texture2D>(2, 2, Engine::PixelFormat::RGBA32, false, "quarters");
    // The bottom row is red and green, the top row blue and white.
    texture->SetPixels32(std::vector<Color32>{Red, Green, Blue, {255, 255, 255, 255}});
    texture->SetFilter(Engine::TextureFilter::Point);
    texture->Apply();
    // Two texels at 0.1 texels per unit make the sprite 20 units wide, so each texel covers 10 x
    // 10 pixels.
    auto sprite = Engine::Sprite::FromTexture(texture, 2.0f / 20.0f);
    struct Placed {
        Engine::Vector3 position;
        float rotation;
        Engine::Vector3 scale;
        Engine::Color color;
    };
    // Turned, unevenly scaled, tinted and partly transparent sprites that overlap: a mistake in
    // placing a vertex, in a vertex colour or in the drawing order changes some pixel.
    const Placed placed[] = {
        {{-12, -8, 0}, 0, {1, 1, 1}, {1, 1, 1, 1}},
        {{-4, -4, 0}, 30, {1.5f, 0.75f, 1}, {1, 1, 1, 0.6f}},
        {{6, 2, 0}, -45, {0.8f, 1.2f, 1}, {1, 0.5f, 0.5f, 0.7f}},
        {{10, 12, 0}, 90, {1, 1, 1}, {0.3f, 1, 1, 0.5f}},
        {{-18, 16, 0}, 12, {2, 2, 1}, {1, 1, 1, 0.4f}},
    };
    std::vector<Engine::SpriteRenderer*> renderers;
    for (const Placed& p : placed) {
        Engine::SceneObject& object = frames.Create("Sprite");
        object.GetTransform().position = p.position;
        object.GetTransform().rotationZ = p.rotation;
        object.GetTransform().scale = p.scale;
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(sprite);
        renderer.SetColor(p.color);
        renderers.push_back(&renderer);
    }
    const Engine::GlRenderDevice& device = *window->Device();
    // The device's count runs on from frame to frame, so the draws of one frame are the difference
    // across a Step.
    auto drawAndCount = [&] {
        const uint64_t before = device.DrawCount();
        frames.Step();
        return device.DrawCount() - before;
    };
    EXPECT_EQ(drawAndCount(), 1u);
    const Image batched = Engine::CaptureScreenImage();

    for (Engine::SpriteRenderer* renderer : renderers) {
        // Each copy has the same settings as the default material but is a different object, and
        // that is enough to keep the sprites from sharing a draw.
        renderer->SetMaterial(std::make_shared<Engine::Material>(*render().DefaultSpriteMaterial()));
    }
    EXPECT_EQ(drawAndCount(), std::size(placed));
    const Image oneByOne = Engine::CaptureScreenImage();
    // The images must match exactly, with no tolerance, so placing vertices on the CPU has to
    // agree with the separate draws down to the edges.
    EXPECT_EQ(batched, oneByOne);
    // The first sprite's centre is at pixel (20, 24), so (15, 19) is the middle of its lower left
    // texel, which is red.
    EXPECT_EQ(batched.GetPixel32(32 - 12 - 5, 32 - 8 - 5), Red) << "the first sprite's bottom-left quarter";
}

TEST_F(GlRenderTest, ACameraWithATargetTextureDrawsThereAndCamerasGoInDepthOrder) {
    auto target = std::make_shared<Engine::RenderTexture>(16, 16, "camera target");
    Engine::Camera& offscreen = MakeCamera("Offscreen", Engine::Color::Green());
    offscreen.SetTargetTexture(target);
    // Made before "Early" so that the order of creation would give the opposite result: only the
    // depth can put it last.
    Engine::Camera& late = MakeCamera("Late", Engine::Color::Red());
    late.SetDepth(1);
    MakeCamera("Early", Engine::Color::Blue());
    frames.Step();
    // There are no sprites in the scene, so each camera leaves nothing but its background colour.
    ExpectRegion(ReadTarget(target), {0, 0, 16, 16}, Green, Green);
    // "Late" has the highest depth: its clear is the last on the screen.
    EXPECT_EQ(Engine::CaptureScreenImage().GetPixel32(3, 3), Red);
}

TEST_F(GlRenderTest, CaptureCameraReusesTheTextureItWasGiven) {
    Engine::Camera& camera = MakeCamera();
    // White leaves the tint unchanged when the two are multiplied, so the sprite shows exactly the
    // colour set on it.
    auto& sprite = MakeSprite({255, 255, 255, 255}, 64, {0, 0, 0});
    sprite.SetColor(Engine::Color::Red());
    // Starts with the wrong size and format, so the first capture has to remake it as 32 x 32 in
    // three bytes.
    Engine::Texture2D shot(1, 1, Engine::PixelFormat::RGBA32, false, "shot");
    ASSERT_TRUE(Engine::CaptureCamera(camera, 32, shot));
    EXPECT_EQ(shot.Width(), 32);
    EXPECT_EQ(shot.Format(), Engine::PixelFormat::RGB24);
    EXPECT_EQ(shot.GetPixel(16, 16).ToColor32(), Red);
    // Remembers the address of the pixels and the device texture. The second capture has the same
    // size, so it must write into both and not make new ones.
    const uint8_t* storage = shot.Pixels().Data();
    const Engine::DeviceTextureId deviceTexture = shot.CurrentDeviceTexture();
    // A zero id would mean there is no device texture, and comparing zero with zero at the end
    // would prove nothing.
    ASSERT_NE(deviceTexture, 0u);

    sprite.SetColor(Engine::Color::Green());
    ASSERT_TRUE(Engine::CaptureCamera(camera, 32, shot));
    EXPECT_EQ(shot.GetPixel(16, 16).ToColor32(), Green);
    EXPECT_EQ(shot.Pixels().Data(), storage);
    EXPECT_EQ(shot.CurrentDeviceTexture(), deviceTexture);
}

TEST_F(GlRenderTest, SaveScreenshotPngWritesTheFrame) {
    MakeCamera();
    MakeSprite(Red, 16, {0, 0, 0});
    frames.Step();
    TestSupport::TempDir folder;
    ASSERT_TRUE(Engine::SaveScreenshotPng(folder / "shot.png").ok);
    const Engine::ImageDecodeResult decoded = Engine::LoadImageFile(folder / "shot.png");
    ASSERT_TRUE(decoded.ok);
    // PNG loses nothing, so the decoded file must equal the screen, which has not been drawn again
    // since the file was saved.
    EXPECT_EQ(decoded.image, Engine::CaptureScreenImage());
    EXPECT_EQ(decoded.image.GetPixel32(32, 32), Red);
    // Row 0 is the bottom, so (0, 63) is the top left corner, where the blue background shows.
    EXPECT_EQ(decoded.image.GetPixel32(0, 63), Blue);
}

}  // namespace
}  // namespace RenderTests

namespace RenderTests {
namespace {

TEST_F(GlRenderTest, APerspectiveCameraDrawsFartherQuadsSmaller) {
    Engine::Camera& camera = MakeCamera();
    camera.SetOrthographic(false);
    // 90 degrees from 10 units away: 20 units fill the 64 pixels, so 5 units are 16 pixels.
    camera.SetFieldOfView(90);
    Engine::SpriteRenderer& sprite = MakeSprite(Red, 5, {0, 0, 0});
    frames.Step();
    // The 16 pixels are centred on 32, so they start at 32 - 8 = 24.
    ExpectRegion(Engine::CaptureScreenImage().ConvertedTo(Engine::PixelFormat::RGBA32), {24, 24, 16, 16}, Red, Blue);
    // Now 20 units away, where 40 units fill the 64 pixels: 5 units are 8 pixels, starting at 32 -
    // 4 = 28.
    sprite.GameObject().GetTransform().position = {0, 0, 10};
    frames.Step();
    ExpectRegion(Engine::CaptureScreenImage().ConvertedTo(Engine::PixelFormat::RGBA32), {28, 28, 8, 8}, Red, Blue);
    // Ten units behind the camera. The empty rectangle below says that no pixel may be red; a quad
    // whose negative w was not clipped could show up mirrored.
    sprite.GameObject().GetTransform().position = {0, 0, -20};
    frames.Step();
    ExpectRegion(Engine::CaptureScreenImage().ConvertedTo(Engine::PixelFormat::RGBA32), {0, 0, 0, 0}, Red, Blue);
}

}  // namespace
}  // namespace RenderTests
