/*
 * Fills a card from the service's lookups for its tier. The name and frame follow the tier's
 * gradation, the description takes the des text, and the icon is shared by the achievement's
 * tiers.
 */
#include "progression/achievements/views/AchievementCards.h"

namespace Tintora::Progression {

void BindAchievementCard(AchievementItemView& card, AchievementItem& tier, const IAchievementsService& service,
                         AchievementItemView::CollectAction onCollect) {
    const Gradation gradation = service.GetGradationById(tier.Id, tier.Count).value_or(Gradation::def);
    card.Init(tier, service.GetLocalizeText(tier, gradation), service.GetLocalizeText(tier, Gradation::des),
              service.GetPathIcon(tier.Id), service.GetPathIconFrame(gradation), std::move(onCollect));
}

}  // namespace Tintora::Progression
