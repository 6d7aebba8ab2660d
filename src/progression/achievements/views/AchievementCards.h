#pragma once
// What the achievements' popup and feed strip share: the card template's address and the binding
// of a card to a tier with its texts and icons.

#include "progression/achievements/IAchievementsService.h"
#include "progression/achievements/views/AchievementItemView.h"

namespace Tintora::Progression {

inline constexpr const char* AchievementCardAddress = "Achievements/Card";

// Binds the card to the tier: its name and description texts, its icon and its frame.
void BindAchievementCard(AchievementItemView& card, AchievementItem& tier, const IAchievementsService& service,
                         AchievementItemView::CollectAction onCollect);

}  // namespace Tintora::Progression
