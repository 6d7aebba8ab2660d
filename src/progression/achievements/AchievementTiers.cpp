/*
 * Turns the configured achievements into a flat list of run-time tiers and orders it for display.
 * A tier's place among its achievement's tiers decides its gradation, the gradation completes its
 * save key, and MakeTier uses that key to bring back its points or its collected mark. The
 * functions keep no state; SortForDisplay hands out pointers into the caller's vector, so that
 * vector must not be resized while they are in use.
 */
#include "progression/achievements/AchievementTiers.h"

#include <array>

namespace Tintora::Progression {
namespace {

constexpr size_t ThreeTiers = 3;
constexpr std::array<Gradation, 3> ThreeTierNames{Gradation::def, Gradation::silv, Gradation::gold};
constexpr std::array<Gradation, MaxTiers> TierNames{Gradation::def, Gradation::rare, Gradation::silv, Gradation::epic,
                                                    Gradation::gold};
// Not the enum's numeric order, which starts with Taken. A group missing here would drop its tiers
// from the display list.
constexpr std::array<PosAchievementsInList, 4> DisplayOrder{PosAchievementsInList::Filling,
                                                            PosAchievementsInList::ProcessFilling,
                                                            PosAchievementsInList::Other, PosAchievementsInList::Taken};

AchievementItem MakeTier(const std::string& id, int countPoints, Gradation gradation, const SaveAchievementsVO* save) {
    AchievementItem tier{id, countPoints, 0, false};
    if (!save) return tier;
    const std::string tierId = TierId(id, gradation);
    if (const SaveAchievement* record = save->RecordOf(tierId)) {
        tier.NumCompleted = record->NumCompleted;
    } else if (save->IsCollected(tierId)) {
        // NumCompleted stays 0 here, since MarkCollected drops the tier's record; only IsCollect
        // tells it from an untouched tier.
        tier.IsCollect = true;
    }
    return tier;
}

}  // namespace

std::optional<Gradation> GradationAt(size_t position, size_t tierCount) {
    // The count takes in every configured tier, so adding a fourth to three renames the second
    // from silv to rare, and its save key changes with it.
    if (tierCount == ThreeTiers) return position < ThreeTierNames.size() ? std::optional(ThreeTierNames[position]) : std::nullopt;
    return position < TierNames.size() ? std::optional(TierNames[position]) : std::nullopt;
}

std::optional<size_t> TierPosition(const AchievementsServiceConfig::ConfigAchievements& achievement, int countPoints) {
    const auto& tiers = achievement.AchievementTypes;
    for (size_t i = 0; i < tiers.size(); ++i) {
        if (tiers[i].CountPoints == countPoints) return i;
    }
    return std::nullopt;
}

std::optional<Gradation> GradationOf(const AchievementsServiceConfig::ConfigAchievements& achievement, int countPoints) {
    const std::optional<size_t> position = TierPosition(achievement, countPoints);
    return position ? GradationAt(*position, achievement.AchievementTypes.size()) : std::nullopt;
}

std::string TierId(const std::string& achievementId, Gradation gradation) {
    return achievementId + "_" + EnumToString(gradation);
}

PosAchievementsInList GroupOf(const AchievementItem& tier) {
    // Tested first because a collected tier may hold full points or, after a restore, 0. For a
    // Count of 10, 0 points give Other, 4 ProcessFilling and 10 Filling.
    if (tier.IsCollect) return PosAchievementsInList::Taken;
    if (tier.IsFinished()) return PosAchievementsInList::Filling;
    if (tier.NumCompleted <= 0) return PosAchievementsInList::Other;
    return PosAchievementsInList::ProcessFilling;
}

std::vector<AchievementItem> BuildTierList(const AchievementsServiceConfig& config, const SaveAchievementsVO* restoreFrom) {
    std::vector<AchievementItem> tiers;
    for (size_t position = 0; position < MaxTiers; ++position) {
        for (const AchievementsServiceConfig::ConfigAchievements& achievement : config.Achievements) {
            const auto& types = achievement.AchievementTypes;
            if (!achievement.IsUseAchievement || position >= types.size()) continue;
            // With points 10, 20, 10 the third tier resolves to position 0, not 2, and is skipped;
            // the count stays three, so 20 is silv.
            const std::optional<Gradation> gradation = GradationOf(achievement, types[position].CountPoints);
            // A tier whose points repeat an earlier tier's has that tier's place and name: it is left out.
            if (!gradation || TierPosition(achievement, types[position].CountPoints) != position) continue;
            tiers.push_back(MakeTier(achievement.ID, types[position].CountPoints, *gradation, restoreFrom));
        }
    }
    return tiers;
}

std::vector<AchievementItem*> SortForDisplay(std::vector<AchievementItem>& tiers) {
    std::vector<AchievementItem*> sorted;
    sorted.reserve(tiers.size());
    for (const PosAchievementsInList group : DisplayOrder) {
        for (AchievementItem& tier : tiers) {
            if (GroupOf(tier) == group) sorted.push_back(&tier);
        }
    }
    return sorted;
}

}  // namespace Tintora::Progression
