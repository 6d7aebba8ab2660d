/*
 * Turns a manifest of SVG files into atlas pages and a JSON description, and reads such a
 * description back. BuildAtlas hands the work to Build, which checks the settings, reads the
 * manifest, rasterises, packs, describes, and only then writes. The helpers that can fail return
 * an error text, where an empty string means success, and Build stops at the first text that is
 * not empty. The vector of SourceSprite runs through the later steps in manifest order; its
 * indexes match the packer's places, and its names are the keys of the description.
 */
#include "tools/atlas/AtlasBuilder.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>

#include "engine/Log.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"
#include "tools/atlas/AtlasManifest.h"
#include "tools/atlas/AtlasText.h"
#include "tools/atlas/ContactSheet.h"
#include "tools/atlas/SpritePixels.h"

namespace Tintora::Atlas {
namespace {

namespace fs = std::filesystem;
using Engine::Image;

constexpr int JsonIndent = 2;
// Transparent pixels this far from a visible one take its colour (see BleedColourIntoTransparent).
constexpr int BleedDepth = 4;
constexpr std::string_view LegendExtension = ".txt";

// A fresh folder for rsvg-convert's output, removed with everything in it at the end.
class WorkFolder final {
public:
    WorkFolder() {
        std::error_code error;
        const fs::path temp = fs::temp_directory_path(error);
        // The pattern is a local string that can be changed, because mkdtemp overwrites the six X
        // characters in place with the name it picked.
        std::string pattern = ((error ? fs::path("/tmp") : temp) / "tintora-atlas-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        } else {
            // errno is read straight after mkdtemp, before another library call can change it.
            // _path stays empty here, and RasterizeAll takes that as the failure sign.
            _error = std::strerror(errno);
        }
    }
    // An empty _path means no folder was made, so there is nothing to remove. The error_code
    // overload keeps a failed removal from throwing out of the destructor.
    ~WorkFolder() {
        std::error_code ignored;
        if (!_path.empty()) fs::remove_all(_path, ignored);
    }
    // A copy would hold the same path, and the first of the two to be destroyed would delete the
    // folder under the other.
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const fs::path& Path() const { return _path; }
    const std::string& Error() const { return _error; }

private:
    fs::path _path;
    std::string _error;
};

// A rasterised sprite on its way from RasterizeAll to the writers. The border is in pixels of the
// scaled image, while the pivot is a fraction of the sprite and so needs no scaling.
struct SourceSprite {
    std::string name;
    Image image;
    SpriteBorder border;  // scaled
    SpritePivot pivot;
};

std::string CheckSettings(const AtlasBuildSettings& settings) {
    if (settings.manifest.empty()) return "no manifest given";
    if (settings.outputDir.empty()) return "no output folder given";
    // The name is joined to outputDir for the JSON and for the pages, so a slash in it would point
    // into another folder.
    if (settings.atlasName.empty() || settings.atlasName.find('/') != std::string::npos) {
        return "the atlas name must be a plain file name, got '" + settings.atlasName + "'";
    }
    if (settings.scale < 1 || settings.scale > AtlasBuildSettings::MaxScale) {
        return "the scale must be from 1 to " + IntText(AtlasBuildSettings::MaxScale) + ", got " + IntText(settings.scale);
    }
    if (settings.extrude < 0 || settings.extrude > AtlasBuildSettings::MaxExtrude) {
        return "the extrusion must be from 0 to " + IntText(AtlasBuildSettings::MaxExtrude) + " pixels, got " +
               IntText(settings.extrude);
    }
    // The finite test is needed for NaN, which compares false with "<= 0" and would otherwise
    // pass.
    if (!std::isfinite(settings.pixelsPerUnit) || settings.pixelsPerUnit <= 0.0f) {
        return "pixels per unit must be a positive number";
    }
    return {};
}

// Built by appending: "_" + string trips a false GCC 12 -Wrestrict warning in release builds.
std::string PageFileName(const AtlasBuildSettings& settings, int page) {
    // Page 0 carries the bare atlas name and later pages a number: "UiAtlas.png", then
    // "UiAtlas_1.png", "UiAtlas_2.png".
    std::string name = settings.atlasName;
    if (page != 0) {
        name += '_';
        name += IntText(page);
    }
    name += ".png";
    return name;
}

// SVGs beside the manifest that it does not list are left out, with a warning each.
void WarnAboutUnlistedSvgs(const fs::path& folder, const AtlasManifest& manifest) {
    const auto files = Engine::Files::ListFiles(folder);
    // A folder that can't be listed costs only the warnings; the build goes on.
    if (!files) return;
    std::set<fs::path> listed;
    for (const ManifestSprite& sprite : manifest.sprites) listed.insert(folder / sprite.file);
    for (const fs::path& file : files.value) {
        if (file.extension() == ".svg" && !listed.contains(file)) {
            Engine::Log::Warning("tintora-atlas: " + PathText(file) + " is not in the manifest; it is left out");
        }
    }
}

// Compares the unscaled border with the unscaled size, so it must run before Scaled. Opposite
// borders may meet but not overlap: left 24 and right 24 fit a width of 48, but not one of 47.
std::string CheckBorderFits(const ManifestSprite& sprite, const SvgSize& size) {
    if (!sprite.border) return {};
    const SpriteBorder& b = *sprite.border;
    if (b.left + b.right <= size.width && b.bottom + b.top <= size.height) return {};
    return "the border of '" + sprite.file + "' is larger than its " + SizeText(size.width, size.height) + " pixels";
}

// The manifest gives borders in 1x pixels and the image is scale times larger, so a border of 24
// becomes 48 at scale 2.
SpriteBorder Scaled(const SpriteBorder& border, int scale) {
    return {border.left * scale, border.bottom * scale, border.right * scale, border.top * scale};
}

// Appends one SourceSprite per manifest entry, in manifest order, and stops at the first that
// fails. The work folder lives until the function returns, so it outlasts every RasterizeSvg call;
// the images are kept in memory after that.
std::string RasterizeAll(const AtlasBuildSettings& settings, const AtlasManifest& manifest,
                         std::vector<SourceSprite>& sprites) {
    WorkFolder work;
    if (work.Path().empty()) return "can't make a work folder: " + work.Error();
    const RasterSettings raster{settings.rsvgProgram, settings.scale, work.Path()};
    const fs::path folder = settings.manifest.parent_path();
    for (const ManifestSprite& entry : manifest.sprites) {
        RasterResult result = RasterizeSvg(folder / entry.file, raster);
        if (!result.ok) return result.error;
        if (std::string problem = CheckBorderFits(entry, result.size); !problem.empty()) return problem;
        // Done before the sprite is stored, so the copies made for the pages and the contact sheet
        // start from the bled pixels.
        BleedColourIntoTransparent(result.image, BleedDepth);
        sprites.push_back({SpriteName(entry), std::move(result.image), Scaled(entry.border.value_or(SpriteBorder{}), settings.scale),
                           entry.pivot.value_or(SpritePivot{})});
    }
    return {};
}

// Sizes are pushed in the order of the sprites, so places[i] of the result belongs to sprites[i];
// Describe depends on this. Each cell includes the extruded edge on both sides: an image 64 wide
// with an extrusion of 2 asks for 68.
std::string PackSprites(const AtlasBuildSettings& settings, const std::vector<SourceSprite>& sprites, PackResult& packed) {
    const PackSettings pack{settings.maxPageSize, settings.padding};
    const PackSize largest = LargestPackable(pack);
    std::vector<PackSize> sizes;
    for (const SourceSprite& sprite : sprites) {
        const PackSize size{sprite.image.Width() + 2 * settings.extrude, sprite.image.Height() + 2 * settings.extrude};
        // Checked here, ahead of PackRects, so that the message can name the sprite that is too
        // large.
        if (size.width > largest.width || size.height > largest.height) {
            return "sprite '" + sprite.name + "' (" + SizeText(size.width, size.height) +
                   " pixels with its extruded edges) does not fit a page of " +
                   SizeText(settings.maxPageSize, settings.maxPageSize);
        }
        sizes.push_back(size);
    }
    packed = PackRects(sizes, pack);
    return packed.ok ? std::string() : "can't pack the sprites: " + packed.error;
}

// Must get the same sprites, in the same order, as PackSprites did. No file is touched here;
// WritePages later draws from these rects, so the pixels and the JSON agree on where each sprite
// is.
AtlasDescription Describe(const AtlasBuildSettings& settings, const std::vector<SourceSprite>& sprites,
                          const PackResult& packed) {
    AtlasDescription description;
    description.scale = settings.scale;
    description.padding = settings.padding;
    description.extrude = settings.extrude;
    for (size_t page = 0; page < packed.pages.size(); ++page) {
        description.pages.push_back({PageFileName(settings, static_cast<int>(page)), packed.pages[page].width,
                                     packed.pages[page].height});
    }
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Engine::RectInt& cell = packed.places[i].rect;
        // The packed cell includes the extruded edge, but the description gives only the sprite
        // itself. With an extrusion of 2, a cell at x = 10 that is 68 wide gives a rect at x = 12
        // that is 64 wide.
        const AtlasRect rect{cell.x + settings.extrude, cell.y + settings.extrude, sprites[i].image.Width(),
                             sprites[i].image.Height()};
        // The name is the key, so two sprites with one name would overwrite each other;
        // ReadManifest refuses such a manifest.
        description.sprites[sprites[i].name] = {packed.places[i].page, rect, sprites[i].border, sprites[i].pivot,
                                                settings.pixelsPerUnit};
    }
    return description;
}

std::string WritePages(const AtlasBuildSettings& settings, const std::vector<SourceSprite>& sprites,
                       const AtlasDescription& description) {
    for (size_t page = 0; page < description.pages.size(); ++page) {
        // One page is held in memory at a time, and the sprites are gone through again for each
        // page to find those placed on it.
        Image pixels(description.pages[page].width, description.pages[page].height, Engine::PixelFormat::RGBA32);
        for (const SourceSprite& sprite : sprites) {
            const AtlasSprite& placed = description.sprites.at(sprite.name);
            // The rect's corner is that of the sprite itself, without its extruded edge, which
            // lies in the cell around it.
            if (placed.page == static_cast<int>(page)) CopyExtruded(sprite.image, pixels, placed.rect.x, placed.rect.y, settings.extrude);
        }
        const fs::path path = settings.outputDir / description.pages[page].file;
        if (const auto saved = Engine::SavePngFile(path, pixels, Engine::PngMaxCompressionLevel); !saved) return saved.error;
    }
    return {};
}

std::string WriteContactSheet(const AtlasBuildSettings& settings, const std::vector<SourceSprite>& sprites) {
    std::vector<ContactSprite> entries;
    // The entries point at the images in sprites instead of copying them, so sprites must stay
    // unchanged until the sheet and the legend are done.
    for (const SourceSprite& sprite : sprites) entries.push_back({sprite.name, &sprite.image, sprite.border});
    if (const auto made = Engine::Files::CreateDirectories(settings.contactSheet.parent_path()); !made) return made.error;
    if (const auto saved = Engine::SavePngFile(settings.contactSheet, RenderContactSheet(entries)); !saved) return saved.error;
    fs::path legend = settings.contactSheet;
    // Only the extension changes, so "sheet.png" gets its legend in "sheet.txt" beside it.
    legend.replace_extension(LegendExtension);
    const auto written = Engine::Files::WriteTextAtomic(legend, ContactSheetLegend(entries));
    return written ? std::string() : written.error;
}

std::string Build(const AtlasBuildSettings& settings, AtlasDescription& description) {
    if (std::string problem = CheckSettings(settings); !problem.empty()) return problem;
    const ManifestRead manifest = ReadManifest(settings.manifest);
    if (!manifest.ok) return manifest.error;
    WarnAboutUnlistedSvgs(settings.manifest.parent_path(), manifest.manifest);

    std::vector<SourceSprite> sprites;
    if (std::string problem = RasterizeAll(settings, manifest.manifest, sprites); !problem.empty()) return problem;
    PackResult packed;
    if (std::string problem = PackSprites(settings, sprites, packed); !problem.empty()) return problem;
    // Filled before anything is written, so a later failure leaves it set; BuildAtlas clears it in
    // that case.
    description = Describe(settings, sprites, packed);

    if (const auto made = Engine::Files::CreateDirectories(settings.outputDir); !made) return made.error;
    // Pages first, so the description never names a page that is not there yet.
    if (std::string problem = WritePages(settings, sprites, description); !problem.empty()) return problem;
    const auto written = Engine::Files::WriteTextAtomic(DescriptionPath(settings),
                                                        Engine::Records::WriteJsonText(description, JsonIndent) + "\n");
    if (!written) return written.error;
    if (!settings.contactSheet.empty()) return WriteContactSheet(settings, sprites);
    return {};
}

}  // namespace

// Build writes to this same path, so a caller can pass it to ReadAtlasDescription after a build.
fs::path DescriptionPath(const AtlasBuildSettings& settings) { return settings.outputDir / (settings.atlasName + ".json"); }

// Success is judged by the empty error text alone, so a step of Build that fails must return some
// text. The prefix is added before logging, which keeps the logged line and result.error the same.
AtlasBuildResult BuildAtlas(const AtlasBuildSettings& settings) {
    AtlasBuildResult result;
    result.error = Build(settings, result.description);
    result.ok = result.error.empty();
    if (!result.ok) {
        result.description = {};
        result.error = "tintora-atlas: " + result.error;
        Engine::Log::Error(result.error);
    }
    return result;
}

// The JSON is laid over a default AtlasDescription. Check ok before using the description, since
// error is set on both failure paths.
AtlasDescriptionRead ReadAtlasDescription(const fs::path& path) {
    AtlasDescriptionRead read;
    const auto text = Engine::Files::ReadText(path);
    if (!text) {
        read.error = text.error;
        return read;
    }
    if (const auto overlay = Engine::Records::OverlayFromText(read.description, text.value); !overlay) {
        read.error = "can't read the atlas description " + PathText(path) + ": " + overlay.error;
        return read;
    }
    read.ok = true;
    return read;
}

}  // namespace Tintora::Atlas
