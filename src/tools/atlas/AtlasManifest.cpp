/*
 * Loads the sprite manifest in two passes of checks. The raw JSON is searched for unknown members
 * first, because they can no longer be seen once it has become records; then the records are
 * filled and their values checked. The check helpers return an empty string when they find nothing
 * wrong, and ReadManifest wraps the first problem through Failure, which adds the path.
 */
#include "tools/atlas/AtlasManifest.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/io/Files.h"
#include "engine/records/BoundedJson.h"
#include "tools/atlas/AtlasText.h"

namespace Tintora::Atlas {
namespace {

constexpr std::string_view SvgExtension = ".svg";

// The first member of a JSON object that the record R has no field for.
template <typename R>
std::string UnknownMember(const nlohmann::json& object) {
    // A value that is not an object has no member names to check, so it passes here.
    if (!object.is_object()) return {};
    constexpr auto names = Engine::Records::FieldNames<R>();
    // nlohmann::json keeps its members sorted by key, so "first" means alphabetical order and not
    // the order in the file.
    for (const auto& member : object.items()) {
        if (std::find(names.begin(), names.end(), member.key()) == names.end()) return member.key();
    }
    return {};
}

std::string CheckMembers(const nlohmann::json& json) {
    if (std::string key = UnknownMember<AtlasManifest>(json); !key.empty()) return "unknown member '" + key + "'";
    // contains() is false for anything but an object, so a manifest whose root is a list also ends
    // here. An empty "sprites" list passes.
    if (!json.contains("sprites") || !json["sprites"].is_array()) return "'sprites' must be a list";
    const auto& sprites = json["sprites"];
    for (size_t i = 0; i < sprites.size(); ++i) {
        const auto& sprite = sprites[i];
        std::string key = UnknownMember<ManifestSprite>(sprite);
        // The contains() test must come first: the JSON is const, and operator[] on a const object
        // requires the key to exist.
        if (key.empty() && sprite.contains("border")) key = UnknownMember<SpriteBorder>(sprite["border"]);
        if (key.empty() && sprite.contains("pivot")) key = UnknownMember<SpritePivot>(sprite["pivot"]);
        // The sprite is named by its index, counted from 0, as its "file" member has not been
        // checked yet.
        if (!key.empty()) return "sprite " + IntText(i) + " has an unknown member '" + key + "'";
    }
    return {};
}

// Accepts "icons/star.svg". Refuses "star.SVG", as case matters, and ".svg", which std::filesystem
// treats as a name without an extension. Whole path parts are compared with "..", so
// "icons/../star.svg" is refused but "a..b.svg" is not.
bool IsPlainRelativeSvg(const std::filesystem::path& file) {
    if (file.empty() || file.is_absolute() || file.extension() != SvgExtension || file.stem().empty()) return false;
    return std::none_of(file.begin(), file.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

std::string CheckSprites(const AtlasManifest& manifest) {
    std::set<std::string> names;
    for (const ManifestSprite& sprite : manifest.sprites) {
        const std::string quoted = "'" + sprite.file + "'";
        if (!IsPlainRelativeSvg(sprite.file)) return "sprite file " + quoted + " must be a relative path to an .svg file";
        // Folders don't count in the name: "a/star.svg" and "b/star.svg" clash, and the atlas
        // description has room for only one "star".
        if (!names.insert(SpriteName(sprite)).second) return "two sprites are named '" + SpriteName(sprite) + "'";
        if (const auto& b = sprite.border; b && (b->left < 0 || b->bottom < 0 || b->right < 0 || b->top < 0)) {
            return "sprite " + quoted + " has a negative border";
        }
        if (const auto& p = sprite.pivot; p && (!std::isfinite(p->x) || !std::isfinite(p->y))) {
            return "sprite " + quoted + " has a pivot that is not a finite number";
        }
    }
    return {};
}

ManifestRead Failure(const std::filesystem::path& path, const std::string& reason) {
    ManifestRead read;
    read.error = "can't use the manifest " + PathText(path) + ": " + reason;
    return read;
}

}  // namespace

// Only the last extension goes, so "icons/panel.round.svg" is named "panel.round".
std::string SpriteName(const ManifestSprite& sprite) { return std::filesystem::path(sprite.file).stem().string(); }

ManifestRead ReadManifest(const std::filesystem::path& path) {
    const auto text = Engine::Files::ReadText(path);
    if (!text) return Failure(path, text.error);
    nlohmann::json json;
    std::string parseError;
    if (!Engine::BoundedJson::ParseText(text.value, json, parseError)) {
        return Failure(path, "it is not valid JSON (" + parseError + ")");
    }
    if (std::string problem = CheckMembers(json); !problem.empty()) return Failure(path, problem);

    ManifestRead read;
    if (const auto overlay = Engine::Records::OverlayFromJson(read.manifest, json); !overlay) {
        return Failure(path, overlay.error);
    }
    if (std::string problem = CheckSprites(read.manifest); !problem.empty()) return Failure(path, problem);
    read.ok = true;
    return read;
}

}  // namespace Tintora::Atlas
