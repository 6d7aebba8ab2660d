#pragma once
// The record of one sticker on a finished picture, as the picture's progress keeps it: which
// sticker (its name, as the sticker templates are addressed), its child index among the stickers,
// the size of its rectangle, its position (canvas units from the picture's centre), the scale of
// its content and its turn (Euler angles in degrees; only z turns a flat sticker).

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/records/Record.h"

namespace Tintora::Coloring {

struct StickerFloat2 {
    float x = 0.0f;
    float y = 0.0f;
    TINTORA_RECORD(StickerFloat2, x, y)

    Engine::Vector2 Get() const { return {x, y}; }
    static StickerFloat2 Of(Engine::Vector2 v) { return {v.x, v.y}; }
};

struct StickerFloat3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    TINTORA_RECORD(StickerFloat3, x, y, z)

    Engine::Vector3 Get() const { return {x, y, z}; }
    static StickerFloat3 Of(Engine::Vector3 v) { return {v.x, v.y, v.z}; }
};

struct StickersData {
    std::string Name;
    int32_t SiblingIndex = 0;
    StickerFloat2 Size{1.0f, 1.0f};
    StickerFloat3 Position;
    StickerFloat3 Scale{1.0f, 1.0f, 1.0f};
    StickerFloat3 Rotate{1.0f, 1.0f, 1.0f};
    TINTORA_RECORD(StickersData, Name, SiblingIndex, Size, Position, Scale, Rotate)

    StickersData() = default;
    StickersData(std::string name, int32_t siblingIndex, Engine::Vector2 size, Engine::Vector3 position,
                 Engine::Vector3 scale, Engine::Vector3 rotate)
        : Name(std::move(name)),
          SiblingIndex(siblingIndex),
          Size(StickerFloat2::Of(size)),
          Position(StickerFloat3::Of(position)),
          Scale(StickerFloat3::Of(scale)),
          Rotate(StickerFloat3::Of(rotate)) {}
};

}  // namespace Tintora::Coloring
