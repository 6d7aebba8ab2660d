#pragma once
// One segment of a picture: the key (red and green) that marks its texels in "segments.png",
// its area in texels and the place and free radius of its number. Stored in "meta" as
// {"d": [key R, key G, area, number x, number y, number radius]}.
//
// A segment is known by its object: the picture's lists hold each segment once, and lookups
// compare objects, not values.

#include <array>
#include <cstdint>
#include <vector>

#include "coloring/format/ColoringConstants.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/records/Record.h"

namespace Tintora::Coloring {

struct SegmentModel {
    enum Indexes : int { ColorKeyR = 0, ColorKeyG = 1, Area = 2, NumberPlaceX = 3, NumberPlaceY = 4, NumberRadius = 5 };
    static constexpr size_t FieldCount = 6;

    SegmentModel() = default;
    // Red and green of the key are kept; blue and alpha are dropped.
    SegmentModel(Engine::Color32 key, int32_t area, int32_t numberX, int32_t numberY, int32_t numberRadius)
        : d{key.r, key.g, area, numberX, numberY, numberRadius} {}

    // The key red minus RedMin.
    int ColorIndex() const { return Field(ColorKeyR) - ColoringConstants::RedMin; }
    // The key green: the segment's position among the segments of its colour.
    int Index() const { return Field(ColorKeyG); }
    int KeyR() const { return Field(ColorKeyR); }
    int KeyG() const { return Field(ColorKeyG); }
    // (key R, key G, 0, 0).
    Engine::Color32 ColorKey() const {
        return {static_cast<uint8_t>(KeyR()), static_cast<uint8_t>(KeyG()), 0, 0};
    }
    int32_t GetArea() const { return Field(Area); }
    Engine::Vector2 NumberPlace() const {
        return {static_cast<float>(Field(NumberPlaceX)), static_cast<float>(Field(NumberPlaceY))};
    }
    int32_t GetNumberRadius() const { return Field(NumberRadius); }

    // Stored as it is; a read "meta" is checked (six values, keys matching the segment's place)
    // before any segment is used.
    std::vector<int32_t> d;
    TINTORA_RECORD(SegmentModel, d)

private:
    int32_t Field(int index) const { return static_cast<size_t>(index) < d.size() ? d[static_cast<size_t>(index)] : 0; }
};

}  // namespace Tintora::Coloring
