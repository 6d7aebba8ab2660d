/*
 * Turns a prepared picture's colour count, segments and outline vertex count into display texts,
 * each paired with a colour that marks a broken limit. The set builder finds the smallest and
 * largest pixel counts first, then passes both through one helper that picks colour and error
 * together. Nothing is logged here: the error text travels inside the figure for whoever shows it.
 * The functions keep no state between calls.
 */
#include "tools/editor/EditSceneFigures.h"

#include <algorithm>

#include "coloring/format/ColoringConstants.h"
#include "engine/text/Format.h"

namespace Tintora::Tools::Editor {
namespace {

constexpr const char* ColorsCountText = "Colors count: {0}";
constexpr const char* SegmentsCountText = "Segments count: {0}";
constexpr const char* SegmentMinAreaText = "Segment min area: {0}";
constexpr const char* SegmentMaxAreaText = "Segment max area: {0}";
constexpr const char* OutlineVerticesText = "Outline vertices: ";

// Colour and error are chosen together, so an area figure is red exactly when it carries an error
// text.
Figure Warned(std::string text, bool warn, const char* error) {
    if (!warn) return {std::move(text), NormalColor, {}};
    return {std::move(text), WarningColor, error};
}

}  // namespace

int32_t FindSegmentsMinArea(const std::vector<Packager::RawSegmentData>& segments) {
    // An empty range makes min_element return end(), which must not be dereferenced.
    if (segments.empty()) return NoSegmentArea;
    return std::min_element(segments.begin(), segments.end(), [](const auto& a, const auto& b) {
               return a.GetPixelCount() < b.GetPixelCount();
           })->GetPixelCount();
}

int32_t FindSegmentsMaxArea(const std::vector<Packager::RawSegmentData>& segments) {
    if (segments.empty()) return NoSegmentArea;
    return std::max_element(segments.begin(), segments.end(), [](const auto& a, const auto& b) {
               return a.GetPixelCount() < b.GetPixelCount();
           })->GetPixelCount();
}

EditSceneFigureSet MakeEditSceneFigures(size_t colorsCount, const std::vector<Packager::RawSegmentData>& segments) {
    const int32_t minArea = FindSegmentsMinArea(segments);
    const int32_t maxArea = FindSegmentsMaxArea(segments);
    EditSceneFigureSet figures;
    figures.colorsCount = {Engine::Format(ColorsCountText, colorsCount), NormalColor, {}};
    figures.segmentsCount = {Engine::Format(SegmentsCountText, segments.size()), NormalColor, {}};
    // The comparisons are strict, so an area equal to either limit still passes.
    figures.segmentsAreaMin = Warned(Engine::Format(SegmentMinAreaText, minArea),
                                     minArea < Coloring::ColoringConstants::SegmentAreaMinPossible, SegmentTooSmallError);
    figures.segmentsAreaMax = Warned(Engine::Format(SegmentMaxAreaText, maxArea),
                                     maxArea > Coloring::ColoringConstants::SegmentAreaMaxPossible, SegmentTooBigError);
    return figures;
}

Figure OutlineVerticesFigure(size_t vertexCount) {
    // 65535 vertices stay white and 65536 turn red; neither case carries an error text.
    return {OutlineVerticesText + std::to_string(vertexCount),
            vertexCount >= OutlineVerticesLimit ? WarningColor : NormalColor, {}};
}

}  // namespace Tintora::Tools::Editor
