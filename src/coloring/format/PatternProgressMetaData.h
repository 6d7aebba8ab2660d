#pragma once
// The "progressmeta" file of a picture: which segments of each colour are coloured, in what
// order they were coloured, the minutes spent colouring and the boosters used. Read with
// ReadFromText (or left fresh), completed by Init against the picture's meta, then only grows.
//
// JSON: one compact object, keys in the order "_segmentsColored", "_segmentsColoredHistory",
// "_coloredMinutes", "_boosterUsedCount", "_protectedColors", "_misscoloredPixels", every key
// present, then "_stickers" (the finished picture's sticker records) only while it holds some. Reading accepts any order, ignores unknown keys and leaves a missing key at its
// initial value (a missing list reads as an empty one until Init fills it).
//
// A saved progress comes from the device and may not fit the meta it is opened with (a picture
// republished, a file cut short or edited). Init makes it fit, with a warning for each repair:
// the per-colour lists are padded or cut to the colour count, entries that name no segment or
// repeat one are dropped, and the history holds each coloured segment exactly once, so that it
// can never count a picture as finished before every segment is coloured.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coloring/StickersData.h"
#include "coloring/format/PatternMetaData.h"
#include "coloring/format/SegmentModel.h"
#include "engine/EventSource.h"
#include "engine/OperationResult.h"
#include "engine/records/Record.h"

namespace Tintora::Coloring {

class PatternProgressMetaData final {
public:
    static constexpr size_t MaxTextBytes = 4u * 1024u * 1024u;

    struct SegmentsIDList {
        std::vector<int32_t> SegmentsID;
        TINTORA_RECORD(SegmentsIDList, SegmentsID)
    };

    // The stored fields, as they are written.
    struct Fields {
        std::vector<SegmentsIDList> _segmentsColored;
        std::vector<int32_t> _segmentsColoredHistory;
        int32_t _coloredMinutes = 0;
        int32_t _boosterUsedCount = 0;
        std::vector<int32_t> _protectedColors;
        std::vector<int32_t> _misscoloredPixels;
        std::optional<std::vector<StickersData>> _stickers;
        TINTORA_RECORD(Fields, _segmentsColored, _segmentsColoredHistory, _coloredMinutes, _boosterUsedCount,
                       _protectedColors, _misscoloredPixels, _stickers)
    };

    PatternProgressMetaData() = default;
    PatternProgressMetaData(const PatternProgressMetaData&) = delete;
    PatternProgressMetaData& operator=(const PatternProgressMetaData&) = delete;

    // Overlays the JSON text on the stored fields; on failure nothing changes.
    Engine::OperationResult ReadFromText(std::string_view text);
    std::string ToJsonText() const;
    // Forgets every stored value and the meta (subscribers stay): a fresh progress.
    void Reset();

    // Remembers the meta and makes the stored lists fit it (see above). The meta must be inited
    // and outlive this progress.
    void Init(const PatternMetaData& metaData);
    const PatternMetaData* MetaData() const { return _metaData; }
    const Fields& Stored() const { return _fields; }

    // Raised with the segment each time one is coloured, then once more when it was the last.
    Engine::EventSource<const SegmentModel&>& SegmentColoredEvent() { return _segmentColoredEvent; }
    Engine::EventSource<>& AllSegmentsColoredEvent() { return _allSegmentsColoredEvent; }

    // Whether the segment's green index is among its colour's coloured ones; false for a colour
    // outside the lists.
    bool IsSegmentColored(const SegmentModel& segment) const;
    // Records a segment of the meta; false (and nothing raised) when it was coloured already or
    // is not a segment of the meta.
    bool AddColoredSegment(const SegmentModel& segment);
    // The same without raising anything: for coloured work found again while the picture opens
    // (in the saved picture, when this list had lost it), before anything shows the progress.
    bool RecordRecoveredSegment(const SegmentModel& segment);
    // Coloured segments of a colour; 0 for an unknown index.
    int GetSegmentsColoredCount(int colorIndex) const;
    bool IsAllSegmentsOfColorColored(int colorIndex) const;
    bool IsAllSegmentsColored() const;
    // Finished colours over the per-colour lists, 0 to 1 (0 without lists). A colour without
    // segments counts as finished.
    float GetSegmentsColoredPercent() const;

    const std::vector<int32_t>& SegmentsColoredHistory() const { return _fields._segmentsColoredHistory; }
    int32_t ColoredMinutes() const { return _fields._coloredMinutes; }
    int32_t BoosterUsedCount() const { return _fields._boosterUsedCount; }
    // Adds the minutes; negative minutes add nothing and the total stops at the largest integer.
    void AddColoredTime(int64_t minutes);
    void AddBoosterUsed();

    bool IsColorProtected(int colorIndex) const;
    // Adds a colour index of the meta once.
    void ProtectColor(int colorIndex);
    const std::vector<int32_t>& GetProtectColors() const { return _fields._protectedColors; }

    bool AddMisscoloredPixels(int32_t pixel);
    bool RemoveMisscoloredPixels(int32_t pixel);
    bool PixelBlocked(int32_t pixel) const;
    const std::vector<int32_t>& GetMisscoloredPixels() const { return _fields._misscoloredPixels; }
    void ClearsMisscoloredPixels() { _fields._misscoloredPixels.clear(); }

    // The sticker records as read or set; the list is checked by whoever shows them.
    std::vector<StickersData> Stickers() const { return _fields._stickers.value_or(std::vector<StickersData>{}); }
    // An empty list leaves the key out.
    void SetStickers(const std::vector<StickersData>& stickers);

private:
    void FitColoredListsToMeta();
    void FitHistoryToColoredLists();
    bool IsKnownColor(int colorIndex) const;
    bool Record(const SegmentModel& segment);

    Fields _fields;
    const PatternMetaData* _metaData = nullptr;
    // One flag per flat index of the meta: coloured.
    std::vector<uint8_t> _coloredFlags;
    Engine::EventSource<const SegmentModel&> _segmentColoredEvent;
    Engine::EventSource<> _allSegmentsColoredEvent;
};

}  // namespace Tintora::Coloring
