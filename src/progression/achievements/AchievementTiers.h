#pragma once
// The achievements' tiers at run time and the rules over them: a tier's gradation (its name by
// its place among its achievement's tiers), its id in the save, its display group, the tier list
// built from the configuration (and restored from the save) in tier order, and the display order
// of the tiers.

#include <optional>
#include <string>
#include <vector>

#include "core/constants/EnumNames.h"
#include "progression/achievements/AchievementsSave.h"
#include "progression/achievements/AchievementsServiceConfig.h"

namespace Tintora::Progression {

// One tier of an achievement, owned by the service and shown by reference.
struct AchievementItem {
    // The achievement's id, shared by its tiers.
    std::string Id;
    // The points that finish the tier.
    int Count = 0;
    int NumCompleted = 0;
    bool IsCollect = false;

    bool IsFinished() const { return NumCompleted >= Count; }
};

// The tiers' names; des names the description text only.
#define TINTORA_GRADATION_MEMBERS(X) X(des, 0) X(def, 1) X(rare, 2) X(silv, 3) X(epic, 4) X(gold, 5)
TINTORA_ENUM(Gradation, TINTORA_GRADATION_MEMBERS)

// The display groups, in display order after Filling.
#define TINTORA_POS_ACHIEVEMENTS_MEMBERS(X) X(Taken, 0) X(Filling, 1) X(ProcessFilling, 2) X(Other, 3)
TINTORA_ENUM(PosAchievementsInList, TINTORA_POS_ACHIEVEMENTS_MEMBERS)

// An achievement has at most this many tiers; further configured tiers are left out.
inline constexpr size_t MaxTiers = 5;

// The gradation of the tier at position of an achievement with tierCount tiers: def, silv, gold
// for three tiers, else def, rare, silv, epic, gold; nothing past the fifth.
std::optional<Gradation> GradationAt(size_t position, size_t tierCount);
// The position of the achievement's first tier of countPoints among its tiers.
std::optional<size_t> TierPosition(const AchievementsServiceConfig::ConfigAchievements& achievement, int countPoints);
// The tier's gradation by its achievement's configuration.
std::optional<Gradation> GradationOf(const AchievementsServiceConfig::ConfigAchievements& achievement, int countPoints);
// The tier's key in the save: the achievement id, "_" and its gradation's name.
std::string TierId(const std::string& achievementId, Gradation gradation);

PosAchievementsInList GroupOf(const AchievementItem& tier);

// Every used achievement's first five tiers, restored from the save when one is given: the first
// tiers of all achievements in configuration order, then all second tiers, and so on. An
// achievement that is not used gets no tiers; the ones after it still do.
std::vector<AchievementItem> BuildTierList(const AchievementsServiceConfig& config, const SaveAchievementsVO* restoreFrom);

// The tiers in display order: finished, started, untouched, collected; the list's order within
// each group.
std::vector<AchievementItem*> SortForDisplay(std::vector<AchievementItem>& tiers);

}  // namespace Tintora::Progression
