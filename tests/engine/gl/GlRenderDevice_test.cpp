// What the GL device sends for each draw, where remembering what the context already holds could
// go wrong: a uniform changed between two draws of one program, two materials of one program in
// turn, a texture bound again after another was made or uploaded, a texture name that GL hands
// out again after a delete, blending and the scissor after draws that set them, and geometry
// kept on the device after it changed or was freed. Each case checks the pixels.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/RenderFixture.h"
#include "engine/gl/GlRenderDevice.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshots.h"

namespace RenderTests {
namespace {

using Engine::Color32;
using Engine::Image;
using Engine::Material;
using Engine::RectInt;

constexpr int TargetSide = 8;

// One row of the target, left to right.
std::vector<Color32> Row(const Image& image, int y) {
    std::vector<Color32> row;
    for (int x = 0; x < image.Width(); ++x) row.push_back(image.GetPixel32(x, y));
    return row;
}

// The target's columns [x, x + 1) filled by a blit of `source` through `material`.
void BlitColumn(const Engine::Texture& source, const std::shared_ptr<Engine::RenderTexture>& target,
                const Material& material, int x) {
    Engine::Graphics::Blit(source, target, material, 0, RectInt{x, 0, 1, TargetSide});
}

class GlDeviceStateTest : public GlRenderTest {
protected:
    void SetUp() override {
        GlRenderTest::SetUp();
        if (IsSkipped()) return;
        target = std::make_shared<Engine::RenderTexture>(TargetSide, TargetSide, "state");
        ASSERT_TRUE(target->Create());
        white = SolidTexture({255, 255, 255, 255}, 1, 1);
    }

    Material Unlit(Engine::Color color) const {
        Material material(Engine::Shader::Find("Shaders/Unlit"));
        material.SetColor("_Color", color);
        material.SetBlend(Engine::BlendMode::Opaque);
        return material;
    }

    std::shared_ptr<Engine::RenderTexture> target;
    std::shared_ptr<Engine::Texture2D> white;
};

}  // namespace

// Column by column, each blit's own uniform values: one material changed between its draws, and
// two materials of the same program in turn, back to a value the program held before.
TEST_F(GlDeviceStateTest, EachDrawGetsItsOwnUniformValues) {
    Material changing = Unlit(Engine::Color::Red());
    Material other = Unlit(Engine::Color::Green());
    BlitColumn(*white, target, changing, 0);
    changing.SetColor("_Color", Engine::Color::Blue());
    BlitColumn(*white, target, changing, 1);
    BlitColumn(*white, target, other, 2);
    BlitColumn(*white, target, changing, 3);
    changing.SetColor("_Color", Engine::Color::Green());
    BlitColumn(*white, target, changing, 4);
    BlitColumn(*white, target, other, 5);
    changing.SetColor("_Color", Engine::Color::Red());
    BlitColumn(*white, target, changing, 6);
    // An unset colour tints nothing: the value sent before is not left in place.
    Material unset(Engine::Shader::Find("Shaders/Unlit"));
    unset.SetBlend(Engine::BlendMode::Opaque);
    BlitColumn(*white, target, unset, 7);
    const std::vector<Color32> expected{Red, Blue, Green, Blue, Green, Green, Red, {255, 255, 255, 255}};
    EXPECT_EQ(Row(ReadTarget(target), 4), expected);
}

// A texture drawn, then another made and uploaded (which binds it), then the first drawn again;
// and a texture deleted and a new one made, which GL may give the same name.
TEST_F(GlDeviceStateTest, TexturesAreBoundAgainWhereAnotherTookTheirPlace) {
    const Material plain = Unlit(Engine::Color::White());
    auto red = SolidTexture(Red, 2, 2);
    BlitColumn(*red, target, plain, 0);
    auto green = SolidTexture(Green, 2, 2);  // made and uploaded between two draws of `red`
    BlitColumn(*red, target, plain, 1);
    BlitColumn(*green, target, plain, 2);
    green->SetPixels32(std::vector<Color32>(4, Blue));
    green->Apply();
    BlitColumn(*red, target, plain, 3);
    BlitColumn(*green, target, plain, 4);

    red.reset();  // a driver may give its name to one of the next two
    auto again = SolidTexture(Blue, 2, 2);
    auto third = SolidTexture(Green, 2, 2);
    BlitColumn(*again, target, plain, 5);
    BlitColumn(*third, target, plain, 6);
    BlitColumn(*again, target, plain, 7);
    EXPECT_EQ(Row(ReadTarget(target), 4), (std::vector<Color32>{Red, Red, Green, Red, Blue, Blue, Green, Blue}));
}

// Blending and the scissor as each draw asks, whatever the draw before set.
TEST_F(GlDeviceStateTest, BlendingAndTheScissorFollowEachDraw) {
    Material opaque = Unlit(Engine::Color::Red());
    Material halfGreen = Unlit(Engine::Color(0, 1, 0, 0.5f));
    halfGreen.SetBlend(Engine::BlendMode::Alpha);
    Engine::Graphics::Blit(*white, target, opaque, 0, std::nullopt);
    Engine::Graphics::Blit(*white, target, halfGreen, 0, RectInt{2, 0, 2, TargetSide});
    Engine::Graphics::Blit(*white, target, opaque, 0, RectInt{6, 0, 1, TargetSide});
    Engine::Graphics::Blit(*white, target, halfGreen, 0, RectInt{6, 0, 2, TargetSide});
    Material blue = Unlit(Engine::Color::Blue());
    Engine::Graphics::Blit(*white, target, blue, 0, RectInt{0, 0, 1, TargetSide});
    const Color32 mixed = ReadTarget(target).GetPixel32(2, 4);
    EXPECT_NEAR(mixed.r, 128, 1);
    EXPECT_NEAR(mixed.g, 128, 1);
    EXPECT_EQ(Row(ReadTarget(target), 4), (std::vector<Color32>{Blue, Red, mixed, mixed, Red, Red, mixed, mixed}));

    // An unscissored draw after scissored ones covers the whole target.
    Engine::Graphics::Blit(*white, target, blue, 0, std::nullopt);
    EXPECT_EQ(Row(ReadTarget(target), 4), std::vector<Color32>(TargetSide, Blue));
}

// A mesh is kept on the device after its first frame: a change to it shows in the next frame,
// frames that change nothing are still left out, and a mesh put in its place is drawn, not the
// one before it.
TEST_F(GlRenderTest, KeptMeshGeometryIsSentAgainWhenItChanges) {
    MakeCamera("Camera", Engine::Color::Black());
    Engine::SceneObject& object = frames.Create("Mesh");
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    Material material(Engine::Shader::Find("Shaders/SolidColor"));
    material.SetColor("_Color", Engine::Color::Red());
    renderer.SetMaterial(std::make_shared<Material>(material));
    auto mesh = std::make_shared<Engine::Mesh>("square");
    // A square over the left half of the screen (one world unit is a pixel, the origin centred).
    auto square = [](float left, float right) {
        return std::vector<Engine::Vector3>{{left, -32, 0}, {right, -32, 0}, {right, 32, 0}, {left, 32, 0}};
    };
    mesh->SetVertices(square(-32, 0));
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    renderer.SetMesh(mesh);
    frames.Step();
    const Engine::GlRenderDevice& device = *window->Device();
    const int64_t buffers = device.LiveObjects().buffers;
    auto pixelAt = [](int x) { return Engine::CaptureScreenImage().ConvertedTo(Engine::PixelFormat::RGBA32).GetPixel32(x, 32); };
    EXPECT_EQ(pixelAt(10), Red);
    EXPECT_EQ(pixelAt(50), OpaqueBlack);

    mesh->SetVertices(square(0, 32));
    frames.Step();
    EXPECT_EQ(pixelAt(10), OpaqueBlack);
    EXPECT_EQ(pixelAt(50), Red);
    const uint64_t skipped = device.SkippedFrames();
    frames.Step();
    EXPECT_EQ(device.SkippedFrames(), skipped + 1) << "an unchanged kept mesh leaves the frame out";

    auto replacement = std::make_shared<Engine::Mesh>("left strip");
    replacement->SetVertices(square(-32, -16));
    replacement->SetTriangles({0, 1, 2, 2, 3, 0});
    renderer.SetMesh(replacement);
    mesh.reset();  // frees its kept geometry, whose id the replacement may get
    frames.Step();
    EXPECT_EQ(pixelAt(10), Red);
    EXPECT_EQ(pixelAt(20), OpaqueBlack);
    EXPECT_EQ(pixelAt(50), OpaqueBlack);
    EXPECT_EQ(device.LiveObjects().buffers, buffers) << "one mesh kept, the other freed";
}

}  // namespace RenderTests
