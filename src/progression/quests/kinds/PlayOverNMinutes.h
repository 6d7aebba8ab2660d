#pragma once
// A play-time quest: a point once Description minutes of game time have passed since the latest
// opening of a picture. Opening a picture starts the count anew; completing one stops it; leaving
// a picture unfinished does not. When the time is reached the quest publishes "AddPoint" on the
// profile bus, which earns the point of every play-time quest that hears it. The count is not
// saved: after a restart the quest waits for the next opening.

#include "progression/quests/kinds/QuestType.h"

namespace Tintora::Progression {

class PlayOverNMinutes final : public QuestType {
public:
    using QuestType::Init;
    void Init(const std::string& id, const std::string& key, const std::string& description,
              const std::vector<bool>& isFulfillmentPoints) override;
    bool CheckCompleteQuest(const Core::DataProfile& data) override;
    std::string GetTextQuest() const override;
    void Update() override;

    bool IsTiming() const { return _isPlay; }
    float ElapsedSeconds() const { return _timeRemaining; }

private:
    bool _isPlay = false;
    float _timeRemaining = 0.0f;
    int _needMinute = 0;
};

}  // namespace Tintora::Progression
