/*
 * Carries profile records and collect requests through one path: SaveAchievement either adds
 * points or collects, announces the collected count, and asks for a save unless the collect has
 * already written one. The run-time tiers and the saved lists change side by side, the first for
 * the views and the second for the device. Load must build the tiers before it subscribes, because
 * records are matched against them.
 */
#include "progression/achievements/AchievementsService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "content/ContentAppConstants.h"
#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceLocator.h"
#include "economy/views/RewardFlight.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

namespace Tintora::Progression {
namespace {

using ContentApp::ContentAppConstants::ProfileDataType;

// A tier's step toward the feed badge: +1 when it finishes, -1 when it is collected.
constexpr int FinishedStep = 1;
constexpr int CollectedStep = -1;
constexpr int PointPerRecord = 1;

}  // namespace

// ---- loading ----

void AchievementsService::Load() {
    LoadServiceConfig();
    _enableService = Config().EnableAchievementsServiceConfig;
    if (!_enableService) {
        ServiceLoadingComplete();
        return;
    }
    Core::ISaveService* save = _saveService.Get();
    // Read before _save is registered under the same key. With no stored key, or no save service,
    // the tiers start at 0 points and uncollected.
    const bool stored = save && save->LoadSave(SAVE_ACHIEVEMENTS).has_value();
    if (save) save->RegisterAndLoad(SAVE_ACHIEVEMENTS, _save);
    _tiers = BuildTierList(Config(), stored ? &_save : nullptr);
    if (stored) {
        Engine::Log::Info(Engine::Format("AchievementsService: restored {0} tiers from {1} saved records and {2} collected",
                                         static_cast<int>(_tiers.size()), static_cast<int>(_save._savedAchievements.size()),
                                         static_cast<int>(_save._collectedAchievements.size())),
                          this);
    }
    // The handler holds a bare this, so OnDestroy has to remove it; _subscribed limits that to a
    // Load that got this far, not one that stopped at the switch.
    Core::ProfileEvents::Instance().Subscribe(EnumToString(ProfileDataType::Achievement),
                                              [this](const Core::DataProfile& record) { HandleAchievementRecord(record); });
    _subscribed = true;
    RequestSave();
    ServiceLoadingComplete();
}

void AchievementsService::OnDestroy() {
    if (_subscribed) Core::ProfileEvents::Instance().UnSubscribe(EnumToString(ProfileDataType::Achievement));
    _subscribed = false;
}

// ---- records, points and collects ----

void AchievementsService::HandleAchievementRecord(const Core::DataProfile& record) {
    // An achievement is keyed by a kind and its detail, or by the kind alone; a record without a
    // detail names one key, which earns one point.
    const std::string composite = record.Id + record.Description;
    if (HasAchievement(composite)) SaveAchievement(composite, 0, PointPerRecord);
    // A record of Id A and Description B earns a point for AB and one for A. With an empty
    // Description both keys are A, and this test keeps it from counting twice.
    if (composite != record.Id && HasAchievement(record.Id)) SaveAchievement(record.Id, 0, PointPerRecord);
}

bool AchievementsService::HasAchievement(const std::string& id) const {
    // Searches the tiers, not the configuration, so a record for an unused achievement raises no
    // event and asks for no save.
    return std::ranges::find(_tiers, id, &AchievementItem::Id) != _tiers.end();
}

void AchievementsService::SaveAchievement(const std::string& id, int countCollect, int numCompleted) {
    if (!_enableService) return;
    // A collect writes its mark and its grant itself, at once.
    bool written = false;
    if (countCollect == 0) {
        AddPoints(id, numCompleted);
    } else {
        written = Collect(id, countCollect);
    }
    _onCollectAchievementCount.Raise(GetCountCollectedAchievement());
    if (!written) RequestSave();
}

void AchievementsService::AddPoints(const std::string& id, int points) {
    for (AchievementItem& tier : _tiers) {
        // Skipping finished tiers also keeps the finishing step to one per tier. With targets 3, 5
        // and 10 at 0, four points give 3, 4 and 4 and raise one step; two more skip the first and
        // give 5 and 6.
        if (tier.Id != id || tier.IsCollect || tier.IsFinished()) continue;
        // Points that pass the target finish the tier at its target.
        tier.NumCompleted = std::min(tier.Count, tier.NumCompleted + points);
        _save.WritePoints(TierIdOf(tier), tier.NumCompleted);
        if (tier.IsFinished()) _onCollectAchievement.Raise(FinishedStep, REASON::Achievements);
    }
}

bool AchievementsService::Collect(const std::string& id, int countPoints) {
    const auto tier = std::ranges::find_if(_tiers, [&](const AchievementItem& item) {
        return item.Id == id && item.Count == countPoints && !item.IsCollect;
    });
    if (tier == _tiers.end()) return false;
    if (!tier->IsFinished()) {
        Engine::Log::Warning(Engine::Format("AchievementsService: the tier {0} of {1} is not finished; it is not collected",
                                            countPoints, id),
                             this);
        return false;
    }
    // The mark and what it granted reach the device together, in one write made when the hold
    // ends, in place of any write waiting for its moment.
    const Core::SaveWriteHold hold(_saveService.Get());
    // Set before the grants and the event, so a collect started from inside them, like a repeated
    // one, no longer finds this tier.
    tier->IsCollect = true;
    _save.MarkCollected(TierIdOf(*tier));
    if (const std::optional<std::vector<Economy::CurrencyReward>> rewards = GetRewards(id, countPoints)) {
        for (const Economy::CurrencyReward& reward : *rewards) {
            Economy::GrantFlyingToCounter(reward, REASON::Achievements, PLACE::Project, ITEM_ID, {});
        }
    }
    _onCollectAchievement.Raise(CollectedStep, REASON::Achievements);
    if (Core::ISaveService* save = _saveService.Get()) save->SaveNow();
    return true;
}

// ---- lookups ----

int AchievementsService::GetCountCollectedAchievement() const {
    return static_cast<int>(std::ranges::count_if(_tiers, &AchievementItem::IsCollect));
}

int AchievementsService::GetCountCollectable() const {
    return static_cast<int>(std::ranges::count_if(_tiers, [](const AchievementItem& tier) {
        // A tier collected in this session keeps its full points, so being finished is not enough
        // to count it.
        return tier.IsFinished() && !tier.IsCollect;
    }));
}

std::string AchievementsService::GetLocalizeText(const AchievementItem& item, Gradation grad) const {
    const std::string key = TEXT_KEY_PREFIX + item.Id + "_" + EnumToString(grad);
    const auto* texts = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    // For Id X, silv and a Count of 10 the key is Achievments/X_silv with "10" as its argument.
    // Without a localisation manager the key itself is the text.
    return texts ? texts->GetTranslation(key, {std::to_string(item.Count)}) : key;
}

std::optional<std::vector<Economy::CurrencyReward>> AchievementsService::GetRewards(const std::string& id,
                                                                                   int countPoints) const {
    const AchievementsServiceConfig::ConfigAchievements* achievement = Config().AchievementById(id);
    if (!achievement) return std::nullopt;
    for (const AchievementsServiceConfig::AchievementType& tier : achievement->AchievementTypes) {
        // The first match answers, the same tier BuildTierList keeps when points repeat. A known
        // achievement without such a tier gives an empty list, an unknown one nothing.
        if (tier.CountPoints == countPoints) return tier.Rewards;
    }
    return std::vector<Economy::CurrencyReward>{};
}

std::optional<Gradation> AchievementsService::GetGradationById(const std::string& id, int countPoints) const {
    const AchievementsServiceConfig::ConfigAchievements* achievement = Config().AchievementById(id);
    return achievement ? GradationOf(*achievement, countPoints) : std::nullopt;
}

std::string AchievementsService::TierIdOf(const AchievementItem& tier) const {
    // Goes through the same TierId as the restore in MakeTier, so a later load finds what was
    // written. des, a name GradationAt does not give, stands in when the configuration yields
    // none.
    return TierId(tier.Id, GetGradationById(tier.Id, tier.Count).value_or(Gradation::des));
}

void AchievementsService::RequestSave() const {
    if (Core::ISaveService* save = _saveService.Get()) save->Save(false);
}

}  // namespace Tintora::Progression
