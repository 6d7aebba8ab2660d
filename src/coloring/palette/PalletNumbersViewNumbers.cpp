/*
 * Connects one picture's colour order and progress to the base palette. InitElement drops the
 * subscription to the previous picture, stores the new one and runs Init; ConnectStitchedEvent
 * then starts or stops listening to the picture held at that moment. While connected, each
 * coloured segment goes through OnSegmentColored, which updates, completes or removes its colour.
 */
#include "coloring/palette/PalletNumbersViewNumbers.h"

#include <algorithm>

#include "coloring/palette/PalletNumbersColorView.h"
#include "engine/Log.h"

namespace Tintora::Coloring {

void PalletNumbersViewNumbers::InitElement(const std::any& data) {
    std::shared_ptr<Pattern> pattern;
    // The pointer form of any_cast gives null for another held type instead of throwing, so both
    // holder types can be tried in turn.
    if (const auto* held = std::any_cast<std::shared_ptr<Pattern>>(&data)) {
        pattern = *held;
    } else if (const auto* content = std::any_cast<std::shared_ptr<PatternContent>>(&data)) {
        pattern = std::dynamic_pointer_cast<Pattern>(*content);
    }
    PalletNumbersView::InitElement(data);
    if (!pattern || !pattern->IsInited()) {
        Engine::Log::Error("PalletNumbersView: InitElement without a parsed picture", this);
        return;
    }
    // Must come before _pattern is replaced: the subscription id belongs to the old picture's
    // event, and ConnectStitchedEvent finds that event through _pattern.
    ConnectStitchedEvent(false);
    _pattern = std::move(pattern);
    Init(*_pattern);
}

void PalletNumbersViewNumbers::ConnectStitchedEvent(bool value) {
    // Repeated calls with the same value do nothing, which prevents a second subscription whose
    // predecessor's id would be lost.
    if (!_pattern || value == _connected) return;
    Engine::EventSource<const SegmentModel&>& event = _pattern->ProgressMetaData().SegmentColoredEvent();
    if (value) {
        _segmentSubscription = event.Subscribe([this](const SegmentModel& segment) { OnSegmentColored(segment); });
    } else {
        event.Unsubscribe(_segmentSubscription);
        _segmentSubscription = 0;
    }
    _connected = value;
}

int PalletNumbersViewNumbers::GetSortedColorIndex(int colorIndex) const {
    return _pattern ? _pattern->MetaData().GetSortedColorIndex(colorIndex) : -1;
}

int PalletNumbersViewNumbers::GetItemColorIndex(int index) const { return PalletNumbersView::GetItemColorIndex(index); }

// The result points into the held picture's metadata, so do not keep it past the next InitElement.
const std::vector<int>* PalletNumbersViewNumbers::GetSortedIndex() const {
    return _pattern ? &_pattern->MetaData().SortedColors() : nullptr;
}

void PalletNumbersViewNumbers::OnSegmentColored(const SegmentModel& segment) {
    const int color = segment.ColorIndex();
    const std::vector<int>& colors = PalletColors();
    if (std::find(colors.begin(), colors.end(), color) == colors.end()) return;
    const float percent = GetColorCompletePercent(color);
    if (percent >= 1.0f) CompleteColor(color);
    // SomeCellCompletes reads the cells' Completed state, so it is asked after CompleteColor and
    // this event, not before.
    UpdateColorPercentEvent().Raise(color, percent);
    // A finished colour whose cell is not in the strip now has no completion to wait for.
    if (percent >= 1.0f && !SomeCellCompletes(color)) RemoveColorView(color);
}

bool PalletNumbersViewNumbers::SomeCellCompletes(int colorIndex) const {
    for (const Engine::Ref<PalletNumbersColorView>& cell : Pallets()) {
        if (cell && cell->GameObject().ActiveInHierarchy() && cell->ColorIndex() == colorIndex && cell->Completed()) {
            return true;
        }
    }
    return false;
}

}  // namespace Tintora::Coloring
