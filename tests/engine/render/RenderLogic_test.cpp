// The render layer without a GPU: textures on the CPU, materials, cameras, raycasts, screen
// facts and the render pass on the null device.

#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Physics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshots.h"
#include "support/AllocationCounter.h"

namespace RenderTests {
namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Vector2;
using Engine::Vector3;

// Points go through float divisions by the screen size and aspect, so they are compared within a
// tolerance for each axis.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// ---- Textures on the null device ----

TEST_F(RenderTest, TexturesKeepTheirPixelsOnTheCpuWithoutAGpu) {
    // Without this check the test could pass by reading pixels back from a GPU, which is not what
    // it is about.
    ASSERT_FALSE(render().Device().HasGpu());
    Engine::Texture2D texture(2, 2, Engine::PixelFormat::RGBA32, false, "cpu");
    const std::vector<Color> colors{Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 1, 0)};
    ASSERT_TRUE(texture.SetPixels(colors));
    texture.Apply();
    EXPECT_EQ(texture.GetPixels(), colors) << "bottom row first, left to right";
    // Pixel (x, y) is at index y * width + x, so (0, 1) is 1 * 2 + 0 = 2.
    EXPECT_EQ(texture.GetPixel(0, 1), colors[2]);

    // Outside the texture: clamped to the edge, or repeated.
    EXPECT_EQ(texture.GetPixel(-3, 5), colors[2]);
    // Under the default clamp (-3, 5) became (0, 1), index 2. With Repeat the coordinates wrap
    // modulo 2, so (-1, 3) becomes (1, 1), index 3.
    texture.SetWrap(Engine::TextureWrap::Repeat);
    EXPECT_EQ(texture.GetPixel(-1, 3), colors[3]);

    Engine::LogCapture log;
    EXPECT_FALSE(texture.SetPixels(std::vector<Color>(3)));
    EXPECT_TRUE(log.Contains("Texture2D: SetPixels on 'cpu' needs 4 colours, got 3"));
    EXPECT_EQ(texture.GetPixels(), colors) << "a refused SetPixels changes nothing";

    // No longer readable: the pixels stay for a later device, but reads are refused.
    texture.Apply(false, true);
    EXPECT_FALSE(texture.IsReadable());
    // A readable 2 x 2 texture gives four colours, so an empty list can only be the refusal.
    EXPECT_TRUE(texture.GetPixels().empty());
    EXPECT_TRUE(log.Contains("Texture2D: GetPixels on 'cpu', which is not readable"));
}

TEST_F(RenderTest, TexturesEncodeAndLoadImagesAndRefuseBadOnes) {
    auto texture = SolidTexture(Red, 3, 2);
    // The six colours differ in alpha as well as in hue, so the round trip through PNG also shows
    // that the alpha channel survives.
    texture->SetPixels32(std::vector<Color32>{Red, Green, Blue, Blue, Green, Transparent});
    const std::vector<uint8_t> png = texture->EncodeToPNG();
    ASSERT_FALSE(png.empty());
    // JPEG is lossy and has no alpha, so its pixels are not compared, just that something was
    // encoded.
    EXPECT_FALSE(texture->EncodeToJPG(90).empty());

    // It starts with another size and format, to show that LoadImage takes both from the image and
    // not from the texture.
    Engine::Texture2D loaded(1, 1, Engine::PixelFormat::RGB24, false, "loaded");
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.Width(), 3);
    EXPECT_EQ(loaded.Format(), Engine::PixelFormat::RGBA32);
    EXPECT_EQ(loaded.GetPixels32(), texture->GetPixels32());

    Engine::LogCapture log;
    // Four bytes are too short for any image header. The load has to fail before it touches the
    // pixels, size or format already held.
    const std::vector<uint8_t> junk{1, 2, 3, 4};
    EXPECT_FALSE(loaded.LoadImage(junk));
    EXPECT_TRUE(log.ContainsSubstring("texture 'loaded'"));
    EXPECT_EQ(loaded.GetPixels32(), texture->GetPixels32()) << "a failed load keeps the texture";
}

TEST_F(RenderTest, BadSizesAreRefusedWithALog) {
    Engine::LogCapture log;
    Engine::Texture2D texture(0, 5, Engine::PixelFormat::RGBA32, false, "empty");
    // The constructor does not throw on a bad size: it logs the name and the size asked for and
    // leaves an object of width 0, so callers can ask the object afterwards.
    EXPECT_EQ(texture.Width(), 0);
    EXPECT_TRUE(log.ContainsSubstring("Texture2D: can't make 'empty' of 0 x 5"));
    Engine::RenderTexture target(-1, 4, "bad");
    EXPECT_FALSE(target.IsCreated());
    EXPECT_TRUE(log.ContainsSubstring("RenderTexture: can't make 'bad' of -1 x 4"));
}

// ---- Materials ----

TEST(MaterialTest, PropertiesReadBackAndATemplateCopyIsIndependent) {
    // This is a plain TEST with no loop or fixture, so properties have to be stored and read
    // without a render service.
    auto shader = Engine::Shader::FromSource("Test", "", "");
    Engine::Material original(shader, "Template");
    auto texture = std::make_shared<Engine::Texture2D>(1, 1);
    original.SetFloat("_Progress", 0.25f);
    original.SetInt("_Steps", 3);
    original.SetColor("_Color", Color(0.5f, 0.25f, 1, 1));
    original.SetVector("_Rect", {1, 2, 3, 4});
    original.SetTexture("_MainTex", texture);

    // The copy takes the shader, the name and the property values. Writing to it below must not
    // reach the original, while the shader and texture objects themselves are shared and not
    // duplicated.
    Engine::Material copy(original);
    copy.SetFloat("_Progress", 0.75f);
    // Setting a null texture keeps the property, and it stays of the texture kind: the last check
    // of this test reads '_MainTex' from this copy and is told that it is a texture.
    copy.SetTexture("_MainTex", nullptr);
    EXPECT_EQ(original.GetFloat("_Progress"), 0.25f);
    EXPECT_EQ(copy.GetFloat("_Progress"), 0.75f);
    EXPECT_EQ(original.GetTexture("_MainTex"), texture);
    EXPECT_EQ(copy.GetShader(), shader);
    EXPECT_EQ(copy.GetInt("_Steps"), 3);
    EXPECT_EQ(copy.GetFloat("_Steps"), 3.0f) << "ints read as floats";
    EXPECT_EQ(copy.GetColor("_Color"), Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(copy.GetVector("_Color"), Engine::Vector4(0.5f, 0.25f, 1, 1)) << "colours read as vectors";
    EXPECT_EQ(copy.GetVector("_Rect"), Engine::Vector4(1, 2, 3, 4));
    EXPECT_TRUE(copy.HasProperty("_Rect"));
    EXPECT_FALSE(copy.HasProperty("_Missing"));

    Engine::LogCapture log;
    // A missing property and one of the wrong kind both read as 0 with a log. The message says
    // 'Template' although the copy is asked, because the name was copied too.
    EXPECT_EQ(copy.GetFloat("_Missing"), 0.0f);
    EXPECT_TRUE(log.Contains("Material 'Template' has no property '_Missing'"));
    EXPECT_EQ(copy.GetFloat("_MainTex"), 0.0f);
    EXPECT_TRUE(log.Contains("Material 'Template': '_MainTex' is a texture, not a float"));
}

TEST_F(RenderTest, ShadersLoadFromTheAssetsFolderOnceAndAMissingOneIsLogged) {
    auto unlit = Engine::Shader::Find("Shaders/Unlit");
    // The fixture's SetUp has set the assets folder as the root for this path. The ASSERT stops
    // the test here, since the next line dereferences the pointer.
    ASSERT_TRUE(unlit);
    EXPECT_EQ(unlit->Name(), "Unlit");
    // Shared pointers compare by address, so this proves that the second Find returns the same
    // object and not an equal one.
    EXPECT_EQ(Engine::Shader::Find("Shaders/Unlit"), unlit);
    Engine::LogCapture log;
    EXPECT_EQ(Engine::Shader::Find("Shaders/Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Shader: can't find 'Shaders/Nowhere': Shaders/Nowhere.vert is not in the assets folder"));
}

// ---- Cameras ----

TEST_F(RenderTest, CameraPointsRoundTripBetweenWorldAndScreen) {
    Engine::Camera& camera = MakeCamera();
    camera.GameObject().GetTransform().position = {3, -2, -10};
    // Replaces the pixel-sized view of MakeCamera: with half height 5 and aspect 0.5625 the half
    // width is 2.8125.
    camera.SetOrthographicSize(5);
    const float aspect = 1080.0f / 1920.0f;
    EXPECT_FLOAT_EQ(camera.Aspect(), aspect);
    ExpectNear(camera.ScreenToWorldPoint({540, 960, 10}), {3, -2, 0});
    // Screen z is the distance ahead of the camera plane at z -10, so 0 stays at -10 here, and 4
    // in the next check gives -6.
    ExpectNear(camera.ScreenToWorldPoint({0, 0, 0}), {3 - 5 * aspect, -7, -10});
    ExpectNear(camera.ScreenToWorldPoint({1080, 1920, 4}), {3 + 5 * aspect, 3, -6});
    // The last point is far off the screen and level with the camera. An orthographic view divides
    // by no depth, so it still makes the round trip.
    for (const Vector3 world : {Vector3{0, 0, 0}, Vector3{4.5f, -6.25f, 2}, Vector3{-100, 50, -10}}) {
        ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world);
    }
    // A quarter of the way across is half of the half width to the left, and three quarters of the
    // way up is -2 + 2.5 = 0.5. Orthographic rays start on the camera plane at their own point and
    // run parallel.
    const Engine::Ray ray = camera.ScreenPointToRay({270, 1440, 0});
    ExpectNear(ray.origin, {3 - 2.5f * aspect, 0.5f, -10});
    ExpectNear(ray.direction, {0, 0, 1});

    // A set aspect replaces the one from the screen: the half width becomes 5 * 2 = 10, so the
    // right edge is at 3 + 10 = 13.
    camera.SetAspect(2);
    ExpectNear(camera.ScreenToWorldPoint({1080, 960, 0}), {13, -2, -10});
    // Under a moved parent the camera follows its world position.
    Engine::SceneObject& rig = frames.Create("Rig");
    rig.GetTransform().position = {1, 1, 0};
    // SetParent keeps the local position, so the camera moves with the rig to (3, -2, -10) + (1,
    // 1, 0) = (4, -1, -10).
    camera.GameObject().SetParent(&rig);
    ExpectNear(camera.ScreenToWorldPoint({540, 960, 0}), {4, -1, -10});
}

TEST_F(RenderTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
    Engine::Camera& untagged = MakeCamera("Untagged");
    // MakeCamera tags each camera as the main one, so the tag has to be replaced for this one,
    // made first, to be passed over.
    untagged.GameObject().SetTag("Untagged");
    Engine::Camera& first = MakeCamera("First");
    Engine::Camera& second = MakeCamera("Second");
    EXPECT_EQ(Engine::Camera::Main(), &first);
    // Main has to look again after a change: a camera disabled after it was found gives way to the
    // next one.
    first.SetEnabled(false);
    EXPECT_EQ(Engine::Camera::Main(), &second);
}

// ---- Raycasts ----

TEST_F(RenderTest, RaysHitQuadsWithTheirTextureCoordinates) {
    Engine::Camera& camera = MakeCamera();
    // World rectangle x 0..4, y 0..2: a unit quad scaled by (4, 2) around (2, 1).
    auto& picture = MakeSprite(Red, 1, {2, 1, 0}, "Picture");
    picture.GameObject().GetTransform().scale = {4, 2, 1};
    // The collider is one unit square by default and takes the object's scale, so it covers the
    // same 4 x 2 rectangle as the sprite.
    auto& collider = picture.GameObject().AddComponent<Engine::QuadCollider>();

    struct Case {
        Vector2 world;
        Vector2 uv;
    };
    // The corners count as hits, so the edges belong to the quad. Texture coordinates are
    // fractions of its size from the bottom left: (1, 1.5) gives 1 / 4 and 1.5 / 2, which is
    // (0.25, 0.75).
    for (const Case& c : {Case{{0, 0}, {0, 0}}, Case{{4, 0}, {1, 0}}, Case{{0, 2}, {0, 1}}, Case{{4, 2}, {1, 1}},
                          Case{{2, 1}, {0.5f, 0.5f}}, Case{{1, 1.5f}, {0.25f, 0.75f}}}) {
        const Vector3 screen = camera.WorldToScreenPoint({c.world.x, c.world.y, 0});
        Engine::RaycastHit hit;
        ASSERT_TRUE(Engine::Physics::Raycast(camera.ScreenPointToRay(screen), hit)) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-4f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-4f);
        EXPECT_EQ(hit.object.Get(), &picture.GameObject());
        EXPECT_EQ(hit.collider.Get(), &collider);
        EXPECT_EQ(hit.renderer.Get(), &picture);
        // No material was set on the sprite, so the hit reports the default one it is drawn with.
        EXPECT_EQ(hit.material, render().DefaultSpriteMaterial());
        EXPECT_NEAR(hit.distance, 10, 1e-4f);
    }
    Engine::RaycastHit miss;
    EXPECT_FALSE(Engine::Physics::Raycast({{4.1f, 1, -10}, {0, 0, 1}}, miss));
    EXPECT_FALSE(Engine::Physics::Raycast({{2, 1, -10}, {0, 0, 1}}, miss, 9.0f)) << "beyond the distance";
    // The last argument is a mask with one bit for each layer. Bit 3 alone leaves out the layer
    // the picture is on.
    EXPECT_FALSE(Engine::Physics::Raycast({{2, 1, -10}, {0, 0, 1}}, miss, Engine::Physics::Infinity, 1 << 3));
    collider.SetEnabled(false);
    EXPECT_FALSE(Engine::Physics::Raycast({{2, 1, -10}, {0, 0, 1}}, miss));
}

TEST_F(RenderTest, ARayHitsTheNearestQuad) {
    // The far quad is made first, so a raycast that returned the first hit found would fail. The
    // distances are 15 and 11.
    Engine::SceneObject& far = frames.Create("Far");
    far.GetTransform().position = {0, 0, 5};
    far.AddComponent<Engine::QuadCollider>();
    Engine::SceneObject& near = frames.Create("Near");
    near.GetTransform().position = {0, 0, 1};
    // The centre moves the quad to x -0.25 to 0.75, so the ray at x 0 crosses it a quarter of the
    // way along.
    near.AddComponent<Engine::QuadCollider>().SetCenter({0.25f, 0});
    Engine::RaycastHit hit;
    ASSERT_TRUE(Engine::Physics::Raycast({{0, 0, -10}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.object.Get(), &near);
    EXPECT_EQ(hit.renderer.Get(), nullptr);
    EXPECT_NEAR(hit.textureCoord.x, 0.25f, 1e-5f) << "the collider's centre moves the quad";
    ExpectNear(hit.point, {0, 0, 1});
}

// ---- The render pass on the null device ----

TEST_F(RenderTest, TheRenderPassDrawsEachEnabledRendererOnItsLayersPerCamera) {
    // The cast is unchecked and holds because the fixture's loop runs on the null device unless a
    // test replaces it.
    auto& device = static_cast<Engine::NullRenderDevice&>(render().Device());
    Engine::Camera& camera = MakeCamera();
    MakeSprite(Red, 4, {0, 0, 0});
    MakeSprite(Green, 4, {1, 0, 0}).SetEnabled(false);
    auto& hidden = MakeSprite(Blue, 4, {2, 0, 0});
    hidden.GameObject().SetLayer(5);
    frames.Step();
    // The draw count adds up over frames and is not reset. Red and blue are drawn and the disabled
    // green is not; layer 5 is in the camera's default mask.
    EXPECT_EQ(device.DrawCount(), 2u);
    EXPECT_EQ(device.PresentCount(), 1u);

    // Clears bit 5, which hides blue, so the next frame adds one draw to make 3.
    camera.SetCullingMask(~(1 << 5));
    frames.Step();
    EXPECT_EQ(device.DrawCount(), 3u);

    // A mesh whose arrays disagree draws nothing, logged.
    Engine::LogCapture log;
    auto mesh = std::make_shared<Engine::Mesh>("bad");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Three vertices allow the indices 0 to 2, so index 3 makes the mesh invalid. The frame then
    // adds just red's draw, to make 4.
    mesh->SetTriangles({0, 1, 3});
    frames.Create("Mesh").AddComponent<Engine::MeshRenderer>().SetMesh(mesh);
    frames.Step();
    EXPECT_EQ(device.DrawCount(), 4u);
    EXPECT_TRUE(log.Contains("Mesh 'bad' is not drawn: a triangle index past the last of 3 vertices"));
}

TEST_F(RenderTest, AnIdleFrameOfCamerasAndRenderersAllocatesNothing) {
    if (!TestSupport::ScopedAllocationCounter::IsSupported()) GTEST_SKIP() << "allocation hooks need the sanitizer build";
    MakeCamera("First");
    // A camera with its own target still draws the whole scene, so both cameras go through the
    // full pass.
    MakeCamera("Second").SetTargetTexture(std::make_shared<Engine::RenderTexture>(8, 8, "target"));
    // Depths and sorting orders are mixed so that the pass has real sorting to do, and each sprite
    // has its own texture.
    for (int i = 0; i < 5; ++i) MakeSprite(Red, 4, {float(i), 0, float(-i)}).SetSortingOrder(i % 2);
    auto mesh = std::make_shared<Engine::Mesh>("quad");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    frames.Create("Mesh").AddComponent<Engine::MeshRenderer>().SetMesh(mesh);
    // The first frames may allocate while buffers grow to the size of the scene. The counter
    // starts after them, so it sees the steady state alone.
    frames.Step(2);
    TestSupport::ScopedAllocationCounter allocations;
    frames.Step(3);
    EXPECT_EQ(allocations.Count(), 0u);
    // Five sprites and a mesh make 6 draws for each of 2 cameras, over the 2 warm-up and 3 counted
    // frames: 60 in all.
    EXPECT_EQ(render().Device().DrawCount(), 5u * 6 * 2);
}

TEST_F(RenderTest, NullDeviceTargetsReadBackTheirClearColour) {
    auto target = std::make_shared<Engine::RenderTexture>(4, 4, "null target");
    // ReadPixels reads whichever target is active. Nothing has been drawn to this one yet, so it
    // reads as transparent black.
    Engine::RenderTexture::SetActive(target);
    Engine::Texture2D read(4, 4);
    ASSERT_TRUE(read.ReadPixels({0, 0, 4, 4}, 0, 0));
    EXPECT_EQ(read.GetPixel(0, 0).ToColor32(), Transparent);

    Engine::Camera& camera = MakeCamera("Offscreen", Engine::Color::Green());
    camera.SetTargetTexture(target);
    frames.Step();
    // The target is not made active again here: the read relies on its still being active after
    // the render pass.
    ASSERT_TRUE(read.ReadPixels({0, 0, 4, 4}, 0, 0));
    // The null device draws no shapes but records clears, so the camera's background fills all 16
    // pixels.
    EXPECT_EQ(read.GetPixels32(), std::vector<Color32>(16, Green));
    EXPECT_EQ(Engine::CaptureScreenImage().GetPixel32(0, 0), OpaqueBlack) << "the screen was only cleared";
}

// ---- Screen facts ----

TEST_F(RenderTest, ScreenFactsFollowTheDeviceAndTheProfile) {
    Engine::Screen& screen = render().GetScreen();
    EXPECT_EQ(screen.Width(), 1080);
    EXPECT_EQ(screen.Orientation(), Engine::ScreenOrientation::Portrait);
    // Until one is set, the safe area is the whole screen.
    EXPECT_EQ(screen.SafeArea(), (Engine::Rect{0, 0, 1080, 1920}));
    // Leaves 60 pixels free at the bottom and at the top: 60 + 1800 + 60 = 1920.
    screen.SetSafeArea({0, 60, 1080, 1800});
    // Swaps the device under the same Screen object. Orientation is worked out from the new size,
    // while the safe area keeps the values set for the old one and is not fitted to the height of
    // 1080.
    render().SetDevice(std::make_shared<Engine::NullRenderDevice>(1920, 1080));
    EXPECT_EQ(screen.Orientation(), Engine::ScreenOrientation::Landscape);
    EXPECT_EQ(screen.SafeArea(), (Engine::Rect{0, 60, 1080, 1800})) << "a set safe area stays";

    EXPECT_FALSE(screen.Profile().isTablet);
    screen.SetProfile(Engine::DeviceProfile::Tablet());
    EXPECT_TRUE(screen.Profile().isTablet);
    EXPECT_EQ(screen.Dpi(), Engine::DeviceProfile::Tablet().dpi);
    const Engine::DeviceProfile android = Engine::DeviceProfile::AndroidPhone();
    EXPECT_TRUE(android.IsAndroid());
    EXPECT_GT(android.androidSdkLevel, 0);
}

}  // namespace
}  // namespace RenderTests
