#pragma once
// PalletNumbersViewNumbers: the palette of a colour-by-number picture. InitElement takes the
// picture (a std::shared_ptr to the Pattern or to its PatternContent) and fills the palette in
// the picture's colour order. It follows the picture's coloured segments: a colour's progress
// goes to the cells, and a colour whose last segment is coloured is completed. When no cell
// shows that colour (it is scrolled out of the strip), the palette removes it itself.

#include <any>
#include <memory>

#include "coloring/Pattern.h"
#include "coloring/palette/PalletNumbersView.h"

namespace Tintora::Coloring {

class PalletNumbersViewNumbers : public PalletNumbersView {
public:
    void InitElement(const std::any& data) override;
    using PalletNumbersView::InitElement;

    void ConnectStitchedEvent(bool value) override;
    int GetSortedColorIndex(int colorIndex) const override;
    int GetItemColorIndex(int index) const override;
    const std::vector<int>* GetSortedIndex() const override;

    const std::shared_ptr<Pattern>& GetPattern() const { return _pattern; }

private:
    void OnSegmentColored(const SegmentModel& segment);
    bool SomeCellCompletes(int colorIndex) const;

    std::shared_ptr<Pattern> _pattern;
    Engine::SubscriptionId _segmentSubscription = 0;
    bool _connected = false;
};

}  // namespace Tintora::Coloring
