/*
 * Lays reward lines out as cells in rows. Fill first has MakeRows prepare enough rows for all
 * lines, then AddCell places each line by its running index, and finally the rows are marked for a
 * new layout. _containers holds the rows in order, and AddCell depends on it being filled
 * beforehand.
 */
#include "economy/rewardpopups/RewardsContainer.h"

#include "economy/rewardpopups/RewardView.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Tintora::Economy {

void RewardsContainer::MakeRows(size_t lineCount) {
    _containers.clear();
    Engine::SceneObject* first = horizontalContainer.Get();
    if (!first) {
        Engine::Log::Error("RewardsContainer: no first row; no reward is shown", this);
        return;
    }
    _containers.emplace_back(first);
    // Rounds up: 7 lines give (7 + 2) / 3 = 3 rows. 0 lines give 0, yet the first row is already
    // in the list, and the loop starts at 1 so as not to make it again.
    const size_t rows = (lineCount + MAX_COUNT_IN_ROW - 1) / MAX_COUNT_IN_ROW;
    Engine::SceneObject* parent = first->Parent();
    for (size_t row = 1; row < rows; ++row) {
        Engine::Ref<Engine::SceneObject> made = OwnerLoop().PrefabRegistry().Instantiate(rowTemplate, parent);
        if (made) _containers.push_back(made);
    }
}

// Index 4 belongs to row 4 / 3 = 1, the second one. A line without a row or a view adds no cell,
// so the result can be shorter than the list of lines.
template <class TLine>
void RewardsContainer::AddCell(const TLine& line, size_t index, std::vector<Engine::Ref<RewardView>>& cells) {
    const size_t row = index / MAX_COUNT_IN_ROW;
    Engine::SceneObject* parent = row < _containers.size() ? _containers[row].Get() : nullptr;
    if (!parent) return;
    Engine::Ref<Engine::SceneObject> made = OwnerLoop().PrefabRegistry().Instantiate(rewardViewTemplate, parent);
    RewardView* view = made ? made->GetComponent<RewardView>() : nullptr;
    if (!view) {
        Engine::Log::Error("RewardsContainer: the cell template " + rewardViewTemplate + " has no reward view", this);
        return;
    }
    // The line's type selects the matching Init overload; the counter is on and the amount is not
    // multiplied.
    view->Init(line, true, 1);
    cells.emplace_back(view);
}

std::vector<Engine::Ref<RewardView>> RewardsContainer::Fill(const DropTableRewardData& rewardsData) {
    MakeRows(rewardsData.CurrencyRewards.size() + rewardsData.ItemRewards.size());
    std::vector<Engine::Ref<RewardView>> cells;
    size_t index = 0;
    // The index runs on across both lists, so items continue in the row where the currencies
    // stopped.
    for (const CurrencyReward& line : rewardsData.CurrencyRewards) AddCell(line, index++, cells);
    for (const ItemReward& line : rewardsData.ItemRewards) AddCell(line, index++, cells);
    // Done after the last cell is added, so the layout takes in every cell of a row.
    for (const Engine::Ref<Engine::SceneObject>& row : _containers) {
        if (row) Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*row);
    }
    return cells;
}

// Wraps the plain currency list with an empty item list, so both kinds of data share one path.
std::vector<Engine::Ref<RewardView>> RewardsContainer::Fill(const DataReward& rewardsData) {
    return Fill(DropTableRewardData{rewardsData.Rewards, {}});
}

}  // namespace Tintora::Economy
