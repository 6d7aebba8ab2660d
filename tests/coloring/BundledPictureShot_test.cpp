// A bundled picture (packed by the build into <build>/cdn) coloured by taps on the offscreen GL
// device: every second segment, colour by colour in number order, each tapped at its number
// place. The half-coloured picture is written to screenshots/coloring_half_taps.png in the build
// folder for people to look at; the test checks that each tap filled the segment it aimed at
// and that the shown pixels of the coloured segments follow their palette colours. A second
// test shows the same on a phone screen with the numbers overlay and the palette strip, whole
// and zoomed in (screenshots/coloring_numbers_palette.png and coloring_numbers_zoomed.png).

#include <gtest/gtest.h>

#include <filesystem>

#include "ColoringFixture.h"
#include "coloring/ColoringControllerByNumbers.h"
#include "FakeCameraController.h"
#include "coloring/numbers/NumbersView.h"
#include "coloring/palette/PalletNumbersColorView.h"
#include "coloring/palette/PalletNumbersViewNumbers.h"
#include "content/ContentManifest.h"
#include "core/services/ServiceLocator.h"
#include "engine/io/Files.h"
#include "engine/render/Screenshots.h"
#include "engine/render/SpriteAtlasFile.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualCollection.h"
#include "ui/UiBuild.h"
#include "ui/text/UniversalText.h"

namespace ColoringTests {
namespace {

using Tintora::Coloring::ColoringControllerByNumbers;
using Tintora::Coloring::TapSetup;

// Names both the folder under cdn and the id the Pattern is created with, so a change here moves
// both tests to another picture.
constexpr const char* PictureId = "animal_cat";
// Side in pixels of the square window and, in world units, of the picture's quad. Keeping the two
// equal gives one world unit a pixel, and the pixel check below scales key coordinates by the same
// number.
constexpr int Shot = 512;

// The cdn folder is a sibling of the assets folder: with assets in /b/assets this gives
// /b/cdn/animal_cat.
std::filesystem::path PackedPicture() {
    return std::filesystem::path(TINTORA_BUILD_ASSETS_DIR).parent_path() / "cdn" / PictureId;
}

// The picture as the content loader would hold it: its files by manifest entry.
std::shared_ptr<Pattern> LoadPackedPicture() {
    // Returns null when the manifest cannot be read or parsed or when one of its files is
    // unreadable, so a caller gets a whole picture or none and must check before using it.
    const std::filesystem::path folder = PackedPicture();
    const auto manifestText = Engine::Files::ReadText(folder / "manifest");
    if (!manifestText) return nullptr;
    const auto manifest = Tintora::ContentApp::ContentManifest::FromText(manifestText.value, 0);
    if (!manifest.manifest) return nullptr;
    auto pattern = std::make_shared<Pattern>(PictureId);
    // The parsed manifest only drives the loop below. The pattern itself starts from a newly made
    // one, and each file is handed over together with its own entry.
    pattern->OverrideManifest(Tintora::ContentApp::ContentManifest(1));
    for (const FileProperties& file : manifest.manifest->FilesList()) {
        const auto bytes = Engine::Files::ReadBytes(folder / file.FileName);
        if (!bytes) return nullptr;
        // Only Binary entries go in as raw bytes; every other format is decoded as an image first.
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
    // A picture that was not packed skips the test. Once its manifest exists, a file that fails to
    // load fails the test at the assertion on the pattern instead.
    if (!Engine::Files::Exists(PackedPicture() / "manifest")) {
        GTEST_SKIP() << "no packed " << PictureId << " in " << PackedPicture() << ": build the bundled pictures";
    }
    // The old window has to go first: in a plain assignment the new window would be opened on the
    // same loop before the old one was destroyed.
    window.reset();
    Engine::WindowOptions options;
    options.windowWidth = options.windowHeight = options.screenWidth = options.screenHeight = Shot;
    options.headless = true;
    window = Engine::OpenWindow(frames.loop, options);
    ASSERT_TRUE(window);
    // The orthographic size is half the visible height, so 256 shows 512 world units on 512
    // pixels.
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
        // The active colour is switched before the taps on that colour's segments; the index from
        // SortedColors is also the index into AllSegments.
        taps.SetActiveColorKey(color);
        const auto& segments = meta.AllSegments()[static_cast<size_t>(color)].Segments;
        // Steps over every second segment: of five, indices 0, 2 and 4 are tapped. A colour with a
        // single segment is therefore finished, while one with two or more keeps some uncoloured.
        for (size_t i = 0; i < segments.size(); i += 2) {
            const SegmentModel& segment = segments[i];
            // The half moves the aim from the texel's corner to its middle: place (20, 25) becomes
            // (20.5, 25.5). The offset is then used directly as a world position, which holds only
            // while the quad is centred on the world origin.
            const Engine::Vector2 offset =
                taps.TexelToWorldOffset({segment.NumberPlace().x + 0.5f, segment.NumberPlace().y + 0.5f});
            const Engine::Vector3 screen = camera->WorldToScreenPoint({offset.x, offset.y, 0.0f});
            // Taken before the tap, so that the check afterwards can tell a new fill from an older
            // entry in the history.
            const size_t before = pattern->ProgressMetaData().SegmentsColoredHistory().size();
            taps.TouchPattern({screen.x, screen.y});
            ++aimed;
            const auto& history = pattern->ProgressMetaData().SegmentsColoredHistory();
            // A hit needs exactly one new history entry and that entry must be the segment aimed
            // at. A tap that fills nothing, or fills a neighbour, leaves hit behind aimed.
            if (history.size() == before + 1 && history.back() == meta.FlatIndexOf(segment)) ++hit;
            frames.Step();
        }
    }
    EXPECT_EQ(hit, aimed) << "every tap at a number place fills that segment";
    controller->SaveCurrentProgress();  // commits the last fill
    // The commit comes before these frames and the frames before the capture, so the last fill is
    // in the picture that is saved and sampled.
    frames.Step(2);

    // A relative path, resolved against the folder the test is run from.
    const std::filesystem::path folder = "screenshots";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(Engine::SaveScreenshotPng(folder / "coloring_half_taps.png").ok);

    // The number place of a coloured segment shows its palette colour times the details and
    // the outline's darkening there.
    const Image shown = Engine::CaptureScreenImage().ConvertedTo(Engine::PixelFormat::RGBA32);
    const Image& keys = pattern->TextureSegments()->Pixels();
    const Tintora::ContentApp::TexturePtr details = pattern->TextureDetails();
    int checked = 0;
    for (const SegmentModel* segment : meta.SegmentsFlatList()) {
        // Uncoloured segments have no palette colour to compare. Small ones are left out because,
        // once scaled to the screen, the sampled pixel could take in their border.
        if (segment->GetNumberRadius() < 12 || !pattern->ProgressMetaData().IsSegmentColored(*segment)) continue;
        const int keyX = static_cast<int>(segment->NumberPlace().x), keyY = static_cast<int>(segment->NumberPlace().y);
        // Multiplying before dividing keeps the integer result: on a key map 1024 wide, keyX 301
        // gives 301 * 512 / 1024 = 150, whereas dividing first would give 0.
        const int x = keyX * Shot / keys.Width(), y = keyY * Shot / keys.Height();
        const Color32 palette = meta.GetColorByIndex(segment->ColorIndex());
        // The key map's blue channel holds the outline's strength: 0 leaves the colour as it is,
        // 51 keeps 0.8 of it and 255 turns it black.
        const double darken = 1.0 - keys.GetPixel32(keyX, keyY).b / 255.0;
        // White is the neutral factor, so a picture without a details texture is compared against
        // its plain darkened palette colour.
        Color32 detail{255, 255, 255, 255};
        // The details texture may differ in size from the key map, so the place is rescaled to it.
        if (details) detail = details->Pixels().GetPixel32(keyX * details->Width() / keys.Width(), keyY * details->Height() / keys.Height());
        // For a palette channel of 200, a detail of 204 and a darkening of 0.8 this gives 200 *
        // 0.8 * 0.8 = 128, and the checks below accept 104 to 152.
        const auto expected = [&](uint8_t channel, uint8_t detailChannel) { return channel * (detailChannel / 255.0) * darken; };
        const Color32 pixel = shown.GetPixel32(x, y);
        EXPECT_NEAR(pixel.r, expected(palette.r, detail.r), 24) << "segment " << meta.FlatIndexOf(*segment);
        EXPECT_NEAR(pixel.g, expected(palette.g, detail.g), 24) << "segment " << meta.FlatIndexOf(*segment);
        EXPECT_NEAR(pixel.b, expected(palette.b, detail.b), 24) << "segment " << meta.FlatIndexOf(*segment);
        ++checked;
    }
    // Without this the loop could skip every segment and still pass; at least six must have been
    // compared.
    EXPECT_GT(checked, 5);
}

// A palette cell: the swatch over the whole cell, its number in the middle and a progress bar
// along its foot.
Engine::SceneObject& PaletteCell(Engine::SceneObject& content) {
    namespace Build = Tintora::UI::Build;
    Engine::SceneObject& cell = content.CreateChild("Cell");
    // The cell's own image is transparent; the colour seen comes from the Swatch child. The view's
    // fields are wired by hand to components on the child objects made below.
    cell.AddComponent<Engine::UI::Image>().SetColor(Engine::Color::Clear());
    cell.AddComponent<Engine::UI::Button>();
    auto& view = cell.AddComponent<Tintora::Coloring::PalletNumbersColorView>();
    view._imageComponent = &Build::Sprite(Build::Filling(cell, "Swatch", 12.0f), "", Engine::Color::White());
    Engine::SceneObject& number = Build::Filling(cell, "Number", 12.0f);
    Build::Label(number, "", 64, Tintora::UI::Palette::Ink, Engine::TextAnchor::MiddleCenter, true);
    view._textNum = &number.AddComponent<Tintora::UI::UniversalText>();
    Engine::SceneObject& bar = Build::Placed(cell, "Bar", Tintora::UI::Anchors::Bottom, {0, 20}, {120, 12});
    view._progressBar = &Build::Sprite(bar, "", Tintora::UI::Palette::Groove);
    view._progressBarImage = &Build::Sprite(Build::Filling(bar, "Fill"), "", Tintora::UI::Palette::Success);
    Engine::SceneObject& done = Build::Placed(cell, "Done", Tintora::UI::Anchors::Centre, {0, 0}, {60, 60});
    view._progressCompleted = &Build::Sprite(done, "", Tintora::UI::Palette::Success);
    return cell;
}

TEST_F(BundledPicture, HalfColouredWithItsNumbersAndPaletteOnAPhoneScreen) {
    namespace Build = Tintora::UI::Build;
    using namespace Tintora::Coloring;
    if (!Engine::Files::Exists(PackedPicture() / "manifest")) {
        GTEST_SKIP() << "no packed " << PictureId << " in " << PackedPicture() << ": build the bundled pictures";
    }
    // 540 x 960, one world unit a pixel; the picture, 540 wide, is centred on the world origin
    // and the camera looks 120 units below it to leave the foot of the screen to the palette.
    constexpr int Width = 540, Height = 960;
    window.reset();
    Engine::WindowOptions options;
    options.windowWidth = options.screenWidth = Width;
    options.windowHeight = options.screenHeight = Height;
    options.headless = true;
    window = Engine::OpenWindow(frames.loop, options);
    ASSERT_TRUE(window);
    frames.loop.Ui().SetScreen({{static_cast<float>(Width), static_cast<float>(Height)}});
    const std::filesystem::path assets = TINTORA_BUILD_ASSETS_DIR;
    ASSERT_TRUE(frames.loop.Fonts().RegisterStandardFonts(assets / "Fonts"));
    auto atlas = Engine::LoadSpriteAtlasFile(assets / "UI" / "UiAtlas.json", Tintora::UI::UiAtlasName);
    ASSERT_TRUE(atlas);
    frames.loop.Atlases().Bind(atlas);
    camera->SetOrthographicSize(Height * 0.5f);
    camera->SetBackgroundColor(Tintora::UI::Palette::Cream);
    // With 480 units either way, the camera at -120 sees from -600 to 360. The picture spans -270
    // to 270, which leaves 330 pixels free below it and 90 above.
    camera->GameObject().GetTransform().position = {0, -120, -10};
    auto& cameraController = frames.Create("CameraController").AddComponent<FakeCameraController>();
    cameraController.camera = camera;
    Tintora::Core::ServiceLocator::Bind<ICameraController>(&cameraController);

    Engine::SceneObject& numbersObject = frames.Create("Numbers");
    auto& numbers = numbersObject.AddComponent<NumbersView>();
    numbers._numberTemplate = NumbersView::DefaultNumberTemplate(40.0f, Engine::Color{0.35f, 0.35f, 0.4f, 1.0f});
    quad = &MakeQuad(Width);
    ColoringFieldSetup setup;
    setup.coloringObject = quad;
    TapSetup tapSetup;
    tapSetup.numbersView = &numbers;
    auto& taps = frames.Create("Controller").AddComponent<ColoringControllerByNumbers>(setup, tapSetup);
    controller = &taps;

    Engine::SceneObject& canvas = frames.Create("Canvas");
    Build::RootCanvas(canvas, 10);
    Engine::SceneObject& strip = Build::Placed(canvas, "Pallet", Tintora::UI::Anchors::Bottom, {0, 20}, {1080, 200});
    Build::Sprite(strip, "", Tintora::UI::Palette::White);
    auto& palette = strip.AddComponent<PalletNumbersViewNumbers>();
    // The function itself is the template: given the content object, it builds one cell there and
    // returns it.
    palette._loopItemTemplate = PaletteCell;
    Engine::SceneObject& viewport = Build::Filling(strip, "Viewport");
    Engine::SceneObject& content = viewport.CreateChild("Content");
    content.GetRectTransform() = {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}};
    auto& scroll = viewport.AddComponent<Engine::UI::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetVertical(false);
    auto& list = content.AddComponent<Engine::UI::VirtualList>();
    list.SetAxis(Engine::UI::Axis::Horizontal);
    // Cells are as tall as the 200 unit strip, and the list runs sideways to match the scroll,
    // whose vertical movement is off.
    list.SetItemSize({180.0f, 200.0f});
    frames.Step();

    std::shared_ptr<Pattern> pattern = LoadPackedPicture();
    ASSERT_TRUE(pattern);
    Open(pattern);
    // std::any keeps the exact type put in, here a shared_ptr to a non-const Pattern, and can only
    // be read back as that type.
    palette.InitElement(std::any(pattern));
    frames.Step();

    const PatternMetaData& meta = pattern->MetaData();
    for (const int color : meta.SortedColors()) {
        palette.SelectColorByColorIndex(color);
        // Colour index 0 has red key 1. The test stops at a mismatch, since the taps that follow
        // rely on the palette having passed its selection on.
        ASSERT_EQ(taps.ActiveColorRedKey(), color + 1) << "the palette selects on the controller";
        const auto& segments = meta.AllSegments()[static_cast<size_t>(color)].Segments;
        for (size_t i = 0; i < segments.size(); i += 2) {
            const Engine::Vector2 offset =
                taps.TexelToWorldOffset({segments[i].NumberPlace().x + 0.5f, segments[i].NumberPlace().y + 0.5f});
            // The conversion takes in the camera's lowered position: the world origin lands 480 +
            // 120 = 600 pixels above the foot of the screen.
            const Engine::Vector3 screen = camera->WorldToScreenPoint({offset.x, offset.y, 0.0f});
            taps.TouchPattern({screen.x, screen.y});
            frames.Step();
        }
    }
    taps.SaveCurrentProgress();
    // The last colour in number order that still has segments to fill shows its highlight.
    for (auto color = meta.SortedColors().rbegin(); color != meta.SortedColors().rend(); ++color) {
        // Finished colours are passed over from the end; if all were finished, the selection would
        // stay where it was.
        if (pattern->IsAllSegmentsOfColorColored(*color)) continue;
        palette.SelectColorByColorIndex(*color);
        break;
    }
    // At four numbers a frame, 240 frames leave room for 960 of them.
    frames.Step(240);  // numbers four a frame, fades, the palette's completions
    EXPECT_GT(numbers.VisibleCount(), 0u);
    // Tapping every second segment can finish only colours with at most one segment, so this
    // relies on the picture having such a colour.
    EXPECT_LT(palette.RemainsColorsCount(), static_cast<int>(meta.ColorsCount()));

    const std::filesystem::path folder = "screenshots";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(Engine::SaveScreenshotPng(folder / "coloring_numbers_palette.png").ok);

    // Zoomed in three times on the cat's face.
    constexpr float Zoom = 3.0f;
    // A size of 480 / 3 = 160 shows 320 units of height, three pixels to a unit; with the camera
    // at 60 that is the band from -100 to 220.
    camera->SetOrthographicSize(Height * 0.5f / Zoom);
    camera->GameObject().GetTransform().position = {0, 60, -10};
    // The test moves the camera itself and then raises the zoom and move events by hand, so
    // listeners are told once the camera already has its new view.
    cameraController.zoom.Raise(Zoom);
    cameraController.move.Raise({0, 60});
    frames.Step(240);
    ASSERT_TRUE(Engine::SaveScreenshotPng(folder / "coloring_numbers_zoomed.png").ok);
}

}  // namespace
}  // namespace ColoringTests
