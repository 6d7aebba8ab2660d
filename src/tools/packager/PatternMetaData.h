#pragma once
// The "meta" file of a picture package: the palette, and per palette colour the segments of that
// colour with their key, area and number place. Written as JSON of the serialised fields.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Record.h"

namespace Tintora::Tools::Packager {

// Four 8-bit channels.
struct MetaColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
    TINTORA_RECORD(MetaColor, r, g, b, a)
};

struct SegmentModel {
    enum Indexes : int { ColorKeyR = 0, ColorKeyG = 1, Area = 2, NumberPlaceX = 3, NumberPlaceY = 4, NumberRadius = 5 };

    SegmentModel() = default;
    SegmentModel(Engine::Color32 key, int32_t area, int32_t numberX, int32_t numberY, int32_t numberRadius)
        : d{key.r, key.g, area, numberX, numberY, numberRadius} {}

    std::vector<int32_t> d;
    TINTORA_RECORD(SegmentModel, d)
};

struct PatternMetaData {
    struct SegmentsList {
        std::vector<SegmentModel> Segments;
        TINTORA_RECORD(SegmentsList, Segments)
    };

    std::string _id;
    std::vector<MetaColor> _colors;
    std::vector<SegmentsList> _segmentsList;
    int32_t _formatVersion = 0;
    bool _detailsFeature = false;

    TINTORA_RECORD(PatternMetaData, _id, _colors, _segmentsList, _formatVersion, _detailsFeature)
};

}  // namespace Tintora::Tools::Packager
