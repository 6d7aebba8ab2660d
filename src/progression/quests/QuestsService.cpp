/*
 * Runs the daily quests from load to day reward. Load settles which quests the day has, makes
 * their live objects and subscribes to the profile records. A record then passes through
 * HandleQuestsRecord and SaveQuest to RecordPoint, which fills flags in _saveQuestsVo; a complete
 * quest goes through CollectQuest to Collect, which marks, grants and saves. CheckDayDone closes
 * the day after the last collection. Marks are set before events are raised or rewards granted, so
 * that a listener calling back in finds the new state.
 */
#include "progression/quests/QuestsService.h"

#include <algorithm>
#include <any>

#include <nlohmann/json.hpp>

#include "content/ContentAppConstants.h"
#include "core/constants/EnumNames.h"
#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceLocator.h"
#include "core/utils/EngineObjectExtensions.h"
#include "economy/rewardpopups/OpenRewardPopupData.h"
#include "economy/views/RewardFlight.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/time/DateTime.h"
#include "progression/quests/QuestAnalytics.h"
#include "progression/quests/QuestCountdown.h"
#include "progression/quests/QuestDayDraw.h"
#include "progression/quests/kinds/QuestType.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/PopupShow.h"
#include "ui/widgets/Indicators.h"

namespace Tintora::Progression {
namespace {

using ContentApp::ContentAppConstants::AnalyticsEvents;
using ContentApp::ContentAppConstants::ProfileDataType;

// Collecting, a quest's step toward the feed badge is -1; completing, +1.
constexpr int CompletedStep = 1;
// Cancels the +1 raised at completion, so a quest completed and then collected adds up to zero for
// a listener that sums the steps.
constexpr int CollectedStep = -1;

int TodayUtcDayOfYear() { return Engine::DateTime::UtcNow().DayOfYear(); }

std::vector<Economy::CurrencyReward> AsCurrencyRewards(const std::vector<RewardQuest>& rewards) {
    std::vector<Economy::CurrencyReward> lines;
    lines.reserve(rewards.size());
    for (const RewardQuest& reward : rewards) lines.emplace_back(reward.Id, reward.Count);
    return lines;
}

}  // namespace

// ---- loading ----

void QuestsService::Load() {
    LoadServiceConfig();
    _enableQuests = Config().EnableQuestsServiceConfig;
    if (!_enableQuests) {
        // A disabled service still reports that it has loaded, but it draws nothing, subscribes to
        // nothing and starts no countdown.
        ServiceLoadingComplete();
        return;
    }
    _questsObjects = LoadQuestTemplates(this);
    // The quest objects are created as children of this object, so the old children go first.
    Core::Utils::DestroyChildrenImmediate(GameObject());
    // The day must be settled before the next call, which makes the objects from DailyQuests.
    SettleDay();
    CreateQuestObjects();
    Core::ProfileEvents::Instance().Subscribe(EnumToString(ProfileDataType::Quests),
                                              [this](const Core::DataProfile& record) { HandleQuestsRecord(record); });
    // Tells OnDestroy that there is a subscription to remove; a disabled load leaves it false.
    _subscribed = true;
    StartRoutine(Countdown());
    ServiceLoadingComplete();
    if (const auto* texts = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true)) {
        // Without a localisation manager the message stays the bare key it was initialised with.
        _questMessage = texts->GetTranslation(QuestCompletedKey);
    }
    RequestSave();
}

void QuestsService::SettleDay() {
    Core::ISaveService* save = _saveService.Get();
    // Asked before RegisterAndLoad, because the loaded object by itself does not say whether a
    // save existed. Without a save service this is false, and the day is drawn as on a first
    // start.
    const bool stored = save && save->LoadSave(SAVE_QUESTS).has_value();
    if (save) save->RegisterAndLoad(SAVE_QUESTS, _saveQuestsVo);
    const int today = TodayUtcDayOfYear();
    if (!stored) {
        _saveQuestsVo.LastDailyDate = today;
        if (Config().IsTest) {
            DrawTestDay();
        } else {
            DrawDay(true);
        }
        return;
    }
    // The quests of a day stay for the whole run; another day's come with the next load.
    if (_saveQuestsVo.LastDailyDate == today) return;
    _saveQuestsVo.LastDailyDate = today;
    // DrawDay leaves the list alone when the configuration has too few types, so without this
    // clearing the quests of the earlier day would stay under today's date.
    _saveQuestsVo.DailyQuests.clear();
    _saveQuestsVo.IsTakenQuestAll = false;
    // Not a first start: the day reward continues from the saved entry index.
    DrawDay(false);
}

void QuestsService::DrawDay(bool firstStart) {
    QuestDayDraw draw(Config(), *_random, this);
    if (!draw.HasEnoughTypes()) return;
    _saveQuestsVo.DailyQuests = draw.DrawDay();
    SetDayReward(firstStart);
}

void QuestsService::DrawTestDay() {
    QuestDayDraw draw(Config(), *_random, this);
    if (!draw.HasEnoughTypes()) return;
    _saveQuestsVo.DailyQuests = draw.DrawTestDay();
    SetDayReward(true);
}

void QuestsService::SetDayReward(bool firstStart) {
    QuestDayDraw draw(Config(), *_random, this);
    std::optional<DayRewardDraw> reward = draw.DrawDayReward(firstStart, _saveQuestsVo.LastNumRewardsAllDay);
    if (!reward) return;
    // Kept in the save so that the next day's draw can go on from this entry.
    _saveQuestsVo.LastNumRewardsAllDay = reward->entryIndex;
    _saveQuestsVo.RewardsAllDay = std::move(reward->rewards);
}

void QuestsService::CreateQuestObjects() {
    _questObjs.clear();
    for (const SaveQuests& quest : _saveQuestsVo.DailyQuests) {
        QuestType* object = CreateQuestObject(quest);
        // Without its template this quest and every later one earn no points from records.
        if (!object) break;
        _questObjs.emplace_back(object);
    }
}

// Tries the template names from the quest's Description, then its Key, then both joined: for Key
// "A" and Description "B" that is "B", "A", "AB". The first match wins, so a template named by
// Description hides one named by the joined form. Returns null without a template or with an
// unknown kind, and either ends the loop in CreateQuestObjects.
QuestType* QuestsService::CreateQuestObject(const SaveQuests& quest) {
    const ConfigQuestType* entry = Config().QuestById(quest.Id);
    const std::string key = entry ? entry->Key : std::string();
    const std::string description = entry ? entry->Description : std::string();
    const QuestTemplate* found = FindQuestTemplate(_questsObjects, description);
    if (!found) found = FindQuestTemplate(_questsObjects, key);
    if (!found) found = FindQuestTemplate(_questsObjects, key + description);
    if (!found) return nullptr;
    Engine::SceneObject& object = GameObject().CreateChild(found->Name);
    QuestType* kind = AddQuestKind(object, *found);
    // Hands over the saved flags too, since a quest reloaded on the same day may already have
    // points.
    if (kind) kind->Init(quest.Id, key, description, quest.IsFulfillmentPoints, entry ? entry->Specification : "");
    return kind;
}

void QuestsService::OnDestroy() {
    // The handler captures this, so it must not stay subscribed once the service is gone.
    if (_subscribed) Core::ProfileEvents::Instance().UnSubscribe(EnumToString(ProfileDataType::Quests));
    _subscribed = false;
}

// ---- lookups ----

const SaveQuests* QuestsService::GetSaveById(const std::string& id) const {
    // Finds the first quest of that id, collected or not, unlike FirstOpenQuest. The pointer
    // refers into DailyQuests and does not outlast a new draw.
    const auto found = std::ranges::find(_saveQuestsVo.DailyQuests, id, &SaveQuests::Id);
    return found == _saveQuestsVo.DailyQuests.end() ? nullptr : &*found;
}

std::string QuestsService::GetKeyById(const std::string& id) const {
    const ConfigQuestType* entry = Config().QuestById(id);
    return entry ? entry->Key : std::string();
}

std::optional<std::string> QuestsService::GetTypeById(const std::string& id) const {
    const ConfigQuestType* entry = Config().QuestById(id);
    // An empty optional means an unknown id, which keeps it apart from an entry whose type is an
    // empty string.
    return entry ? std::optional<std::string>(entry->Type) : std::nullopt;
}

std::string QuestsService::GetTextQuestById(const std::string& id) const {
    for (const Engine::Ref<QuestType>& ref : _questObjs) {
        // The text comes from the live object, so a daily quest that got none falls through to the
        // general text below.
        if (const QuestType* quest = ref.Get(); quest && quest->GetNameQuest() == id) return quest->GetTextQuest();
    }
    const auto* texts = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    return texts ? texts->GetTranslation(NoQuestTextKey) : std::string(NoQuestTextKey);
}

// Works from the configuration, not from the save: in a random mode the result can differ from the
// rewards stored with today's quest, which are the ones granted.
std::vector<RewardQuest> QuestsService::GetRewardsById(const std::string& id) {
    QuestDayDraw draw(Config(), *_random, this);
    return draw.RewardsOf(id);
}

// With two daily quests of one id, the second is found once the first is collected. Until then
// points and collections by id go to the first.
std::optional<size_t> QuestsService::FirstOpenQuest(const std::string& id) const {
    const std::vector<SaveQuests>& daily = _saveQuestsVo.DailyQuests;
    for (size_t i = 0; i < daily.size(); ++i) {
        if (daily[i].Id == id && !daily[i].IsTakenQuest) return i;
    }
    return std::nullopt;
}

void QuestsService::CheckQuestInConfig(const std::string& id) {
    // An id no longer configured gets its point here without a tooltip, as neither its type nor
    // its entry can be looked up.
    if (!Config().QuestById(id)) SaveQuest(id, false, false);
}

// ---- points and collection ----

void QuestsService::HandleQuestsRecord(const Core::DataProfile& record) {
    // The names first, then the points: a point's events may lead to further records. A record
    // earns a quest of the day one point: daily quests of one id (each with its live object) take
    // their points one after another, not one per object for the same fact.
    std::vector<std::string> earned;
    for (const Engine::Ref<QuestType>& ref : _questObjs) {
        QuestType* quest = ref.Get();
        if (!quest || !quest->CheckCompleteQuest(record)) continue;
        if (std::ranges::find(earned, quest->GetNameQuest()) == earned.end()) earned.push_back(quest->GetNameQuest());
    }
    for (const std::string& id : earned) SaveQuest(id, false, true);
}

// With isCollect it collects by id, otherwise it records one point; isShowPanel matters to the
// point alone. The collecting branch returns early because Collect checks the day and saves by
// itself.
void QuestsService::SaveQuest(const std::string& id, bool isCollect, bool isShowPanel) {
    if (!_enableQuests || _saveQuestsVo.IsTakenQuestAll) return;
    if (isCollect) {
        if (const std::optional<size_t> index = FirstOpenQuest(id)) CollectQuest(*index, {});
        return;
    }
    if (const std::optional<size_t> index = FirstOpenQuest(id)) RecordPoint(_saveQuestsVo.DailyQuests[*index], isShowPanel);
    CheckDayDone();
    RequestSave();
}

// Flags fill from the front, so the number earned is also the index of the next one. With flags
// {true, true, false}, points is 2, flag 2 is set, and 3 of 3 completes the quest. A further point
// changes no flag.
void QuestsService::RecordPoint(SaveQuests& quest, bool isShowPanel) {
    int points = quest.Points();
    const int needed = static_cast<int>(quest.IsFulfillmentPoints.size());
    if (points < needed) {
        quest.IsFulfillmentPoints[static_cast<size_t>(points)] = true;
        ++points;
    }
    if (points == needed && !quest.IsShowPanel) {
        // Set before announcing, so a record caused by the announcement cannot announce the same
        // quest again.
        quest.IsShowPanel = true;
        AnnounceCompletion(quest.Id, isShowPanel);
    }
}

// Returns false and changes nothing for a disabled service, a finished day, an index out of range,
// or a quest already collected or not complete. Collect relies on these checks and makes none of
// its own.
bool QuestsService::CollectQuest(size_t index, const std::vector<Engine::Ref<Engine::SceneObject>>& flyFrom) {
    if (!_enableQuests || _saveQuestsVo.IsTakenQuestAll || index >= _saveQuestsVo.DailyQuests.size()) return false;
    const SaveQuests& quest = _saveQuestsVo.DailyQuests[index];
    if (quest.IsTakenQuest) return false;
    if (!quest.IsComplete()) {
        Engine::Log::Warning("QuestsService: the quest " + quest.Id + " is not complete; it is not collected", this);
        return false;
    }
    Collect(index, flyFrom);
    return true;
}

void QuestsService::Collect(size_t index, const std::vector<Engine::Ref<Engine::SceneObject>>& flyFrom) {
    // The mark and what it granted (with the day's, for the last quest) reach the device together,
    // in one write made when the hold ends, in place of any write waiting for its moment.
    const Core::SaveWriteHold hold(_saveService.Get());
    SaveQuests& quest = _saveQuestsVo.DailyQuests[index];
    // Comes before the events and the grant: a listener that tries to collect this quest again is
    // turned away by CollectQuest.
    quest.IsTakenQuest = true;
    AnnounceCollection(quest);
    GrantRewards(_saveQuestsVo.DailyQuests[index].Rewards, flyFrom);
    // Must run while the hold is alive, so that the day's mark and reward join the same write.
    CheckDayDone();
    if (Core::ISaveService* save = _saveService.Get()) save->SaveNow();
}

void QuestsService::AnnounceCompletion(const std::string& id, bool isShowPanel) {
    _onCollectQuest.Raise(CompletedStep, REASON::Quests);
    // The badge step above is raised either way; the flag suppresses just the tooltip.
    if (!isShowPanel) return;
    if (UI::TooltipOverlay* tooltip = UI::TooltipOverlay::Instance()) {
        const std::optional<std::string> type = GetTypeById(id);
        tooltip->Show(_questMessage + ": " + GetTextQuestById(id), GetIconQuestsPath(type.value_or("")), {}, 0.0f,
                      CompletionTooltipSeconds);
    }
}

void QuestsService::AnnounceCollection(const SaveQuests& quest) {
    // Copies: a listener may look at the day while it refreshes.
    const std::string id = quest.Id;
    const std::vector<RewardQuest> rewards = quest.Rewards;
    _onCollectQuest.Raise(CollectedStep, REASON::Quests);
    _onCheckCountCompleteQuests.Raise();
    SendEvent(AnalyticsEvents::tn_quest_task_complete, QuestCollectedProperties(id, rewards));
}

void QuestsService::GrantRewards(const std::vector<RewardQuest>& rewards,
                                 const std::vector<Engine::Ref<Engine::SceneObject>>& flyFrom) const {
    // The argument may be a list inside _saveQuestsVo; the copy keeps the loop independent of
    // whatever the grants set off.
    const std::vector<RewardQuest> granted = rewards;
    for (size_t i = 0; i < granted.size(); ++i) {
        // Sources pair with rewards by position. With 3 rewards and 1 source, the first flies from
        // that source and the other two get an empty reference.
        const Engine::Ref<Engine::SceneObject> from = i < flyFrom.size() ? flyFrom[i] : Engine::Ref<Engine::SceneObject>();
        Economy::GrantFlyingToCounter({granted[i].Id, granted[i].Count}, REASON::Quests, PLACE::Quests,
                                      EnumToString(REASON::Quests), from);
    }
}

void QuestsService::CheckDayDone() {
    const std::vector<SaveQuests>& daily = _saveQuestsVo.DailyQuests;
    // all_of is true for an empty list, so without this test a day that has no quests would count
    // as done and grant its reward. The second test keeps the day from being completed twice.
    if (daily.empty() || _saveQuestsVo.IsTakenQuestAll) return;
    if (std::ranges::all_of(daily, &SaveQuests::IsTakenQuest)) CompleteDay();
}

void QuestsService::CompleteDay() {
    // The day's mark stops every later point or collection, and the day reward is granted with it.
    _saveQuestsVo.IsTakenQuestAll = true;
    _onCompleteAllQuests.Raise();
    SendEvent(AnalyticsEvents::tn_final_quest_complete, DayCompletedProperties(_saveQuestsVo));
    GrantRewards(_saveQuestsVo.RewardsAllDay, {});
    // Display only: the rewards are already granted, so a popup that does not appear costs the
    // player nothing.
    StartRoutine(ShowDayChest());
}

Engine::Routine QuestsService::ShowDayChest() {
    co_await Engine::WaitForGameSeconds{DayChestDelaySeconds};
    // Checked after the wait, against the day reward as it then stands; with no lines there is no
    // chest to show.
    if (_saveQuestsVo.RewardsAllDay.empty()) co_return;
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    if (!popups) {
        Engine::Log::Warning("QuestsService: no popups manager to show the day reward", this);
        co_return;
    }
    Economy::DataReward chest{ICONS_PATH_GIFT, AsCurrencyRewards(_saveQuestsVo.RewardsAllDay)};
    popups->ShowPopupAsyncWithParams(POPUP::BonusGetPopup, UI::PopupShow::REPLACE_CURRENT, UI::PopupArgs{std::any(std::move(chest))})
        .Forget();
}

// ---- saving, analytics, countdown ----

void QuestsService::RequestSave() const {
    // Used for draws and points, while a collection calls SaveNow instead.
    if (Core::ISaveService* save = _saveService.Get()) save->Save(false);
}

void QuestsService::SendEvent(AnalyticsEvents event, const Analytics::AnalyticsParameters& properties) const {
    if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) {
        analytics->CustomEvent(EnumToString(event), 0, properties);
    }
}

// Raises before the first wait, so listeners hear the time left at once instead of a step later.
// It only reports the time: reaching midnight draws no new quests, as that happens in SettleDay
// during Load.
Engine::Routine QuestsService::Countdown() {
    while (true) {
        _onTimeCompleteQuests.Raise(TimeLeftUntilMidnight(Engine::DateTime::Now()));
        co_await Engine::WaitForGameSeconds{CountdownStepSeconds};
    }
}

}  // namespace Tintora::Progression
