#pragma once
// The user tags: segments of players, each tag a level of its group, guarded by one named
// condition and linked to the tags that may follow it. At every load the conditions are made
// anew and the counted ones restored from "UserTagService"; the links are walked from the
// default tag, opening every tag whose condition holds and keeping the highest level reached of
// each group. A player installed fewer than the configured days ago also holds the new-player
// tag. While the game runs ad events feed the conditions; when one completes, the walk runs again
// two fixed steps later (one walk after a burst). A tag may be mirrored into a currency balance
// holding its level, which every feature that reads balances - the remote configuration's
// overrides among them - can key on.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contracts/IAdsManager.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceWithConfig.h"
#include "core/user/IUserInfoService.h"
#include "engine/Routine.h"
#include "progression/usertags/IUserTagService.h"
#include "progression/usertags/UserTagConditions.h"
#include "progression/usertags/UserTagSave.h"
#include "progression/usertags/UserTagServiceConfig.h"

namespace Tintora::Progression {

struct UserTag {
    std::string Name;
    std::string Group;
    int GroupLevel = 0;
    // None: the tag needs no condition.
    const ConditionData* ConditionsToGet = nullptr;
    bool UseAsCurrency = false;
    std::string Currency;
    std::string TagCode;
    std::vector<std::string> NextLevels;
};

class UserTagService final : public Core::ServiceWithConfig<UserTagServiceConfig>, public IUserTagService {
    TINTORA_LOCATOR_CLASS(Tintora::Progression::UserTagService)
    TINTORA_SERVICE_BIND(IUserTagService)
    TINTORA_INJECT_SERVICES(UserTagService, Core::ServiceWithConfig<UserTagServiceConfig>,
                            TINTORA_INJECT_PRIVATE(_saveService), TINTORA_INJECT_PRIVATE(_adsManager),
                            TINTORA_INJECT_PRIVATE(_userInfoService), TINTORA_INJECT_PRIVATE(_currencyManager))
public:
    static constexpr const char* SaveKey = "UserTagService";
    static constexpr const char* DefaultTagName = "User";
    static constexpr const char* DefaultTagGroup = "Default";
    static constexpr const char* NewPlayerGroup = "new_player";
    static constexpr int NewPlayerLevel = 1;
    static constexpr const char* NewPlayerCode = "NEW";
    static constexpr const char* BinaryOrType = "OR";
    // Longer tag or condition lists are refused at load: the walks over them stay short.
    static constexpr size_t MaxUserTags = 256;
    static constexpr size_t MaxConditions = 1024;

    void Load() override;
    void OnDestroy() override;

    std::vector<std::string> GetUserTags() const override;
    std::vector<std::string> GetUserTagsCodes() const override;
    bool HasTag(std::string_view tagName) const override;
    bool HasActiveTag(std::string_view tagName) const override;
    std::optional<CURRENCY> GetTagAsCurrency(std::string_view tagName) const override;
    std::string GetTagGroup(std::string_view tagName) const override;
    int GetTagGroupLevel(std::string_view tagName) const override;

    // The run's conditions, by name; null for an unknown one.
    const ConditionData* FindCondition(std::string_view name) const;
    const UserTagSaveVO& SaveData() const { return _saveData; }
    // The ad events, as the ads service raises them.
    void OnRewardCompleted(PLACE place);
    void OnInterstitialShowed();

private:
    void SetupData(const Engine::DateTime& now);
    void SetupConditions(const Engine::DateTime& now);
    void SetupCountedCondition(std::unique_ptr<TriggerCondition> condition, const Engine::DateTime& now);
    void SetupBinaryConditions();
    void BindConditionsToConditionList();
    void UpdateBinaryConditionsState();
    void SetupUserLevels();
    void AddNewPlayerTag(const Engine::DateTime& now);
    bool AddCondition(std::unique_ptr<ConditionData> condition);
    ConditionData* FindConditionMutable(std::string_view name) const;
    ConditionTriggerSave& RecordFor(const TriggerCondition& condition, const Engine::DateTime& now);
    void CheckForOpenTags(std::vector<UserTag> working);
    void OnCheckPlayingPeriod(const Engine::DateTime& now);
    void OnTriggerCondition(const std::string& name);
    void OnChangeCondition(const std::string& name);
    void UpdateTriggerConditionSave(const TriggerCondition& condition);
    Engine::Routine CheckUserLevelUpgrade();
    void UpdateCurrencyByTags();
    void UpdateCurrencyByTag(const UserTag& tag, bool active);
    void PrintTags() const;
    // The held tags' names to the remote configuration, whose values may be keyed on them.
    void ShareTagsWithRemoteConfig();
    void SubscribeToAds();
    void RequestSave() const;

    const UserTag* FindDefinedTag(std::string_view name) const;
    const UserTag* FindHeldTag(std::string_view name) const;
    const UserTag* FirstHeldOfGroup(std::string_view group) const;
    void RemoveHeld(std::string_view name);

    Engine::Ref<Core::ISaveService> _saveService;
    Engine::Ref<Ads::IAdsManager> _adsManager;
    Engine::Ref<Core::IUserInfoService> _userInfoService;
    Engine::Ref<Economy::ICurrencyManager> _currencyManager;

    UserTagSaveVO _saveData;
    // Every condition of the run: currency, active-user, ads, then combined, each kind in order.
    std::vector<std::unique_ptr<ConditionData>> _allConditions;
    std::vector<BinaryCondition*> _binaryConditions;
    std::vector<ActiveUserCondition*> _activeUserConditions;
    std::vector<UserTag> _userLevelsByName;
    std::vector<UserTag> _userTagsList;
    UserTag _defaultUserTag;
    Engine::RoutineHandle _upgradeRoutine;
    Engine::SubscriptionId _rewardSubscription = 0;
    Engine::SubscriptionId _interstitialSubscription = 0;
};

}  // namespace Tintora::Progression
