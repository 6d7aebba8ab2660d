// A bundled picture (packed by the build into <build>/cdn) coloured by taps on the offscreen GL
// device: every second segment, colour by colour in number order, each tapped at its number
// place. The half-coloured picture is written to screenshots/coloring_half.png in the build
// folder for people to look at; the test checks that each tap filled the segment it aimed at
// and that the shown pixels of a few segments follow their progress.

#include <gtest/gtest.h>

#include <filesystem>

#include "ColoringFixture.h"
#include "coloring/ColoringControllerByNumbers.h"
#include "content/ContentManifest.h"
#include "engine/Files.h"
#include "engine/render/Screenshots.h"

namespace ColoringTests {
namespace {

using Tintora::Coloring::ColoringControllerByNumbers;
using Tintora::Coloring::TapSetup;

constexpr const char* PictureId = "animal_cat";
constexpr int Shot = 512;

std::filesystem::path PackedPicture() {
    return std::filesystem::path(TINTORA_BUILD_ASSETS_DIR).parent_path() / "cdn" / PictureId;
}

// The picture as the content loader would hold it: its files by manifest entry.
std::shared_ptr<Pattern> LoadPackedPicture() {
    const std::filesystem::path folder = PackedPicture();
    const auto manifestText = Engine::Files::ReadText(folder / "manifest");
    if (!manifestText) return nullptr;
    const auto manifest = Tintora::ContentApp::ContentManifest::FromText(manifestText.value, 0);
    if (!manifest.manifest) return nullptr;
    auto pattern = std::make_shared<Pattern>(PictureId);
    pattern->OverrideManifest(Tintora::ContentApp::ContentManifest(1));
    for (const FileProperties& file : manifest.manifest->FilesList()) {
        const auto bytes = Engine::Files::ReadBytes(folder / file.FileName);
        if (!bytes) return nullptr;
        if (file.Format == FileProperties::FileFormat::Binary) {
            pattern->AddBinaryToContent(bytes.value, file);
        } else {
            pattern->AddTextureToContent(Engine::Texture2D::FromImageBytes(bytes.value, file.FileName), file);
        }
    }
    return pattern;
}

class BundledPicture : public ColoringTest {};

TEST_F(BundledPicture, HalfColouredByTapsAtTheNumberPlaces) {
    if (!Engine::Files::Exists(PackedPicture() / "manifest")) {
        GTEST_SKIP() << "no packed " << PictureId << " in " << PackedPicture() << ": build the bundled pictures";
    }
    window.reset();
    Engine::WindowOptions options;
    options.windowWidth = options.windowHeight = options.screenWidth = options.screenHeight = Shot;
    options.headless = true;
    window = Engine::OpenWindow(frames.loop, options);
    ASSERT_TRUE(window);
    camera->SetOrthographicSize(Shot * 0.5f);
    std::shared_ptr<Pattern> pattern = LoadPackedPicture();
    ASSERT_TRUE(pattern);

    quad = &MakeQuad(Shot);
    ColoringFieldSetup setup;
    setup.coloringObject = quad;
    auto& taps = frames.Create("Controller").AddComponent<ColoringControllerByNumbers>(setup, TapSetup{});
    controller = &taps;
    Open(pattern);

    const PatternMetaData& meta = pattern->MetaData();
    int aimed = 0, hit = 0;
    for (const int color : meta.SortedColors()) {
        taps.SetActiveColorKey(color);
        const auto& segments = meta.AllSegments()[static_cast<size_t>(color)].Segments;
        for (size_t i = 0; i < segments.size(); i += 2) {
            const SegmentModel& segment = segments[i];
            const Engine::Vector2 offset =
                taps.TexelToWorldOffset({segment.NumberPlace().x + 0.5f, segment.NumberPlace().y + 0.5f});
            const Engine::Vector3 screen = camera->WorldToScreenPoint({offset.x, offset.y, 0.0f});
            const size_t before = pattern->ProgressMetaData().SegmentsColoredHistory().size();
            taps.TouchPattern({screen.x, screen.y});
            ++aimed;
            const auto& history = pattern->ProgressMetaData().SegmentsColoredHistory();
            if (history.size() == before + 1 && history.back() == meta.FlatIndexOf(segment)) ++hit;
            frames.Step();
        }
    }
    EXPECT_EQ(hit, aimed) << "every tap at a number place fills that segment";
    controller->SaveCurrentProgress();  // commits the last fill
    frames.Step(2);

    const std::filesystem::path folder = "screenshots";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(Engine::SaveScreenshotPng(folder / "coloring_half.png").ok);

    // The number place of a coloured segment shows its palette colour times the details and
    // the outline's darkening there.
    const Image shown = Engine::CaptureScreenImage().ConvertedTo(Engine::PixelFormat::RGBA32);
    const Image& keys = pattern->TextureSegments()->Pixels();
    const Tintora::ContentApp::TexturePtr details = pattern->TextureDetails();
    int checked = 0;
    for (const SegmentModel* segment : meta.SegmentsFlatList()) {
        if (segment->GetNumberRadius() < 12 || !pattern->ProgressMetaData().IsSegmentColored(*segment)) continue;
        const int keyX = static_cast<int>(segment->NumberPlace().x), keyY = static_cast<int>(segment->NumberPlace().y);
        const int x = keyX * Shot / keys.Width(), y = keyY * Shot / keys.Height();
        const Color32 palette = meta.GetColorByIndex(segment->ColorIndex());
        const double darken = 1.0 - keys.GetPixel32(keyX, keyY).b / 255.0;
        Color32 detail{255, 255, 255, 255};
        if (details) detail = details->Pixels().GetPixel32(keyX * details->Width() / keys.Width(), keyY * details->Height() / keys.Height());
        const auto expected = [&](uint8_t channel, uint8_t detailChannel) { return channel * (detailChannel / 255.0) * darken; };
        const Color32 pixel = shown.GetPixel32(x, y);
        EXPECT_NEAR(pixel.r, expected(palette.r, detail.r), 24) << "segment " << meta.FlatIndexOf(*segment);
        EXPECT_NEAR(pixel.g, expected(palette.g, detail.g), 24) << "segment " << meta.FlatIndexOf(*segment);
        EXPECT_NEAR(pixel.b, expected(palette.b, detail.b), 24) << "segment " << meta.FlatIndexOf(*segment);
        ++checked;
    }
    EXPECT_GT(checked, 5);
}

}  // namespace
}  // namespace ColoringTests
