#pragma once
// The description of a sprite atlas built by the atlas tool (UiAtlas.json), as records: where
// each sprite landed: its page, its rectangle in page pixels (y-up, origin at the bottom-left
// corner), its border in page pixels (the 1x border times the scale), its pivot (0..1 of its
// rectangle, y-up) and its pixels per unit.

#include <map>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Engine {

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

}  // namespace Engine
