#pragma once
// The achievements as their views and the feed badge see them: the tiers in display order, their
// texts, icons, gradations and rewards, a progress step or a collect, and the events that refresh
// the views and count collectable tiers for the badge.

#include <optional>
#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/contracts/CurrencyReward.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"
#include "progression/achievements/AchievementTiers.h"
#include "progression/profile/IProfileFeature.h"

namespace Tintora::Progression {

class IAchievementsService : public IProfileFeature {
    TINTORA_BINDABLE(Tintora::Progression::IAchievementsService)
public:
    // A progress step (countCollect 0) adds numCompleted points to every unfinished tier of
    // achievement id; a collect (countCollect = a tier's Count) collects that tier when it is
    // finished and not collected yet, granting its rewards.
    virtual void SaveAchievement(const std::string& id, int countCollect, int numCompleted) = 0;
    // A new list of every tier (the service's own objects): finished, started, untouched,
    // collected.
    virtual std::vector<AchievementItem*> GetSortList() = 0;
    // "AchievementFrame/" and the gradation's name.
    virtual std::string GetPathIconFrame(Gradation grad) const = 0;
    // "AchievementIcon/" and the achievement id.
    virtual std::string GetPathIcon(const std::string& id) const = 0;
    virtual int GetCountCollectedAchievement() const = 0;
    // +1 when a tier finishes, -1 when one is collected, with REASON::Achievements.
    virtual Engine::EventSource<int, REASON>& OnCollectAchievement() = 0;
    // The number of collected tiers, after every progress step or collect.
    virtual Engine::EventSource<int>& OnCollectAchievementCount() = 0;
    virtual int GetMinCountItem() const = 0;
    // The translation of "Achievments/<id>_<gradation>" with the tier's Count as {0}.
    virtual std::string GetLocalizeText(const AchievementItem& item, Gradation grad) const = 0;
    // The rewards of the tier of achievement id with that many points; nothing when no
    // achievement has that id.
    virtual std::optional<std::vector<Economy::CurrencyReward>> GetRewards(const std::string& id, int countPoints) const = 0;
    virtual std::optional<Gradation> GetGradationById(const std::string& id, int countPoints) const = 0;
    // The tiers that are finished and wait to be collected.
    virtual int GetCountCollectable() const = 0;
};

}  // namespace Tintora::Progression
