/*
 * Sums up the achievements service in one line of text, read at the moment of the call and
 * changing no tier itself.
 */
#include "app/autoplay/AchievementsAutoplay.h"

#include <algorithm>

#include "core/services/ServiceLocator.h"
#include "engine/text/Format.h"
#include "progression/achievements/IAchievementsService.h"

namespace Tintora::App {

std::string AchievementsSummary() {
    auto* achievements = Core::ServiceLocator::Get<Progression::IAchievementsService>(true);
    // A missing service and a disabled one read the same in the summary.
    if (!achievements || !achievements->EnableService()) return "achievements off";
    const std::vector<Progression::AchievementItem*> tiers = achievements->GetSortList();
    // A tier with NumCompleted at 0 still counts when IsCollect is set, and one that meets both
    // conditions counts once.
    const auto advanced = std::ranges::count_if(tiers, [](const Progression::AchievementItem* tier) {
        return tier->NumCompleted > 0 || tier->IsCollect;
    });
    return Engine::Format("achievements: {0} of {1} tiers advanced, {2} finished, {3} collected",
                          static_cast<int>(advanced), static_cast<int>(tiers.size()),
                          achievements->GetCountCollectable(), achievements->GetCountCollectedAchievement());
}

}  // namespace Tintora::App
