#pragma once
// One sticker placed on a finished picture: which sticker, where (picture-relative, 0..1), its
// turn in degrees and its scale.

#include <string>

#include "engine/Math.h"

namespace Tintora::Coloring {

struct StickerRecord {
    std::string Id;
    Engine::Vector2 Position;
    float Rotation = 0.0f;
    float Scale = 1.0f;
};

}  // namespace Tintora::Coloring
