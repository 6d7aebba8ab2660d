#pragma once
// What the hints ask of the colouring controller of the open picture: the active colour, the
// segments of a colour with their number places and whether they are coloured, the picture's
// booster-use count, and the mapping from key-texture texels to the world (a texel p lies at
// ScalePlane x (p - TextureSize / 2) from the picture's centre).

#include <optional>
#include <vector>

#include "engine/Math.h"

namespace Tintora::Coloring {

class IHintField {
public:
    struct Segment {
        // The place of the segment's number, in key-texture texels.
        Engine::Vector2 numberPlace;
        bool colored = false;
    };

    virtual ~IHintField() = default;
    // The key of the active colour (colour index + 1); below 0 when none is chosen.
    virtual int ActiveColorKey() const = 0;
    // The colour's segments in list order; none when the colour has no list.
    virtual std::optional<std::vector<Segment>> SegmentsOfColor(int colorKey) const = 0;
    // One more booster use in the picture's progress.
    virtual void AddBoosterUsed() = 0;
    virtual Engine::Vector2 ScalePlane() const = 0;
    virtual Engine::Vector2 TextureSize() const = 0;
};

// The world point of a segment's number place.
inline Engine::Vector2 NumberPlaceInWorld(const IHintField& field, Engine::Vector2 numberPlace) {
    const Engine::Vector2 scale = field.ScalePlane();
    const Engine::Vector2 size = field.TextureSize();
    return {scale.x * (numberPlace.x - size.x / 2.0f), scale.y * (numberPlace.y - size.y / 2.0f)};
}

}  // namespace Tintora::Coloring
