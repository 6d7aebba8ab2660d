#pragma once
// Pictures for the numbers overlay tests: segments placed by number place and radius, a key
// texture of the given size, and a camera controller that raises its events when told.

#include <memory>
#include <vector>

#include "../FakeCameraController.h"
#include "../PatternTestData.h"
#include "engine/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

namespace NumbersTests {

using namespace ColoringTests;

struct PlacedSegment {
    int color;
    int area;
    int x;
    int y;
    int radius;
};

inline const FileProperties SegmentsFile{"segments.png", FileProperties::FileFormat::Texture,
                                         FileProperties::DownloadPriority::Critical, false};

// A parsed picture of `colors` colours whose segments are given in colour order (each colour's
// segments in list order), with a key texture of width x height texels.
inline std::shared_ptr<Pattern> PlacedPattern(int colors, const std::vector<PlacedSegment>& segments,
                                              int width = 2048, int height = 2048) {
    std::vector<MetaColor> palette;
    std::vector<PatternMetaData::SegmentsList> lists(static_cast<size_t>(colors));
    for (int c = 0; c < colors; ++c) palette.push_back({static_cast<uint8_t>(40 * c), 90, 200, 255});
    for (const PlacedSegment& s : segments) {
        auto& list = lists[static_cast<size_t>(s.color)].Segments;
        const Engine::Color32 key{static_cast<uint8_t>(s.color + 1), static_cast<uint8_t>(list.size()), 0, 0};
        list.emplace_back(key, s.area, s.x, s.y, s.radius);
    }
    auto pattern = MakePattern(PatternMetaData("placed", std::move(palette), std::move(lists), 1, false).ToJsonText());
    pattern->AddTextureToContent(std::make_shared<Engine::Texture2D>(width, height, Engine::PixelFormat::RGB24),
                                 SegmentsFile);
    pattern->Init(false);
    return pattern;
}

}  // namespace NumbersTests
