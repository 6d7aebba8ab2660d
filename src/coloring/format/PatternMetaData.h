#pragma once
// The "meta" file of a picture: its palette and, per palette colour, the segments of that colour.
// The packager builds it with the constructor and writes it with ToJsonText; the game reads it
// with ReadFromText, then Init builds what is derived from it: the flat list of all segments and
// the order in which colours are numbered.
//
// JSON: one compact object of the five stored fields, written in the packager's order ("_id",
// "_colors", "_segmentsList", "_formatVersion", "_detailsFeature"), every key present. Reading
// accepts any order, ignores unknown keys and leaves a missing key at its initial value. A read
// file is checked before it is used: at most MaxColors colours, one segment list per colour, at
// most MaxSegmentsOfOneColor segments a colour, every segment six values whose key red and green
// match its colour and place, areas and radii not negative.
//
// After Init the model never changes. It holds its segments in place, so it is neither copied
// nor moved.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "coloring/format/SegmentModel.h"
#include "engine/Color.h"
#include "engine/OperationResult.h"
#include "engine/records/Record.h"

namespace Tintora::Coloring {

// A palette colour: four 8-bit channels.
struct MetaColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
    TINTORA_RECORD(MetaColor, r, g, b, a)
};

class PatternMetaData final {
public:
    // A read "meta" longer than this is refused before it is parsed.
    static constexpr size_t MaxTextBytes = 16u * 1024u * 1024u;

    struct SegmentsList {
        std::vector<SegmentModel> Segments;
        TINTORA_RECORD(SegmentsList, Segments)
    };

    // The stored fields, as they are written.
    struct Fields {
        std::string _id;
        std::vector<MetaColor> _colors;
        std::vector<SegmentsList> _segmentsList;
        int32_t _formatVersion = 0;
        bool _detailsFeature = false;
        TINTORA_RECORD(Fields, _id, _colors, _segmentsList, _formatVersion, _detailsFeature)
    };

    PatternMetaData() = default;
    PatternMetaData(std::string id, std::vector<MetaColor> colors, std::vector<SegmentsList> segmentsList,
                    int32_t formatVersion, bool detailsFeature);
    PatternMetaData(const PatternMetaData&) = delete;
    PatternMetaData& operator=(const PatternMetaData&) = delete;

    // Overlays the JSON text on the stored fields and checks the result. Only before Init; on
    // failure the model is left as it was and the message says why.
    Engine::OperationResult ReadFromText(std::string_view text);
    std::string ToJsonText() const;
    // The checks ReadFromText runs on what it read.
    Engine::OperationResult CheckBounds() const;

    // Builds the flat segment list (once) and the sorted colour order.
    void Init();
    bool IsInited() const { return _sorted; }

    const Fields& Stored() const { return _fields; }
    const std::string& Id() const { return _fields._id; }
    bool IsDetailsFeatureSupported() const { return _fields._detailsFeature; }

    // The colour indices in the order they are numbered: the number shown for a colour is its
    // position here + 1.
    const std::vector<int>& SortedColors() const { return _sortedColors; }
    const std::vector<int>& Colors() const { return _sortedColors; }
    // The sorted position of a colour (0-based); -1 for an unknown colour.
    int GetSortedColorIndex(int colorIndex) const;
    int ColorsCount() const { return static_cast<int>(_fields._colors.size()); }

    // The per-colour segment lists, in colour-index order.
    const std::vector<SegmentsList>& AllSegments() const { return _fields._segmentsList; }
    // Every segment, colour by colour in colour-index order and within a colour in list order;
    // a segment's position here is its flat index.
    std::span<const SegmentModel* const> SegmentsFlatList() const { return _flatList; }
    // The flat index of that very segment object; -1 for a segment of no list of this model.
    int FlatIndexOf(const SegmentModel& segment) const;
    // The flat index of the segment of a colour and green index; -1 when there is none.
    int FlatIndexOf(int colorIndex, int segmentIndex) const;

    // The palette colour; opaque black for an unknown index.
    Engine::Color32 GetColorByIndex(int index) const;
    // Segments of a colour; 0 for an unknown index.
    int GetSegmentsCount(int colorIndex) const;
    // The segment a key's red and green name; null for red below RedMin or a key outside the lists.
    const SegmentModel* GetSegmentByColorKey(Engine::Color32 key) const;
    // The segments of the colour whose key red is given; null below RedMin or for an unknown colour.
    const std::vector<SegmentModel>* GetSegmentsByColorKey(int colorKeyR) const;
    // The largest area among the colour's segments; 0 for none.
    int32_t GetBiggestSegmentArea(int colorIndex) const;

private:
    void BuildFlatList();
    void SortColors();
    bool IsColorIndex(int colorIndex) const { return colorIndex >= 0 && colorIndex < ColorsCount(); }

    Fields _fields;
    std::vector<const SegmentModel*> _flatList;
    // Flat index of each colour's first segment.
    std::vector<int> _colorOffsets;
    bool _flatListBuilt = false;
    std::vector<int> _sortedColors;
    std::vector<int> _sortedPositionOfColor;
    bool _sorted = false;
};

}  // namespace Tintora::Coloring
