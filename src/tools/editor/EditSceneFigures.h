#pragma once
// The figures of the edit scene that say whether a prepared picture can be uploaded: colours,
// segments, the smallest and largest segment (in texels) and the outline's vertex count, each
// with its text, its colour (red when it breaks a limit) and, for the areas, the error log.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "tools/packager/RawSegmentData.h"

namespace Tintora::Tools::Editor {

// A mesh index is 16 bits: from this many vertices on the outline can't be drawn in one piece.
inline constexpr size_t OutlineVerticesLimit = 65536;
inline constexpr int32_t NoSegmentArea = -1;
inline constexpr Engine::Color WarningColor{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Engine::Color NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr const char* SegmentTooSmallError = "EditSceneManager : was found segment smaller that min constant";
inline constexpr const char* SegmentTooBigError = "EditSceneManager : was found segment bigger that max constant";

struct Figure {
    std::string text;
    Engine::Color color = NormalColor;
    // The error the figure logs when it is shown; empty for none.
    std::string error;
};

struct EditSceneFigureSet {
    Figure colorsCount;
    Figure segmentsCount;
    Figure segmentsAreaMin;
    Figure segmentsAreaMax;
};

// The smallest and largest texel count over the segments; NoSegmentArea for none.
int32_t FindSegmentsMinArea(const std::vector<Packager::RawSegmentData>& segments);
int32_t FindSegmentsMaxArea(const std::vector<Packager::RawSegmentData>& segments);

EditSceneFigureSet MakeEditSceneFigures(size_t colorsCount, const std::vector<Packager::RawSegmentData>& segments);
// "Outline vertices: " + count, red from OutlineVerticesLimit on.
Figure OutlineVerticesFigure(size_t vertexCount);

}  // namespace Tintora::Tools::Editor
