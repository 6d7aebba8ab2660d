/*
 * Reads, checks and indexes a picture's palette and segments. ReadFromText replaces the stored
 * fields only if the parsed result passes CheckBounds, and Init then derives the flat list and the
 * numbering order from them. Lookups by key or colour read the stored lists directly and work
 * before Init, while sorted positions and flat indices give -1 until it has run. The flat list
 * points into the stored lists, so these must stay unchanged once it is built.
 */
#include "coloring/format/PatternMetaData.h"

#include <algorithm>

namespace Tintora::Coloring {
namespace {

using Engine::OperationResult;

// Returns an empty string for a valid segment, otherwise the first problem found. The value count
// is tested first, so the accessors below run only on a segment with the full set of values.
std::string SegmentProblem(size_t colorIndex, size_t position, const SegmentModel& segment) {
    const std::string where = "segment " + std::to_string(position) + " of colour " + std::to_string(colorIndex);
    if (segment.d.size() != SegmentModel::FieldCount) {
        return where + " holds " + std::to_string(segment.d.size()) + " values instead of " +
               std::to_string(SegmentModel::FieldCount);
    }
    // The key must repeat the segment's place in the lists, since lookups index by it: position 7
    // of colour 4 needs red 5 (4 + RedMin) and green 7.
    if (segment.KeyR() != static_cast<int>(colorIndex) + ColoringConstants::RedMin ||
        segment.KeyG() != static_cast<int>(position)) {
        return where + " is keyed " + std::to_string(segment.KeyR()) + ", " + std::to_string(segment.KeyG());
    }
    if (segment.GetArea() < 0 || segment.GetArea() > ColoringConstants::SegmentAreaMaxPossible) {
        return where + " has the area " + std::to_string(segment.GetArea());
    }
    if (segment.GetNumberRadius() < 0) return where + " has the number radius " + std::to_string(segment.GetNumberRadius());
    return {};
}

}  // namespace

// Stores the parts without checking them; CheckBounds has to be called separately for a model
// built this way.
PatternMetaData::PatternMetaData(std::string id, std::vector<MetaColor> colors, std::vector<SegmentsList> segmentsList,
                                 int32_t formatVersion, bool detailsFeature)
    : _fields{std::move(id), std::move(colors), std::move(segmentsList), formatVersion, detailsFeature} {}

OperationResult PatternMetaData::ReadFromText(std::string_view text) {
    // Replacing the fields after Init would leave the flat list pointing at destroyed segments and
    // the sorted order describing another palette.
    if (_flatListBuilt || _sorted) return OperationResult::Failure("the meta is read once, before it is used");
    if (text.size() > MaxTextBytes) {
        return OperationResult::Failure("the meta is " + std::to_string(text.size()) + " bytes long, more than " +
                                        std::to_string(MaxTextBytes));
    }
    // Parsing works on a copy, so keys missing from the text keep their present values and a
    // failed parse leaves the model untouched.
    Fields read = _fields;
    if (auto result = Engine::Records::OverlayFromText(read, text); !result) return result;
    // CheckBounds looks at _fields, so the new values are swapped in for the check and swapped
    // back out if it fails.
    std::swap(_fields, read);
    if (OperationResult bounds = CheckBounds(); !bounds) {
        std::swap(_fields, read);
        return bounds;
    }
    return OperationResult::Success();
}

std::string PatternMetaData::ToJsonText() const { return Engine::Records::WriteJsonText(_fields); }

OperationResult PatternMetaData::CheckBounds() const {
    const size_t colors = _fields._colors.size();
    if (colors > static_cast<size_t>(ColoringConstants::MaxColors)) {
        return OperationResult::Failure("the meta holds " + std::to_string(colors) + " colours, more than " +
                                        std::to_string(ColoringConstants::MaxColors));
    }
    // Must pass before the loop below, which indexes the segment lists by colour.
    if (_fields._segmentsList.size() != colors) {
        return OperationResult::Failure("the meta holds " + std::to_string(_fields._segmentsList.size()) +
                                        " segment lists for " + std::to_string(colors) + " colours");
    }
    for (size_t color = 0; color < colors; ++color) {
        const std::vector<SegmentModel>& segments = _fields._segmentsList[color].Segments;
        if (segments.size() > static_cast<size_t>(ColoringConstants::MaxSegmentsOfOneColor)) {
            return OperationResult::Failure("colour " + std::to_string(color) + " of the meta holds " +
                                            std::to_string(segments.size()) + " segments, more than " +
                                            std::to_string(ColoringConstants::MaxSegmentsOfOneColor));
        }
        for (size_t position = 0; position < segments.size(); ++position) {
            if (std::string problem = SegmentProblem(color, position, segments[position]); !problem.empty()) {
                return OperationResult::Failure("the meta's " + problem);
            }
        }
    }
    return OperationResult::Success();
}

void PatternMetaData::Init() {
    if (!_flatListBuilt) BuildFlatList();
    SortColors();
}

// Each offset is the flat list's size before the colour's segments are added. Lists of 3, 0 and 2
// segments give offsets 0, 3, 3 and five entries; an empty colour shares its offset with the next
// one.
void PatternMetaData::BuildFlatList() {
    _flatListBuilt = true;
    _colorOffsets.clear();
    _colorOffsets.reserve(_fields._segmentsList.size());
    for (const SegmentsList& list : _fields._segmentsList) {
        _colorOffsets.push_back(static_cast<int>(_flatList.size()));
        for (const SegmentModel& segment : list.Segments) _flatList.push_back(&segment);
    }
}

// Repeatedly picks one remaining colour. The lowest remaining index is the default, and a later
// colour displaces it only with a segment above SegmentAreaOptimal and fewer segments than the
// current candidate. Say colours 0, 1 and 2 have 10, 5 and 3 segments with largest areas 20000,
// 9000 and 16000: colour 2 goes first, then 0, since 1 has no large segment, then 1. The order is
// 2, 0, 1 and the positions by colour are 1, 2, 0.
void PatternMetaData::SortColors() {
    if (_sorted) return;
    _sorted = true;
    const int count = ColorsCount();
    std::vector<int> remaining(static_cast<size_t>(count));
    for (int color = 0; color < count; ++color) remaining[static_cast<size_t>(color)] = color;
    _sortedPositionOfColor.assign(static_cast<size_t>(count), -1);
    _sortedColors.clear();
    _sortedColors.reserve(static_cast<size_t>(count));
    while (!remaining.empty()) {
        size_t candidate = 0;
        for (size_t other = 1; other < remaining.size(); ++other) {
            const int color = remaining[other];
            // Both comparisons are strict: an area of exactly 15000 does not qualify, and on equal
            // counts the earlier candidate stays.
            if (GetBiggestSegmentArea(color) > ColoringConstants::SegmentAreaOptimal &&
                GetSegmentsCount(color) < GetSegmentsCount(remaining[candidate])) {
                candidate = other;
            }
        }
        const int chosen = remaining[candidate];
        _sortedPositionOfColor[static_cast<size_t>(chosen)] = static_cast<int>(_sortedColors.size());
        _sortedColors.push_back(chosen);
        // Erasing in place keeps the rest in ascending order, which the default choice of the
        // first entry relies on.
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(candidate));
    }
}

int PatternMetaData::GetSortedColorIndex(int colorIndex) const {
    if (colorIndex < 0 || static_cast<size_t>(colorIndex) >= _sortedPositionOfColor.size()) return -1;
    return _sortedPositionOfColor[static_cast<size_t>(colorIndex)];
}

int PatternMetaData::FlatIndexOf(int colorIndex, int segmentIndex) const {
    if (colorIndex < 0 || static_cast<size_t>(colorIndex) >= _colorOffsets.size()) return -1;
    if (segmentIndex < 0 || segmentIndex >= GetSegmentsCount(colorIndex)) return -1;
    return _colorOffsets[static_cast<size_t>(colorIndex)] + segmentIndex;
}

int PatternMetaData::FlatIndexOf(const SegmentModel& segment) const {
    const int index = FlatIndexOf(segment.ColorIndex(), segment.Index());
    // The index comes from the segment's own key, so the address is compared too: a copy, or a
    // segment of another model with the same key, gives -1.
    return index >= 0 && _flatList[static_cast<size_t>(index)] == &segment ? index : -1;
}

Engine::Color32 PatternMetaData::GetColorByIndex(int index) const {
    if (!IsColorIndex(index)) return {0, 0, 0, 255};
    const MetaColor& color = _fields._colors[static_cast<size_t>(index)];
    return {color.r, color.g, color.b, color.a};
}

int PatternMetaData::GetSegmentsCount(int colorIndex) const {
    if (colorIndex < 0 || static_cast<size_t>(colorIndex) >= _fields._segmentsList.size()) return 0;
    return static_cast<int>(_fields._segmentsList[static_cast<size_t>(colorIndex)].Segments.size());
}

const std::vector<SegmentModel>* PatternMetaData::GetSegmentsByColorKey(int colorKeyR) const {
    // Red 1 gives colour 0, while red 0, used by outline and background, gives -1 and so null.
    const int colorIndex = colorKeyR - ColoringConstants::RedMin;
    if (colorIndex < 0 || static_cast<size_t>(colorIndex) >= _fields._segmentsList.size()) return nullptr;
    return &_fields._segmentsList[static_cast<size_t>(colorIndex)].Segments;
}

const SegmentModel* PatternMetaData::GetSegmentByColorKey(Engine::Color32 key) const {
    const std::vector<SegmentModel>* segments = GetSegmentsByColorKey(key.r);
    // Green is the position within the colour's list; blue and alpha play no part.
    if (!segments || key.g >= segments->size()) return nullptr;
    return &(*segments)[key.g];
}

int32_t PatternMetaData::GetBiggestSegmentArea(int colorIndex) const {
    if (colorIndex < 0 || static_cast<size_t>(colorIndex) >= _fields._segmentsList.size()) return 0;
    int32_t biggest = 0;
    for (const SegmentModel& segment : _fields._segmentsList[static_cast<size_t>(colorIndex)].Segments) {
        biggest = std::max(biggest, segment.GetArea());
    }
    return biggest;
}

}  // namespace Tintora::Coloring
