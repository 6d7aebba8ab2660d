#pragma once
// A colouring controller on the offscreen GL device: a stepped loop with a headless window, an
// orthographic camera where one world unit is one screen pixel, the picture quad and a picture
// made from a key image built by the test. Tests skip when no GL context can be made.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PatternTestData.h"
#include "coloring/ColoringController.h"
#include "engine/image/Image.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadCollider.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/Window.h"
#include "engine/time/Clock.h"
#include "support/GlDrivers.h"
#include "support/SteppedLoop.h"

namespace ColoringTests {

using Engine::Color32;
using Engine::Image;
using Tintora::Coloring::ColoringController;
using Tintora::Coloring::ColoringFieldSetup;

// A texture's CPU copy as pixels, in whichever form it is kept.
inline Image CpuPixels(const Engine::Texture2D& texture) {
    return texture.Runs().IsEmpty() ? texture.Pixels() : texture.Runs().ToImage();
}

// Key texels by segment: each segment is a list of rectangles of one (R, G); B marks outline
// (255) and soft rings. Areas and number places of the meta are counted from the texels.
class KeyPicture {
public:
    KeyPicture(int width, int height) : _image(width, height, Engine::PixelFormat::RGB24) {}

    KeyPicture& Fill(int x, int y, int width, int height, Color32 key) {
        for (int row = y; row < y + height; ++row) {
            for (int column = x; column < x + width; ++column) Set(column, row, key);
        }
        return *this;
    }
    KeyPicture& Set(int x, int y, Color32 key) {
        uint8_t* texel = _image.Row(y) + 3 * x;
        texel[0] = key.r;
        texel[1] = key.g;
        texel[2] = key.b;
        return *this;
    }
    // Palette colour c is this colour; colours without texels get no segments.
    KeyPicture& Palette(std::vector<Color32> colors) {
        _palette = std::move(colors);
        return *this;
    }

    Color32 Key(int x, int y) const { return _image.GetPixel32(x, y); }
    const Image& Pixels() const { return _image; }
    int Width() const { return _image.Width(); }
    int Height() const { return _image.Height(); }

    std::string MetaText() const {
        std::map<std::pair<int, int>, int> areas;
        std::map<std::pair<int, int>, std::pair<int, int>> places;
        for (int y = 0; y < Height(); ++y) {
            for (int x = 0; x < Width(); ++x) {
                const Color32 key = Key(x, y);
                if (key.r == 0) continue;
                const auto id = std::make_pair(key.r - 1, static_cast<int>(key.g));
                if (areas[id]++ == 0) places[id] = {x, y};
            }
        }
        std::vector<MetaColor> colors;
        std::vector<PatternMetaData::SegmentsList> lists(_palette.size());
        for (const Color32 color : _palette) colors.push_back({color.r, color.g, color.b, color.a});
        for (const auto& [id, area] : areas) {
            auto& segments = lists.at(static_cast<size_t>(id.first)).Segments;
            EXPECT_EQ(static_cast<int>(segments.size()), id.second) << "keys of one colour are numbered from 0";
            const Color32 key{static_cast<uint8_t>(id.first + 1), static_cast<uint8_t>(id.second), 0, 0};
            segments.emplace_back(key, area, places[id].first, places[id].second, 1);
        }
        return PatternMetaData("key_picture", std::move(colors), std::move(lists), 1, false).ToJsonText();
    }

    // How a picture's key texture comes: as the content loader brings it, with its segment key
    // map and without a CPU copy, or with its pixels only (the opening makes the map).
    enum class KeyCopy { Map, Pixels };

    // A picture holding the key texture and meta, plus any extra files.
    std::shared_ptr<Pattern> MakePicture(std::string id = "key_picture", KeyCopy copy = KeyCopy::Map) const {
        auto pattern = ColoringTests::MakePattern(MetaText(), {}, std::move(id));
        const FileProperties file{"segments.png", FileProperties::FileFormat::Texture,
                                  FileProperties::DownloadPriority::Critical, false};
        if (copy == KeyCopy::Map) {
            const std::shared_ptr<Tintora::ContentApp::TextureDigest> digest = pattern->MakeTextureDigest(file.FileName);
            digest->Read(_image);
            pattern->AddTextureToContent(Engine::Texture2D::FromImage(_image, file.FileName, false), file, digest);
            return pattern;
        }
        auto texture = std::make_shared<Engine::Texture2D>(Width(), Height(), Engine::PixelFormat::RGB24, false,
                                                           "segments.png");
        texture->LoadImage(Engine::EncodePng(_image).bytes);
        pattern->AddTextureToContent(texture, file);
        return pattern;
    }

private:
    Image _image;
    std::vector<Color32> _palette;
};

class ColoringTest : public ::testing::Test {
protected:
    static constexpr int ScreenSide = 64;
    static constexpr double Frame = TestSupport::SteppedLoop::FrameSeconds;

    void SetUp() override {
        Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
        Engine::WindowOptions options;
        options.windowWidth = options.windowHeight = ScreenSide;
        options.screenWidth = options.screenHeight = ScreenSide;
        options.headless = true;
        window = Engine::OpenWindow(frames.loop, options);
        if (!window) GTEST_SKIP() << "no OpenGL ES 3 context on the SDL offscreen video driver";
        TestSupport::KeepLoadedLibrariesResident();
        Engine::SceneObject& cameraObject = frames.Create("Camera");
        cameraObject.SetTag(std::string(Engine::Camera::MainCameraTag));
        cameraObject.GetTransform().position = {0, 0, -10};
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(ScreenSide * 0.5f);
        camera->SetBackgroundColor(Engine::Color::Blue());
    }

    // The picture quad, side world units wide (and high, before the controller scales it),
    // centred on the screen.
    Engine::MeshRenderer& MakeQuad(float side) {
        Engine::SceneObject& object = frames.Create("Picture");
        object.GetTransform().scale = {side, side, 1.0f};
        auto mesh = std::make_shared<Engine::Mesh>("quad");
        mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
        mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        auto& renderer = object.AddComponent<Engine::MeshRenderer>();
        renderer.SetMesh(mesh);
        object.AddComponent<Engine::QuadCollider>();
        return renderer;
    }

    // A controller over a new quad of `side` world units; not inited.
    ColoringController& MakeController(float side, ColoringFieldSetup setup = {}) {
        quad = &MakeQuad(side);
        setup.coloringObject = quad;
        controller = &frames.Create("Controller").AddComponent<ColoringController>(std::move(setup));
        return *controller;
    }

    // Init, then the frames until the picture is shown (its progress textures are made on the
    // device's upload thread, which takes real time).
    void Open(const std::shared_ptr<Pattern>& pattern) {
        ASSERT_TRUE(controller->Init(pattern));
        ASSERT_TRUE(frames.StepUntil([this] { return controller->IsShown(); }));
    }

    // The frames until what a replay's Init started in the background (its progress textures on
    // the upload thread, the scan of the key) has arrived: a replay's first fill waits for it, so a
    // test counts the replay's frames from there.
    template <class Replay>
    void StepUntilReadyToReplay(const Replay& replay) {
        ASSERT_TRUE(frames.StepUntil([&replay] { return replay.IsReadyToReplay(); }))
            << "the replay's background work never arrived";
    }

    static Image Read(const std::shared_ptr<Engine::RenderTexture>& target) {
        Engine::RenderTexture::SetActive(target);
        Engine::Texture2D read(target->Width(), target->Height(), Engine::PixelFormat::RGBA32);
        EXPECT_TRUE(read.ReadPixels({0, 0, target->Width(), target->Height()}, 0, 0));
        Engine::RenderTexture::SetActive(nullptr);
        return read.Pixels();
    }
    Image CurrentProgress() const { return Read(controller->Renderer().CurrentProgress()); }

    TestSupport::SteppedLoop frames;
    std::unique_ptr<Engine::Window> window;
    Engine::Camera* camera = nullptr;
    Engine::MeshRenderer* quad = nullptr;
    ColoringController* controller = nullptr;
};

}  // namespace ColoringTests
