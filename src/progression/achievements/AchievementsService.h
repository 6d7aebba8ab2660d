#pragma once
// The tiered achievements: each configured achievement has up to five tiers of a point target and
// rewards. Every record forwarded on the profile bus under "Achievement" that names an achievement
// (by its kind, or its kind and detail) adds a point to each unfinished tier of it, so its tiers
// count from the same first record and finish one after another. A finished tier waits until it
// is collected; collecting grants its rewards and marks it collected for good. The state is kept
// in the save under "SaveAchievements".
//
// A collect is granted once: the collected mark and the rewards reach the save in one write, so
// neither a second tap nor a kill at any moment gives a reward twice or loses one.

#include <optional>
#include <string>
#include <vector>

#include "core/events/ProfileEvents.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceWithConfig.h"
#include "progression/achievements/AchievementsSave.h"
#include "progression/achievements/AchievementsServiceConfig.h"
#include "progression/achievements/IAchievementsService.h"

namespace Tintora::Progression {

class AchievementsService final : public Core::ServiceWithConfig<AchievementsServiceConfig>, public IAchievementsService {
    TINTORA_LOCATOR_CLASS(Tintora::Progression::AchievementsService)
    TINTORA_SERVICE_BIND(IAchievementsService)
    TINTORA_INJECT_SERVICES(AchievementsService, Core::ServiceWithConfig<AchievementsServiceConfig>,
                            TINTORA_INJECT_PRIVATE(_saveService))
public:
    static constexpr const char* SAVE_ACHIEVEMENTS = "SaveAchievements";
    static constexpr const char* ICON_PATH = "AchievementIcon/";
    static constexpr const char* FRAME_PATH = "AchievementFrame/";
    static constexpr const char* TEXT_KEY_PREFIX = "Achievments/";
    // The item id of the grants and the badge's steps.
    static constexpr const char* ITEM_ID = "Achievements";

    void Load() override;
    void OnDestroy() override;

    bool EnableService() const override { return _enableService; }
    void SaveAchievement(const std::string& id, int countCollect, int numCompleted) override;
    std::vector<AchievementItem*> GetSortList() override { return SortForDisplay(_tiers); }
    std::string GetPathIconFrame(Gradation grad) const override { return FRAME_PATH + EnumToString(grad); }
    std::string GetPathIcon(const std::string& id) const override { return ICON_PATH + id; }
    int GetCountCollectedAchievement() const override;
    Engine::EventSource<int, REASON>& OnCollectAchievement() override { return _onCollectAchievement; }
    Engine::EventSource<int>& OnCollectAchievementCount() override { return _onCollectAchievementCount; }
    int GetMinCountItem() const override { return Config().MinCountItemInMyFeed; }
    std::string GetLocalizeText(const AchievementItem& item, Gradation grad) const override;
    std::optional<std::vector<Economy::CurrencyReward>> GetRewards(const std::string& id, int countPoints) const override;
    std::optional<Gradation> GetGradationById(const std::string& id, int countPoints) const override;
    int GetCountCollectable() const override;

    // The handler of the "Achievement" records.
    void HandleAchievementRecord(const Core::DataProfile& record);
    const std::vector<AchievementItem>& Tiers() const { return _tiers; }
    const SaveAchievementsVO& Saved() const { return _save; }

private:
    bool HasAchievement(const std::string& id) const;
    void AddPoints(const std::string& id, int points);
    // Answers whether it collected the tier (and wrote the save).
    bool Collect(const std::string& id, int countPoints);
    std::string TierIdOf(const AchievementItem& tier) const;
    void RequestSave() const;

    Engine::Ref<Core::ISaveService> _saveService;
    SaveAchievementsVO _save;
    // Built once at load and never resized: the views hold its tiers.
    std::vector<AchievementItem> _tiers;
    bool _enableService = false;
    bool _subscribed = false;

    Engine::EventSource<int, REASON> _onCollectAchievement;
    Engine::EventSource<int> _onCollectAchievementCount;
};

}  // namespace Tintora::Progression
