#pragma once
// One day cell of the daily-bonus week. Its own day model decides its state: today's cell
// (claimable), a claimed day (faded, with a tick), a day to come, a skipped day (its marker,
// no rewards). The rewards it shows may be another day's: the set's rewards move past skipped
// days. The seventh day, when the week has a skipped day, shows its rewards in grey.

#include <memory>
#include <optional>
#include <vector>

#include "economy/dailybonus/DailyBonusServiceConfig.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/IconLoader.h"
#include "ui/text/UniversalText.h"

namespace Engine {
class Material;
class SceneObject;
}  // namespace Engine

namespace Tintora::Economy {

class DailyRewardView : public Engine::Component {
public:
    // Scene settings.
    Engine::Ref<Engine::SceneObject> _today;
    Engine::Ref<Engine::SceneObject> _nextDay;
    Engine::Ref<Engine::SceneObject> _fade;
    Engine::Ref<Engine::SceneObject> _daySkip;
    // One per reward currency, in the rewards' order.
    std::vector<Engine::Ref<UI::IconView>> _rewardViews;
    Engine::Ref<UI::UniversalText> _dayTitleText;
    std::shared_ptr<Engine::Material> _grayMat;

    // Sets the cell's own model and its state; false for a skipped unclaimed day.
    bool Init(const MultiplyCurrencyBonusInfoModel& model);
    // Shows the rewards of that model.
    void InitReward(const MultiplyCurrencyBonusInfoModel& model);
    // Shows no rewards (a skipped day).
    void ClearRewards();
    void UpdateView();
    // Greys the reward icons once they are collected.
    void CollectReward();

    // The object of reward icon i, where its flight starts; null past the shown rewards.
    Engine::SceneObject* RewardIcon(size_t index) const;
    const std::optional<MultiplyCurrencyBonusInfoModel>& BonusModel() const { return _bonusModel; }
    const std::optional<MultiplyCurrencyBonusInfoModel>& ShownModel() const { return _currentBonusModel; }
    bool IsSkipDay() const { return _isSkipDay; }

private:
    std::shared_ptr<Engine::Material> _currentMat;
    std::optional<MultiplyCurrencyBonusInfoModel> _bonusModel;
    std::optional<MultiplyCurrencyBonusInfoModel> _currentBonusModel;
    bool _isSkipDay = false;
};

}  // namespace Tintora::Economy
