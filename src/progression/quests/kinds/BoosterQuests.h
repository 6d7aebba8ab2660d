#pragma once
// The booster quests that keep state of their own: boosters used in a configured order, and
// boosters of a list each used once.

#include <vector>

#include "core/constants/Constants.h"
#include "progression/quests/kinds/QuestType.h"

namespace Tintora::Progression {

// Boosters used in the order of the configured sequence ("Hint_Bomb"): the booster used must be the
// next of the sequence (the one at the points already earned); another earns nothing and keeps
// the progress. Its text lists the sequence: "<text> - Hint - Bomb.".
class UseBoostersInSpecificSequence final : public QuestType {
public:
    using QuestType::Init;
    void Init(const std::string& id, const std::string& key, const std::string& description,
              const std::vector<bool>& isFulfillmentPoints, const std::string& parameters) override;
    bool CheckCompleteQuest(const Core::DataProfile& data) override;
    std::string GetTextQuest() const override;

    const std::vector<CURRENCY>& Sequence() const { return _currentBoosters; }

private:
    std::vector<CURRENCY> _currentBoosters;
};

// Each booster of its list earns one point, the first time it is used; the list comes with the
// quest's template and starts full with every run.
class UseUniqueBoosts final : public QuestType {
public:
    explicit UseUniqueBoosts(std::vector<CURRENCY> boosters) : _currentBoosters(std::move(boosters)) {}

    bool CheckCompleteQuest(const Core::DataProfile& data) override;
    std::string GetTextQuest() const override;

    const std::vector<CURRENCY>& BoostersLeft() const { return _currentBoosters; }

private:
    std::vector<CURRENCY> _currentBoosters;
};

}  // namespace Tintora::Progression
