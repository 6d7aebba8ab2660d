/*
 * Keeps the coloured segments of a picture in three matching forms: green indices listed per
 * colour, flat indices in the order of colouring, and one flag per flat index for quick tests.
 * Text is overlaid first, then Init repairs the lists against the meta and builds the flags, which
 * are not stored. From then on new segments enter through Record, which updates all three
 * together. The counting methods compare list sizes alone, so their answers hold only while the
 * three forms agree.
 */
#include "coloring/format/PatternProgressMetaData.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"

namespace Tintora::Coloring {
namespace {

using Engine::OperationResult;

constexpr std::string_view LogPrefix = "PatternProgressMetaData : ";

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void Warn(const std::string& message) { Engine::Log::Warning(std::string(LogPrefix) + message); }

}  // namespace

// Changes the stored fields only; the flags are not rebuilt here, so Init has to follow before
// they describe what was read. The size is checked before any parsing, and a text of exactly
// MaxTextBytes is still accepted.
OperationResult PatternProgressMetaData::ReadFromText(std::string_view text) {
    if (text.size() > MaxTextBytes) {
        return OperationResult::Failure("the progress is " + std::to_string(text.size()) + " bytes long, more than " +
                                        std::to_string(MaxTextBytes));
    }
    return Engine::Records::OverlayFromText(_fields, text);
}

std::string PatternProgressMetaData::ToJsonText() const { return Engine::Records::WriteJsonText(_fields); }

// With the meta gone, Record refuses every segment until the next Init. The emptied per-colour
// lists also let that Init size them without a warning.
void PatternProgressMetaData::Reset() {
    _fields = Fields{};
    _metaData = nullptr;
    _coloredFlags.clear();
}

void PatternProgressMetaData::Init(const PatternMetaData& metaData) {
    _metaData = &metaData;
    // A fresh progress, or one read without this key, has no lists yet. Sizing them here keeps
    // that ordinary case from being reported as a mismatch by FitColoredListsToMeta.
    if (_fields._segmentsColored.empty()) {
        _fields._segmentsColored.resize(static_cast<size_t>(metaData.ColorsCount()));
    }
    // The order matters: this call rebuilds the flags and leaves only ids that resolve to a
    // segment, and the history repair below relies on both.
    FitColoredListsToMeta();
    FitHistoryToColoredLists();
    if (_fields._coloredMinutes < 0 || _fields._boosterUsedCount < 0) {
        Warn("negative minutes or booster count read as 0");
        _fields._coloredMinutes = std::max(_fields._coloredMinutes, 0);
        _fields._boosterUsedCount = std::max(_fields._boosterUsedCount, 0);
    }
}

// Builds the flags from the per-colour lists while trimming those lists. With 5 stored lists and 3
// colours the last two lists are cut; with 2 stored lists an empty third is added.
void PatternProgressMetaData::FitColoredListsToMeta() {
    const size_t colors = static_cast<size_t>(_metaData->ColorsCount());
    if (_fields._segmentsColored.size() != colors) {
        Warn("_segmentsColored holds " + std::to_string(_fields._segmentsColored.size()) + " lists for " +
             std::to_string(colors) + " colours; fitted to the colours");
        _fields._segmentsColored.resize(colors);
    }
    _coloredFlags.assign(_metaData->SegmentsFlatList().size(), 0);
    for (size_t color = 0; color < colors; ++color) {
        std::vector<int32_t>& ids = _fields._segmentsColored[color].SegmentsID;
        const size_t before = ids.size();
        // The flag doubles as the test for repeats, so the first entry of a segment stays and
        // later ones go. For a colour with segments 0 to 4, the ids {2, 2, 7} become {2}: the
        // second 2 finds its flag set and 7 has no flat index.
        std::erase_if(ids, [&](int32_t id) {
            const int flat = _metaData->FlatIndexOf(static_cast<int>(color), id);
            if (flat < 0 || _coloredFlags[static_cast<size_t>(flat)]) return true;
            _coloredFlags[static_cast<size_t>(flat)] = 1;
            return false;
        });
        if (ids.size() != before) {
            Warn("dropped " + std::to_string(before - ids.size()) + " coloured entries of colour " +
                 std::to_string(color) + " that name no segment or repeat one");
        }
    }
}

// Makes the history a list of exactly the flagged segments, each once, keeping the stored order
// and putting missing ones at the end. If flat indices 0, 3 and 5 of 6 are coloured and the
// history is {3, 3, 9}, the repeat and the 9 are dropped, then 0 and 5 are appended, which is
// reported as 2 dropped and 2 added.
void PatternProgressMetaData::FitHistoryToColoredLists() {
    std::vector<int32_t>& history = _fields._segmentsColoredHistory;
    std::vector<uint8_t> inHistory(_coloredFlags.size(), 0);
    const size_t before = history.size();
    std::erase_if(history, [&](int32_t flat) {
        // The range is tested before the index is used on either flag array, since a stored
        // history may hold any integer.
        if (flat < 0 || static_cast<size_t>(flat) >= _coloredFlags.size()) return true;
        const auto index = static_cast<size_t>(flat);
        if (!_coloredFlags[index] || inHistory[index]) return true;
        inHistory[index] = 1;
        return false;
    });
    // Taken before the appends below, which grow the history and would spoil the difference.
    const size_t dropped = before - history.size();
    size_t appended = 0;
    for (const SegmentsIDList& list : _fields._segmentsColored) {
        for (const int32_t id : list.SegmentsID) {
            // The list's offset within the vector is its colour index. The cast to an unsigned
            // index relies on FitColoredListsToMeta having removed every id whose flat index is
            // negative.
            const auto flat = static_cast<size_t>(
                _metaData->FlatIndexOf(static_cast<int>(&list - _fields._segmentsColored.data()), id));
            if (inHistory[flat]) continue;
            inHistory[flat] = 1;
            history.push_back(static_cast<int32_t>(flat));
            ++appended;
        }
    }
    if (dropped > 0 || appended > 0) {
        Warn("the colouring history did not match the coloured segments: " + std::to_string(dropped) +
             " entries dropped, " + std::to_string(appended) + " added");
    }
}

bool PatternProgressMetaData::IsKnownColor(int colorIndex) const {
    return colorIndex >= 0 && static_cast<size_t>(colorIndex) < _fields._segmentsColored.size();
}

// After Init the answer comes from one flag; before it there are no flags to read, so the colour's
// stored list is searched instead.
bool PatternProgressMetaData::IsSegmentColored(const SegmentModel& segment) const {
    const int color = segment.ColorIndex();
    if (!IsKnownColor(color)) return false;
    if (_metaData) {
        const int flat = _metaData->FlatIndexOf(color, segment.Index());
        return flat >= 0 && _coloredFlags[static_cast<size_t>(flat)] != 0;
    }
    return Contains(_fields._segmentsColored[static_cast<size_t>(color)].SegmentsID, segment.Index());
}

bool PatternProgressMetaData::AddColoredSegment(const SegmentModel& segment) {
    if (!Record(segment)) return false;
    // Raised after the segment is recorded, so a subscriber that queries the progress already sees
    // it as coloured. The event for the whole picture follows, and a refused segment reaches
    // neither.
    _segmentColoredEvent.Raise(segment);
    if (IsAllSegmentsColored()) _allSegmentsColoredEvent.Raise();
    return true;
}

bool PatternProgressMetaData::RecordRecoveredSegment(const SegmentModel& segment) { return Record(segment); }

// All checks come before the first write, so a refusal leaves flags, list and history as they
// were. The list takes the green index and the history the flat one: segment 5 of colour 2 at flat
// index 17 adds 5 to list 2 and 17 to the history.
bool PatternProgressMetaData::Record(const SegmentModel& segment) {
    if (!_metaData) return false;
    const int flat = _metaData->FlatIndexOf(segment);
    if (flat < 0 || !IsKnownColor(segment.ColorIndex()) || _coloredFlags[static_cast<size_t>(flat)]) return false;
    _coloredFlags[static_cast<size_t>(flat)] = 1;
    _fields._segmentsColored[static_cast<size_t>(segment.ColorIndex())].SegmentsID.push_back(segment.Index());
    _fields._segmentsColoredHistory.push_back(flat);
    return true;
}

int PatternProgressMetaData::GetSegmentsColoredCount(int colorIndex) const {
    if (!IsKnownColor(colorIndex)) return 0;
    return static_cast<int>(_fields._segmentsColored[static_cast<size_t>(colorIndex)].SegmentsID.size());
}

bool PatternProgressMetaData::IsAllSegmentsOfColorColored(int colorIndex) const {
    const int segments = _metaData ? _metaData->GetSegmentsCount(colorIndex) : 0;
    return GetSegmentsColoredCount(colorIndex) >= segments;
}

// Comparing sizes is enough because the history holds no segment twice and nothing outside the
// meta, which Init establishes and Record preserves.
bool PatternProgressMetaData::IsAllSegmentsColored() const {
    if (!_metaData) return false;
    return _fields._segmentsColoredHistory.size() >= _metaData->SegmentsFlatList().size();
}

// Progress moves in whole colours: with 4 lists and one colour finished the result is 0.25,
// however many segments of the other three are coloured.
float PatternProgressMetaData::GetSegmentsColoredPercent() const {
    const size_t lists = _fields._segmentsColored.size();
    if (lists == 0) return 0.0f;
    size_t finished = 0;
    for (size_t color = 0; color < lists; ++color) {
        if (IsAllSegmentsOfColorColored(static_cast<int>(color))) ++finished;
    }
    return static_cast<float>(finished) / static_cast<float>(lists);
}

void PatternProgressMetaData::AddColoredTime(int64_t minutes) {
    if (minutes <= 0) return;
    // Added in 64 bits so that the sum can pass the 32-bit limit before it is cut: 2147483600
    // stored minutes plus 100 make 2147483700, which is kept as 2147483647.
    const int64_t total = static_cast<int64_t>(_fields._coloredMinutes) + minutes;
    _fields._coloredMinutes = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

void PatternProgressMetaData::AddBoosterUsed() {
    if (_fields._boosterUsedCount < std::numeric_limits<int32_t>::max()) ++_fields._boosterUsedCount;
}

// Init does not trim the protected list, so the colour is checked here too: a stored index outside
// the per-colour lists reads as not protected.
bool PatternProgressMetaData::IsColorProtected(int colorIndex) const {
    return IsKnownColor(colorIndex) && Contains(_fields._protectedColors, colorIndex);
}

void PatternProgressMetaData::ProtectColor(int colorIndex) {
    if (IsKnownColor(colorIndex) && !Contains(_fields._protectedColors, colorIndex)) {
        _fields._protectedColors.push_back(colorIndex);
    }
}

bool PatternProgressMetaData::AddMisscoloredPixels(int32_t pixel) {
    if (Contains(_fields._misscoloredPixels, pixel)) return false;
    _fields._misscoloredPixels.push_back(pixel);
    return true;
}

bool PatternProgressMetaData::RemoveMisscoloredPixels(int32_t pixel) {
    auto found = std::find(_fields._misscoloredPixels.begin(), _fields._misscoloredPixels.end(), pixel);
    if (found == _fields._misscoloredPixels.end()) return false;
    _fields._misscoloredPixels.erase(found);
    return true;
}

void PatternProgressMetaData::SetStickers(const std::vector<StickersData>& stickers) {
    if (stickers.empty()) {
        _fields._stickers.reset();
        return;
    }
    _fields._stickers = stickers;
}

bool PatternProgressMetaData::PixelBlocked(int32_t pixel) const { return Contains(_fields._misscoloredPixels, pixel); }

}  // namespace Tintora::Coloring
