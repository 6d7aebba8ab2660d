#pragma once
// The files of the UI atlas, as records.
//
// The manifest (assets-src/ui/sprites.json) lists the source sprites:
//   {"sprites": [{"file": "panel_rounded.svg", "border": {"left": 24, "bottom": 24, "right": 24, "top": 24}},
//                {"file": "coin.svg"}, {"file": "pin.svg", "pivot": {"x": 0.5, "y": 0}}]}
// A sprite is named after its file without ".svg". Borders are in 1x pixels; a missing border
// is zero and a missing pivot is the centre. The description the tool writes is the engine's
// (engine/render/AtlasDescription.h), which the game reads back.

#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"
#include "engine/render/AtlasDescription.h"

namespace Tintora::Atlas {

using Engine::AtlasDescription;
using Engine::AtlasPage;
using Engine::AtlasRect;
using Engine::AtlasSprite;
using Engine::SpriteBorder;
using Engine::SpritePivot;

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

}  // namespace Tintora::Atlas
