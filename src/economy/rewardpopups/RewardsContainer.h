#pragma once
// The grid of a reward popup: rows of at most three reward cells, the currency lines first, then
// the item lines, each cell made from the cell template in its row. The first row is part of the
// popup's template; every further row is made from the row template under the same parent.

#include <string>
#include <vector>

#include "economy/items/DropTableRewardData.h"
#include "economy/rewardpopups/OpenRewardPopupData.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tintora::Economy {

class RewardView;

class RewardsContainer : public Engine::Component {
public:
    static constexpr int MAX_COUNT_IN_ROW = 3;

    // The first row, part of the template.
    Engine::Ref<Engine::SceneObject> horizontalContainer;
    // Addresses of the row template and of the cell template (a RewardView on its root).
    std::string rowTemplate;
    std::string rewardViewTemplate;

    // The cells made, in line order; one empty row when there are no lines.
    std::vector<Engine::Ref<RewardView>> Fill(const DropTableRewardData& rewardsData);
    std::vector<Engine::Ref<RewardView>> Fill(const DataReward& rewardsData);
    const std::vector<Engine::Ref<Engine::SceneObject>>& Rows() const { return _containers; }

private:
    void MakeRows(size_t lineCount);
    template <class TLine>
    void AddCell(const TLine& line, size_t index, std::vector<Engine::Ref<RewardView>>& cells);

    std::vector<Engine::Ref<Engine::SceneObject>> _containers;
};

}  // namespace Tintora::Economy
