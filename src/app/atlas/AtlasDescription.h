#pragma once
// The files of the UI atlas, as records.
//
// The manifest (assets-src/ui/sprites.json) lists the source sprites:
//   {"sprites": [{"file": "panel_rounded.svg", "border": {"left": 24, "bottom": 24, "right": 24, "top": 24}},
//                {"file": "coin.svg"}, {"file": "pin.svg", "pivot": {"x": 0.5, "y": 0}}]}
// A sprite is named after its file without ".svg". Borders are in 1x pixels; a missing border
// is zero and a missing pivot is the centre.
//
// The description (UiAtlas.json) says where each sprite landed: its page, its rectangle in
// page pixels (y-up, origin at the bottom-left corner), its border in page pixels (1x border
// times the scale), its pivot (0..1 of its rectangle, y-up) and its pixels per unit.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Record.h"

namespace Tintora::Atlas {

struct SpriteBorder {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    TINTORA_RECORD(SpriteBorder, left, bottom, right, top)
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

struct SpritePivot {
    float x = 0.5f;
    float y = 0.5f;
    TINTORA_RECORD(SpritePivot, x, y)
    friend bool operator==(const SpritePivot&, const SpritePivot&) = default;
};

struct ManifestSprite {
    std::string file;  // relative to the manifest's folder
    std::optional<SpriteBorder> border;
    std::optional<SpritePivot> pivot;
    TINTORA_RECORD(ManifestSprite, file, border, pivot)
};

struct AtlasManifest {
    std::vector<ManifestSprite> sprites;
    TINTORA_RECORD(AtlasManifest, sprites)
};

struct AtlasRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    TINTORA_RECORD(AtlasRect, x, y, width, height)
    friend bool operator==(const AtlasRect&, const AtlasRect&) = default;
};

struct AtlasSprite {
    int page = 0;
    AtlasRect rect;
    SpriteBorder border;
    SpritePivot pivot;
    float pixelsPerUnit = 100.0f;
    TINTORA_RECORD(AtlasSprite, page, rect, border, pivot, pixelsPerUnit)
};

struct AtlasPage {
    std::string file;  // next to the description
    int width = 0;
    int height = 0;
    TINTORA_RECORD(AtlasPage, file, width, height)
};

struct AtlasDescription {
    static constexpr int CurrentVersion = 1;

    int version = CurrentVersion;
    int scale = 1;    // atlas pixels per 1x pixel of the sources
    int padding = 0;  // empty pixels between sprites, beyond their extruded edges
    int extrude = 0;  // edge pixels repeated around each sprite
    std::vector<AtlasPage> pages;
    std::map<std::string, AtlasSprite> sprites;  // by name
    TINTORA_RECORD(AtlasDescription, version, scale, padding, extrude, pages, sprites)
};

}  // namespace Tintora::Atlas
