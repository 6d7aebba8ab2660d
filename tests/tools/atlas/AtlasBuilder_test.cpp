/*
 * Builds small atlases from SVGs written to a scratch folder and checks the pages, the JSON
 * description and the error messages that come out. AtlasFolder holds the inputs and hands out
 * settings that point at them; a test adjusts those settings, calls BuildAtlas and then reads the
 * results back from disk. The failing builds also check that an earlier description survives. The
 * last test builds nothing: it compares the interface atlas already in the build folder with its
 * manifest, so that atlas must exist before the test runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"
#include "support/TestPaths.h"
#include "tools/atlas/AtlasBuilder.h"
#include "tools/atlas/AtlasManifest.h"

using namespace Tintora::Atlas;
using Engine::Color32;
using Engine::Files;

namespace {

constexpr Color32 Red{255, 0, 0, 255};

// The viewBox equals the declared size, so one unit in the body is one pixel at scale 1.
std::string Svg(int width, int height, const std::string& body) {
    const std::string w = std::to_string(width), h = std::to_string(height);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
           " " + h + "\">" + body + "</svg>";
}

// A folder with a manifest and its SVGs, built into <folder>/out.
class AtlasFolder {
public:
    void Write(const std::string& name, const std::string& text) const {
        // A failed ASSERT leaves only this method, not the test that called it, so the test runs
        // on with the file missing.
        ASSERT_TRUE(Files::WriteTextAtomic(_dir / name, text));
    }
    // A red square filling its canvas, a white rounded panel with a border, and a pinned icon.
    void WriteSample() const {
        Write("square.svg", Svg(8, 8, "<rect width=\"8\" height=\"8\" fill=\"#FF0000\"/>"));
        Write("panel.svg", Svg(16, 16, "<rect width=\"16\" height=\"16\" rx=\"4\" fill=\"#FFFFFF\"/>"));
        Write("pin.svg", Svg(12, 20, "<circle cx=\"6\" cy=\"6\" r=\"5\" fill=\"#3366FF\"/>"));
        // The border is 4, 5, 6, 3, four different numbers, so sides that get swapped on the way
        // to the description show up. The square has neither border nor pivot and takes the
        // defaults.
        Write("sprites.json", R"({"sprites": [
            {"file": "square.svg"},
            {"file": "panel.svg", "border": {"left": 4, "bottom": 5, "right": 6, "top": 3}},
            {"file": "pin.svg", "pivot": {"x": 0.5, "y": 0}}]})");
    }
    // Only the two paths are set; the other settings keep their defaults. A second output name
    // lets one set of sources be built twice side by side.
    AtlasBuildSettings Settings(const std::string& output = "out") const {
        AtlasBuildSettings settings;
        settings.manifest = _dir / "sprites.json";
        settings.outputDir = _dir / output;
        return settings;
    }
    const TestSupport::TempDir& Dir() const { return _dir; }

private:
    // Sources and output both live in here, so they go away together when the AtlasFolder is
    // destroyed.
    TestSupport::TempDir _dir;
};

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
// decode the image is still returned, so callers check its size before they read pixels. A page
// number out of range throws from at().
Engine::Image LoadPage(const AtlasBuildSettings& settings, const AtlasDescription& description, int page) {
    auto decoded = Engine::LoadImageFile(settings.outputDir / description.pages.at(page).file, Engine::ImageDecodeFormat::RGBA32);
    EXPECT_TRUE(decoded.ok) << decoded.error;
    return decoded.image;
}

}  // namespace

TEST(AtlasBuilder, WritesPagesAndADescriptionThatReadsBack) {
    AtlasFolder folder;
    folder.WriteSample();
    AtlasBuildSettings settings = folder.Settings();
    // The test does not create the "sheet" folder, so the build has to make it.
    settings.contactSheet = folder.Dir() / "sheet" / "contact.png";
    const AtlasBuildResult built = BuildAtlas(settings);
    ASSERT_TRUE(built.ok) << built.error;

    // The description is read from disk, so the writer and the reader are tested together.
    const AtlasDescriptionRead read = ReadAtlasDescription(DescriptionPath(settings));
    ASSERT_TRUE(read.ok) << read.error;
    const AtlasDescription& d = read.description;
    EXPECT_EQ(d.version, AtlasDescription::CurrentVersion);
    EXPECT_EQ(d.scale, 2);
    EXPECT_EQ(d.extrude, AtlasBuildSettings::DefaultExtrude);
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(d.pages[0].file, "UiAtlas.png");
    ASSERT_EQ(d.sprites.size(), 3u);

    const AtlasSprite& panel = d.sprites.at("panel");
    EXPECT_EQ(panel.rect.width, 32);
    EXPECT_EQ(panel.rect.height, 32);
    // The order is left, bottom, right, top, in atlas pixels: the manifest's 4, 5, 6, 3 times the
    // scale of 2.
    EXPECT_EQ(panel.border, (SpriteBorder{8, 10, 12, 6}));
    EXPECT_EQ(panel.pivot, SpritePivot{});
    EXPECT_EQ(panel.pixelsPerUnit, AtlasBuildSettings::DefaultPixelsPerUnit);
    const AtlasSprite& pin = d.sprites.at("pin");
    EXPECT_EQ(pin.rect.width, 24);
    EXPECT_EQ(pin.rect.height, 40);
    EXPECT_EQ(pin.pivot, (SpritePivot{0.5f, 0.0f}));
    EXPECT_EQ(pin.border, SpriteBorder{});

    // The square's pixels, its extruded ring, then clear padding; y-up like the description.
    const Engine::Image page = LoadPage(settings, d, 0);
    // These sizes must match before the loops below, which use the description's coordinates to
    // read the page.
    ASSERT_EQ(page.Width(), d.pages[0].width);
    ASSERT_EQ(page.Height(), d.pages[0].height);
    const AtlasRect square = d.sprites.at("square").rect;
    const int e = d.extrude;
    // The ring is e pixels wide on all four sides and holds copies of the edge pixels. As the
    // square is one flat colour, the ring and the inside can be checked in one pass.
    for (int y = square.y - e; y < square.y + square.height + e; ++y) {
        for (int x = square.x - e; x < square.x + square.width + e; ++x) ASSERT_EQ(page.GetPixel32(x, y), Red) << x << "," << y;
    }
    for (int x = square.x - e; x < square.x + square.width + e; ++x) {
        // One row below the ring and, on the next line, one row above it. Only alpha is compared,
        // so the colour of a clear pixel is left open.
        EXPECT_EQ(page.GetPixel32(x, square.y - e - 1).a, 0);
        EXPECT_EQ(page.GetPixel32(x, square.y + square.height + e).a, 0);
    }
    // The pin's circle sits at the top of its 12 x 20 canvas: SVG rows run down, atlas rows up.
    EXPECT_GT(page.GetPixel32(pin.rect.x + 12, pin.rect.y + 40 - 12).a, 0);
    // Row 4 from the bottom is 18 units down the SVG canvas ((40 - 4) / 2), and the circle ends at
    // 11, so the pixel is clear. The line above reads the circle's centre: 6 units down is 12
    // pixels from the top, row 28 of 40. A page written upside down would fail both.
    EXPECT_EQ(page.GetPixel32(pin.rect.x + 12, pin.rect.y + 4).a, 0);

    EXPECT_TRUE(Files::Exists(settings.contactSheet));
    const auto legend = Files::ReadText(folder.Dir() / "sheet" / "contact.txt");
    ASSERT_TRUE(legend.ok);
    // The legend sits beside the sheet, with the extension .txt, and numbers the sprites in
    // manifest order; sorted by name, panel would come before square.
    EXPECT_EQ(legend.value, "0 square\n1 panel\n2 pin\n");
}

// The two builds differ only in their output folder, so a path or a time written into either file
// would break the match.
TEST(AtlasBuilder, SameSourcesGiveTheSameBytes) {
    AtlasFolder folder;
    folder.WriteSample();
    const AtlasBuildSettings first = folder.Settings("first"), second = folder.Settings("second");
    ASSERT_TRUE(BuildAtlas(first).ok);
    ASSERT_TRUE(BuildAtlas(second).ok);
    for (const char* file : {"UiAtlas.png", "UiAtlas.json"}) {
        const auto a = Files::ReadBytes(first.outputDir / file), b = Files::ReadBytes(second.outputDir / file);
        ASSERT_TRUE(a.ok && b.ok);
        EXPECT_EQ(a.value, b.value) << file;
    }
}

TEST(AtlasBuilder, FailuresNameTheFileAndKeepTheEarlierAtlas) {
    const std::string square = Svg(8, 8, "<rect width=\"8\" height=\"8\" fill=\"#FF0000\"/>");
    struct Case {
        const char* name;
        std::string svg;       // written as broken.svg
        std::string manifest;  // sprites.json
        std::string program;   // rsvg-convert when empty
        std::string error;     // part of the message
    };
    // The good sprite comes first, so a message naming broken.svg shows that the build got past
    // ok.svg and blamed the right file. With no rasteriser to start, ok.svg itself is the one
    // named.
    const std::string listsBroken = R"({"sprites": [{"file": "ok.svg"}, {"file": "broken.svg"}]})";
    // Some cases rest on small details: borders of 5 and 4 need 9 of 8 pixels; "broken.svg" and
    // "sub/broken.svg" clash because the folder is not part of a sprite's name, and the clash is
    // reported although the second file does not exist.
    const Case cases[] = {
        {"cut-off SVG", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect", listsBroken, "",
         "broken.svg': rsvg-convert exited with status 1: "},
        {"missing SVG", "", R"({"sprites": [{"file": "ok.svg"}, {"file": "absent.svg"}]})", "",
         "absent.svg': rsvg-convert exited with status 1"},
        {"no rasteriser", square, listsBroken, "tintora-no-such-rsvg",
         "ok.svg': tintora-no-such-rsvg could not be started: No such file or directory"},
        {"no declared size", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 8 8\"><rect width=\"8\" height=\"8\"/></svg>",
         listsBroken, "", "broken.svg' must declare its width and height in whole pixels, got width '' and height ''"},
        {"border too wide", square, R"({"sprites": [{"file": "broken.svg", "border": {"left": 5, "right": 4}}]})", "",
         "the border of 'broken.svg' is larger than its 8 x 8 pixels"},
        {"misspelt member", square, R"({"sprites": [{"file": "broken.svg", "boarder": {"left": 1}}]})", "",
         "sprites.json': sprite 0 has an unknown member 'boarder'"},
        {"same name twice", square, R"({"sprites": [{"file": "broken.svg"}, {"file": "sub/broken.svg"}]})", "",
         "two sprites are named 'broken'"},
        {"path out of the folder", square, R"({"sprites": [{"file": "../broken.svg"}]})", "",
         "sprite file '../broken.svg' must be a relative path to an .svg file"},
        {"not JSON", square, R"({"sprites": [)", "", "sprites.json': it is not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AtlasFolder folder;
        folder.Write("ok.svg", square);
        // An empty svg means that broken.svg is not written at all.
        if (!c.svg.empty()) folder.Write("broken.svg", c.svg);
        folder.Write("sprites.json", c.manifest);
        AtlasBuildSettings settings = folder.Settings();
        if (!c.program.empty()) settings.rsvgProgram = c.program;
        ASSERT_TRUE(Files::CreateDirectories(settings.outputDir));
        // Stands in for the result of an earlier build. It is only compared as text, so it need
        // not be a full description.
        const std::string earlier = "{\"version\": 1}\n";
        ASSERT_TRUE(Files::WriteTextAtomic(DescriptionPath(settings), earlier));

        // The capture has to exist before the build, or the logged message would be missed.
        Engine::LogCapture log;
        const AtlasBuildResult result = BuildAtlas(settings);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        // A failure must be both returned and logged, with the same text.
        EXPECT_TRUE(log.Contains(result.error));
        EXPECT_EQ(Files::ReadText(DescriptionPath(settings)).value, earlier);
        // No page may be left behind either: a new page beside the old description would not match
        // it.
        EXPECT_FALSE(Files::Exists(settings.outputDir / "UiAtlas.png"));
    }
}

TEST(AtlasBuilder, RefusesSettingsOutOfRange) {
    AtlasFolder folder;
    folder.WriteSample();
    struct Case {
        // A plain function pointer is enough here, because the lambdas below capture nothing.
        void (*change)(AtlasBuildSettings&);
        const char* error;
    };
    const Case cases[] = {
        {[](AtlasBuildSettings& s) { s.scale = 0; }, "tintora-atlas: the scale must be from 1 to 4, got 0"},
        {[](AtlasBuildSettings& s) { s.extrude = 9; }, "tintora-atlas: the extrusion must be from 0 to 8 pixels, got 9"},
        {[](AtlasBuildSettings& s) { s.pixelsPerUnit = 0; }, "tintora-atlas: pixels per unit must be a positive number"},
        {[](AtlasBuildSettings& s) { s.atlasName = "a/b"; }, "tintora-atlas: the atlas name must be a plain file name, got 'a/b'"},
    };
    for (const Case& c : cases) {
        // Fresh settings for each case, so one case's bad value cannot cause the next one's error.
        AtlasBuildSettings settings = folder.Settings();
        c.change(settings);
        const AtlasBuildResult result = BuildAtlas(settings);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, c.error);
    }

    // 40 x 40 at 2x with its extruded edges is 84 pixels: more than a 64 page holds.
    folder.Write("big.svg", Svg(40, 40, "<rect width=\"40\" height=\"40\"/>"));
    // Replaces the sample manifest. The square takes 8 x 2 + 4 = 20 pixels and fits a 64 page, so
    // the error has to name the other sprite: 40 x 2 + 4 = 84.
    folder.Write("sprites.json", R"({"sprites": [{"file": "square.svg"}, {"file": "big.svg"}]})");
    AtlasBuildSettings tiny = folder.Settings();
    tiny.maxPageSize = 64;
    EXPECT_EQ(BuildAtlas(tiny).error,
              "tintora-atlas: sprite 'big' (84 x 84 pixels with its extruded edges) does not fit a page of 64 x 64");
}

// Both folders come from macros that the build must define.
TEST(UiAtlas, TheBuiltAtlasHoldsEveryManifestSpriteWithItsScaledBorder) {
    const std::filesystem::path source = std::filesystem::path(TINTORA_SOURCE_DIR) / "assets-src" / "ui";
    const std::filesystem::path built = std::filesystem::path(TINTORA_BUILD_ASSETS_DIR) / "UI";
    const ManifestRead manifest = ReadManifest(source / "sprites.json");
    ASSERT_TRUE(manifest.ok) << manifest.error;
    const AtlasDescriptionRead read = ReadAtlasDescription(built / "UiAtlas.json");
    ASSERT_TRUE(read.ok) << read.error;
    const AtlasDescription& d = read.description;
    // Equal counts, together with the lookup by name below, rule out sprites left over from an
    // older manifest.
    EXPECT_EQ(d.sprites.size(), manifest.manifest.sprites.size());

    for (const AtlasPage& page : d.pages) {
        auto decoded = Engine::LoadImageFile(built / page.file);
        ASSERT_TRUE(decoded.ok) << decoded.error;
        EXPECT_EQ(decoded.image.Width(), page.width);
        EXPECT_EQ(decoded.image.Height(), page.height);
    }
    for (const ManifestSprite& entry : manifest.manifest.sprites) {
        const std::string name = SpriteName(entry);
        SCOPED_TRACE(name);
        ASSERT_TRUE(d.sprites.contains(name));
        const AtlasSprite& sprite = d.sprites.at(name);
        // A manifest entry without a border counts as one with four zeros.
        const SpriteBorder border = entry.border.value_or(SpriteBorder{});
        EXPECT_EQ(sprite.border, (SpriteBorder{border.left * d.scale, border.bottom * d.scale, border.right * d.scale,
                                               border.top * d.scale}));
        // Both bounds must hold before the page number is used as an index below.
        ASSERT_GE(sprite.page, 0);
        ASSERT_LT(sprite.page, static_cast<int>(d.pages.size()));
        const AtlasPage& page = d.pages[sprite.page];
        // The sprite's extruded ring must lie on the page too. With an extrusion of 2, a rectangle
        // at x = 2 has its ring in columns 0 and 1, and x = 1 would push the ring off the page.
        EXPECT_TRUE(sprite.rect.x >= d.extrude && sprite.rect.y >= d.extrude &&
                    sprite.rect.x + sprite.rect.width + d.extrude <= page.width &&
                    sprite.rect.y + sprite.rect.height + d.extrude <= page.height);
        // Source sizes are whole pixels, so a scaled side is a multiple of the scale: 12 at scale
        // 2 gives 24.
        EXPECT_EQ(sprite.rect.width % d.scale, 0);
        EXPECT_EQ(sprite.rect.height % d.scale, 0);
    }
}
