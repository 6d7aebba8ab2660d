/*
 * Turns configuration, saved progress and live events into the list of tags the player holds. Load
 * builds the conditions, then the defined tags that point at them, then walks the tag links from
 * the default tag to open what the conditions allow. While the game runs, ad events go to the
 * conditions, and a condition that becomes true notifies the others and schedules another walk.
 * Conditions are owned by one list, and the tags and other lists keep plain pointers into it, so
 * it must be built first. The result goes out as remote-config tag names and, for some tags, as a
 * currency balance.
 */
#include "progression/usertags/UserTagService.h"

#include <algorithm>

#include "engine/Log.h"

namespace Tintora::Progression {
namespace {

// Linear search by name, for any entry type with a Name; letter case counts.
template <class T>
bool HoldsName(const std::vector<T>& list, std::string_view name) {
    return std::ranges::any_of(list, [&](const T& entry) { return entry.Name == name; });
}

}  // namespace

// The order matters: the save is read before the conditions restore from it, and tags are complete
// before they are mirrored to currencies and shared.
void UserTagService::Load() {
    Engine::Log::Info("UserTagService: Load", this);
    LoadServiceConfig();
    if (Core::ISaveService* save = _saveService.Get()) save->RegisterAndLoad(SaveKey, _saveData);
    const Engine::DateTime now = Engine::DateTime::Now();
    SetupData(now);
    // Needs the conditions that SetupData creates. The load's tag walk is already over, so a
    // condition completed here reaches the tags through the delayed walk that OnTriggerCondition
    // starts.
    OnCheckPlayingPeriod(now);
    RequestSave();
    SubscribeToAds();
    // Currency conditions were evaluated earlier, during SetupData, so balances written here do
    // not affect them until the next load.
    UpdateCurrencyByTags();
    PrintTags();
    ShareTagsWithRemoteConfig();
    ServiceLoadingComplete();
}

void UserTagService::OnDestroy() {
    if (Ads::IAdsManager* ads = _adsManager.Get()) {
        // An id of 0 means no subscription. Both ids are cleared below, so a repeated call
        // unsubscribes nothing.
        if (_rewardSubscription != 0) ads->RewardCompleted().Unsubscribe(_rewardSubscription);
        if (_interstitialSubscription != 0) ads->InterstitialShowed().Unsubscribe(_interstitialSubscription);
    }
    _rewardSubscription = 0;
    _interstitialSubscription = 0;
}

// Conditions come before tags because each tag keeps a pointer to its condition. The walk starts
// from the default tag alone: the new-player tag is held, and so counts for its group's level, but
// its own links are not followed in this walk.
void UserTagService::SetupData(const Engine::DateTime& now) {
    SetupConditions(now);
    SetupUserLevels();
    _userTagsList = {_defaultUserTag};
    const std::vector<UserTag> working = {_defaultUserTag};
    AddNewPlayerTag(now);
    CheckForOpenTags(working);
}

// ---- conditions ----

void UserTagService::SetupConditions(const Engine::DateTime& now) {
    // The other two lists hold plain pointers to objects that _allConditions owns, so all three
    // are emptied together.
    _allConditions.clear();
    _binaryConditions.clear();
    _activeUserConditions.clear();
    // On a first entry the previous date becomes now, which gives OnCheckPlayingPeriod a date it
    // can parse.
    if (_saveData.LastEnterToGameDate.empty()) _saveData.LastEnterToGameDate = ConditionDateText(now);
    const UserTagServiceConfig& config = Config();
    const size_t count = config.CurencyConditions.size() + config.ActiveUserConditions.size() +
                         config.AdsConditions.size() + config.Conditions.size();
    // The limit applies to the four kinds together and is all or nothing: one condition too many
    // and none is created.
    if (count > MaxConditions) {
        Engine::Log::Error("UserTagService: " + std::to_string(count) + " conditions configured, more than " +
                               std::to_string(MaxConditions) + "; no condition is used",
                           this);
        return;
    }
    const Economy::ICurrencyManager* ledger = _currencyManager.Get();
    for (const auto& data : config.CurencyConditions) {
        auto condition = std::make_unique<CurrencyCondition>(data);
        // Evaluated before it joins the list and given no handlers: its state is settled here for
        // the whole load.
        condition->Evaluate(ledger);
        AddCondition(std::move(condition));
    }
    // All counted conditions of a load share this session number; -1 marks a missing ledger.
    const int sessionNumber = ledger ? ledger->GetCurrency(CURRENCY::SessionStart) : -1;
    for (const auto& data : config.ActiveUserConditions) {
        auto condition = std::make_unique<ActiveUserCondition>(data, sessionNumber);
        ActiveUserCondition* activeUser = condition.get();
        // The pointer is kept only while the name is still free, since SetupCountedCondition
        // destroys a duplicate. The test must come before that call: afterwards the name is always
        // taken.
        if (FindConditionMutable(data.Name) == nullptr) _activeUserConditions.push_back(activeUser);
        SetupCountedCondition(std::move(condition), now);
    }
    for (const auto& data : config.AdsConditions) {
        SetupCountedCondition(std::make_unique<AdsCondition>(data, sessionNumber), now);
    }
    // Three separate passes, because a combined condition may name another that stands later in
    // the configuration: create all, bind members to objects, then evaluate.
    SetupBinaryConditions();
    BindConditionsToConditionList();
    UpdateBinaryConditionsState();
}

void UserTagService::SetupCountedCondition(std::unique_ptr<TriggerCondition> condition, const Engine::DateTime& now) {
    // Checked before RecordFor, which matches by name and would hand a duplicate the first
    // condition's saved record.
    if (FindConditionMutable(condition->Name) != nullptr) {
        AddCondition(std::move(condition));  // refused with its message
        return;
    }
    condition->LoadFromSave(RecordFor(*condition, now));
    condition->ResetOnNewPeriod(now);
    // Handlers are attached after the restore and the period reset, so only later events can reach
    // the service.
    condition->OnDoneConditionEvent = [this](const std::string& name) { OnTriggerCondition(name); };
    condition->OnChangeConditionEvent = [this](const std::string& name) { OnChangeCondition(name); };
    AddCondition(std::move(condition));
}

// Finds the saved record by name or appends a fresh one. The reference points into a vector, so
// use it at once: the next appended record may move it.
ConditionTriggerSave& UserTagService::RecordFor(const TriggerCondition& condition, const Engine::DateTime& now) {
    auto& records = _saveData.TriggerConditions;
    const auto found = std::ranges::find(records, condition.Name, &ConditionTriggerSave::Name);
    if (found != records.end()) return *found;
    records.push_back(condition.NewRecord(now));
    return records.back();
}

void UserTagService::SetupBinaryConditions() {
    for (const auto& data : Config().Conditions) {
        std::unique_ptr<BinaryCondition> condition;
        // Any type text other than BinaryOrType gives an AND condition.
        if (data.Type == BinaryOrType) {
            condition = std::make_unique<ORCondition>(data.Name);
        } else {
            condition = std::make_unique<ANDCondition>(data.Name);
        }
        // Members keep a null object until BindConditionsToConditionList fills it in.
        for (const std::string& member : data.ConditionList) condition->Conditions.emplace_back(member, nullptr);
        condition->OnDoneConditionEvent = [this](const std::string& name) { OnTriggerCondition(name); };
        // The plain pointer is taken before the move empties the unique_ptr, and it is kept only
        // if AddCondition accepted the object, as a refused one is destroyed.
        BinaryCondition* binary = condition.get();
        if (AddCondition(std::move(condition))) _binaryConditions.push_back(binary);
    }
}

void UserTagService::BindConditionsToConditionList() {
    for (BinaryCondition* condition : _binaryConditions) {
        // The predicate does two jobs: it stores the object found for the name, and it drops the
        // member when there is none. Members A, B and C with B unknown leave A and C, so every
        // remaining member has an object.
        std::erase_if(condition->Conditions, [&](auto& member) {
            member.second = FindConditionMutable(member.first);
            if (member.second) return false;
            Engine::Log::Error("UserTagService: Don't have condition with Name: " + member.first, this);
            return true;
        });
    }
}

void UserTagService::UpdateBinaryConditionsState() {
    // One list of visited names serves the whole walk, across all combined conditions.
    std::vector<std::string> visited;
    for (BinaryCondition* condition : _binaryConditions) condition->UpdateEvent(visited);
}

// Takes ownership and keeps names unique: the first of a name wins. On false the object is gone,
// so callers must not keep a pointer to it.
bool UserTagService::AddCondition(std::unique_ptr<ConditionData> condition) {
    if (FindConditionMutable(condition->Name) != nullptr) {
        Engine::Log::Error("UserTagService: a second condition named " + condition->Name + " is left out", this);
        return false;
    }
    _allConditions.push_back(std::move(condition));
    return true;
}

// The returned pointer stays valid while the list grows, because the objects live on the heap;
// clearing the list in SetupConditions ends it.
ConditionData* UserTagService::FindConditionMutable(std::string_view name) const {
    const auto found = std::ranges::find_if(_allConditions, [&](const auto& condition) { return condition->Name == name; });
    return found == _allConditions.end() ? nullptr : found->get();
}

const ConditionData* UserTagService::FindCondition(std::string_view name) const { return FindConditionMutable(name); }

// ---- tags ----

void UserTagService::SetupUserLevels() {
    _userLevelsByName.clear();
    const auto& levels = Config().UserLevels;
    if (levels.size() > MaxUserTags) {
        Engine::Log::Error("UserTagService: " + std::to_string(levels.size()) + " user tags configured, more than " +
                               std::to_string(MaxUserTags) + "; the tag list is refused",
                           this);
    } else {
        for (const auto& data : levels) {
            if (HoldsName(_userLevelsByName, data.Name)) {
                Engine::Log::Error("UserTagService: User Tags already Has NAME: " + data.Name, this);
                continue;
            }
            // The text UseAsCurrency fills two fields: non-empty turns the flag on, and the text
            // itself is the currency's name. The null is the condition pointer, set just below.
            UserTag tag{data.Name,          data.Group,   data.GroupLevel, nullptr, !data.UseAsCurrency.empty(),
                        data.UseAsCurrency, data.TagCode, data.NextLevels};
            if (!data.ConditionToGet.empty()) tag.ConditionsToGet = FindConditionMutable(data.ConditionToGet);
            _userLevelsByName.push_back(std::move(tag));
        }
    }
    // Reached when no tag is configured and also when the list was refused for its length.
    if (_userLevelsByName.empty()) {
        UserTag user;
        user.Name = DefaultTagName;
        user.Group = DefaultTagGroup;
        _userLevelsByName.push_back(std::move(user));
        Engine::Log::Error("UserTagService: Not found default user, make -User-", this);
    }
    _defaultUserTag = _userLevelsByName.front();
}

void UserTagService::AddNewPlayerTag(const Engine::DateTime& now) {
    Core::IUserInfoService* user = _userInfoService.Get();
    if (!user) return;
    const Engine::DateTime installed = user->InstallDate();
    // The install date must lie before now, and the period's end is exclusive: with a period of 7,
    // a total of 7 days gives no tag, anything less does.
    if (!(now > installed) || (now - installed).TotalDays() >= Config().NewPlayTagPeriodInDays) return;
    const std::string& name = Config().NewPlayerTag;
    // A configured tag of that name brings its own group, level and links; otherwise one is built
    // from the constants.
    if (const UserTag* defined = FindDefinedTag(name)) {
        _userTagsList.push_back(*defined);
    } else {
        UserTag newPlayer;
        newPlayer.Name = name;
        newPlayer.Group = NewPlayerGroup;
        newPlayer.GroupLevel = NewPlayerLevel;
        newPlayer.TagCode = NewPlayerCode;
        _userTagsList.push_back(std::move(newPlayer));
    }
}

// Walks the links in passes. Each pass visits the tags present at its start, and the tags it opens
// wait for the next pass. The list is taken by value because the walk changes _userTagsList, which
// CheckUserLevelUpgrade passes in.
void UserTagService::CheckForOpenTags(std::vector<UserTag> working) {
    // Every opening raises its group's held level, so the walk ends; the bound guards a
    // configuration that would keep it going anyway.
    const size_t maxOpenings = _userLevelsByName.size() * _userLevelsByName.size() + 1;
    size_t openings = 0;
    while (!working.empty()) {
        const size_t passLength = working.size();
        for (size_t i = 0; i < passLength; ++i) {
            // A copy, because the push_back further down may reallocate working while this tag's
            // NextLevels is still being read.
            const UserTag current = working[i];
            bool upgraded = false;
            for (const std::string& nextName : current.NextLevels) {
                const UserTag* next = FindDefinedTag(nextName);
                if (!next) continue;
                const UserTag* held = FirstHeldOfGroup(next->Group);
                // A group only moves up: with level 2 held, a link to level 2 or 1 is skipped and
                // level 3 goes on. With none of the group held, any level may open.
                if (held && held->GroupLevel >= next->GroupLevel) continue;
                // A tag without a condition object opens freely.
                if (next->ConditionsToGet && !next->ConditionsToGet->IsTrue()) continue;
                // With 4 defined tags the bound is 4 * 4 + 1 = 17, so the 18th attempt stops the
                // walk. Tags opened before that stay held. Links skipped just below as a second
                // upgrade count too.
                if (++openings > maxOpenings) {
                    Engine::Log::Error("UserTagService: the tag links do not end; the walk stops at " + next->Name,
                                       this);
                    return;
                }
                const UserTag opened = *next;
                if (opened.Group == current.Group) {
                    // A tag is upgraded within its own group at most once per visit, by the first
                    // link that qualifies. If level 1 links to 2 and 3 and both are allowed, the
                    // earlier link wins; level 3 can still follow level 2 through that tag's own
                    // links.
                    if (opened.GroupLevel <= current.GroupLevel || upgraded) continue;
                    RemoveHeld(current.Name);
                    _userTagsList.push_back(opened);
                    Engine::Log::Info("UserTagService: Current User Tag " + current.Name + "  G:" + current.Group +
                                          " L:" + std::to_string(current.GroupLevel) + " UPGRADE to : " + opened.Name +
                                          " I: L: " + std::to_string(opened.GroupLevel),
                                      this);
                    upgraded = true;
                } else if (held) {
                    // Copied first, because held points into _userTagsList and the removal
                    // invalidates it, while the log line still needs the old name and level.
                    const UserTag replaced = *held;
                    RemoveHeld(replaced.Name);
                    _userTagsList.push_back(opened);
                    Engine::Log::Info("UserTagService: Current User Tag " + replaced.Name + " G:" + replaced.Group +
                                          " L:" + std::to_string(replaced.GroupLevel) + " UPGRADE to : " +
                                          opened.Name + " L: " + std::to_string(opened.GroupLevel),
                                      this);
                } else {
                    _userTagsList.push_back(opened);
                    Engine::Log::Info("UserTagService: Current User ADD TAG  : " + opened.Name + " L: " +
                                          std::to_string(opened.GroupLevel),
                                      this);
                }
                PrintTags();
                // Tags opened while the game runs may change remote values; at load the load
                // step shares the whole list once it is complete.
                if (IsLoaded()) ShareTagsWithRemoteConfig();
                working.push_back(opened);
            }
        }
        // Drops the visited tags and leaves those just opened; the loop ends after a pass that
        // opens nothing.
        working.erase(working.begin(), working.begin() + static_cast<std::ptrdiff_t>(passLength));
    }
}

void UserTagService::OnCheckPlayingPeriod(const Engine::DateTime& now) {
    std::optional<Engine::DateTime> previous = ParseConditionDate(_saveData.LastEnterToGameDate);
    if (!previous) {
        Engine::Log::Warning("UserTagService: the saved last entry '" + _saveData.LastEnterToGameDate +
                                 "' is unreadable; this entry counts as the previous one",
                             this);
        previous = now;
    }
    // The conditions must see the previous entry before the next statement overwrites it with this
    // one.
    for (ActiveUserCondition* condition : _activeUserConditions) condition->OnChangePlayDate(*previous);
    _saveData.LastEnterToGameDate = ConditionDateText(now);
}

// ---- while the game runs ----

void UserTagService::SubscribeToAds() {
    Ads::IAdsManager* ads = _adsManager.Get();
    // An existing subscription is kept, so calling this twice does not count each ad twice.
    if (!ads || _rewardSubscription != 0) return;
    // Both handlers capture this, so they must be removed in OnDestroy before the service goes
    // away.
    _rewardSubscription = ads->RewardCompleted().Subscribe([this](PLACE place, const std::string&) { OnRewardCompleted(place); });
    _interstitialSubscription = ads->InterstitialShowed().Subscribe([this] { OnInterstitialShowed(); });
}

void UserTagService::OnRewardCompleted(PLACE place) {
    // A condition that completes calls back into OnTriggerCondition from inside this loop, which
    // walks the same list; walking by index holds no iterator across that call.
    for (size_t i = 0; i < _allConditions.size(); ++i) {
        _allConditions[i]->OnWatchAds(AdsCondition::AdsTypeRewarded, place);
    }
}

void UserTagService::OnInterstitialShowed() {
    for (size_t i = 0; i < _allConditions.size(); ++i) {
        // The interstitial event carries no place, so PLACE::Project is passed for it.
        _allConditions[i]->OnWatchAds(AdsCondition::AdsTypeInterstitial, PLACE::Project);
    }
}

void UserTagService::OnChangeCondition(const std::string& name) {
    const ConditionData* condition = FindCondition(name);
    // The type test also guards the cast below: other kinds, such as currency conditions, are not
    // TriggerConditions.
    if (!condition || condition->State() != ConditionState::False || condition->Type != ConditionType::WatchAds) return;
    UpdateTriggerConditionSave(static_cast<const TriggerCondition&>(*condition));
    RequestSave();
}

void UserTagService::OnTriggerCondition(const std::string& name) {
    const ConditionData* condition = FindCondition(name);
    if (condition && condition->HasSave()) UpdateTriggerConditionSave(static_cast<const TriggerCondition&>(*condition));
    // Passes the news to all conditions. A combined one that becomes true in turn calls this
    // method again, nested inside the loop.
    for (size_t i = 0; i < _allConditions.size(); ++i) _allConditions[i]->CheckConditionListEvent(name);
    // Restarting merges a burst into one walk. If an ads condition completes an OR, the nested
    // call starts a routine first, then the outer call stops it and starts its own.
    if (_upgradeRoutine.IsValid()) StopRoutine(_upgradeRoutine);
    _upgradeRoutine = StartRoutine(CheckUserLevelUpgrade());
}

// Updates only: the record was created by RecordFor at set-up, and with no match nothing is
// written.
void UserTagService::UpdateTriggerConditionSave(const TriggerCondition& condition) {
    auto& records = _saveData.TriggerConditions;
    const auto found = std::ranges::find(records, condition.Name, &ConditionTriggerSave::Name);
    if (found != records.end()) condition.WriteTo(*found);
}

Engine::Routine UserTagService::CheckUserLevelUpgrade() {
    // Each new completion restarts this wait of two fixed steps, so the walk runs once they have
    // settled.
    co_await Engine::WaitForFixedStep{};
    co_await Engine::WaitForFixedStep{};
    // Unlike at load, the walk starts from every held tag. It also follows the new-player tag's
    // links, if it has any.
    CheckForOpenTags(_userTagsList);
    // Also stores the record that OnTriggerCondition updated, since that method requests no save
    // itself.
    RequestSave();
}

void UserTagService::RequestSave() const {
    if (Core::ISaveService* save = _saveService.Get()) save->Save(false);
}

// ---- the currency mirror ----

void UserTagService::UpdateCurrencyByTags() {
    for (const UserTag& tag : _userLevelsByName) {
        if (tag.UseAsCurrency && HoldsName(_userTagsList, tag.Name)) UpdateCurrencyByTag(tag, true);
    }
    for (const UserTag& tag : _userLevelsByName) {
        if (tag.UseAsCurrency && !HoldsName(_userTagsList, tag.Name)) UpdateCurrencyByTag(tag, false);
    }
}

void UserTagService::UpdateCurrencyByTag(const UserTag& tag, bool active) {
    if (!tag.UseAsCurrency) return;
    const std::optional<CURRENCY> currency = MemberNamedExactly<CURRENCY>(tag.Currency);
    if (!currency) {
        Engine::Log::Error("UserTagService: Can't find currency " + tag.Currency + " for Tag: " + tag.Name, this);
        return;
    }
    Economy::ICurrencyManager* ledger = _currencyManager.Get();
    if (!ledger) return;
    const int balance = ledger->GetCurrency(currency);
    if (active) {
        // An equal balance is left alone, so an unchanged tag causes no ledger write at each load.
        if (balance == tag.GroupLevel) return;
        Engine::Log::Info("UserTagService: Set TAG currency " + tag.Currency + " for Tag: " + tag.Name + " to " +
                              std::to_string(tag.GroupLevel),
                          this);
        ledger->SetCurrencyBalance(currency, tag.GroupLevel, REASON::Project, EnumToString(*currency), PLACE::Project);
    } else {
        // Only a balance equal to this tag's own level is taken as its mark and cleared; any other
        // value is kept.
        if (balance != tag.GroupLevel) return;
        Engine::Log::Info("UserTagService: Reset TAG currency " + tag.Currency + " for Tag: " + tag.Name + " to 0", this);
        ledger->SetCurrencyBalance(currency, 0, REASON::Project, EnumToString(*currency), PLACE::Project);
    }
}

void UserTagService::ShareTagsWithRemoteConfig() {
    Core::IRemoteConfigManager* remote = _remoteConfigManager.Get();
    if (!remote) return;
    std::vector<std::string> names;
    names.reserve(_userTagsList.size());
    for (const UserTag& tag : _userTagsList) names.push_back(tag.Name);
    remote->SetUserTags(std::move(names));
}

void UserTagService::PrintTags() const {
    std::string line = "UserTagService: Current User Tag: ";
    for (const UserTag& tag : _userTagsList) line += tag.Name + ", ";
    Engine::Log::Info(line, this);
}

// ---- lookups ----

const UserTag* UserTagService::FindDefinedTag(std::string_view name) const {
    const auto found = std::ranges::find(_userLevelsByName, name, &UserTag::Name);
    return found == _userLevelsByName.end() ? nullptr : &*found;
}

// The pointer leads into _userTagsList and lasts only until a tag is added or removed; copy what
// must outlive that.
const UserTag* UserTagService::FindHeldTag(std::string_view name) const {
    const auto found = std::ranges::find(_userTagsList, name, &UserTag::Name);
    return found == _userTagsList.end() ? nullptr : &*found;
}

// The earliest added tag of the group, not the one with the highest level.
const UserTag* UserTagService::FirstHeldOfGroup(std::string_view group) const {
    const auto found = std::ranges::find(_userTagsList, group, &UserTag::Group);
    return found == _userTagsList.end() ? nullptr : &*found;
}

// Does nothing for a tag that is not held. Pointers from FindHeldTag and FirstHeldOfGroup must not
// be used afterwards.
void UserTagService::RemoveHeld(std::string_view name) {
    const auto found = std::ranges::find(_userTagsList, name, &UserTag::Name);
    if (found != _userTagsList.end()) _userTagsList.erase(found);
}

std::vector<std::string> UserTagService::GetUserTags() const {
    std::vector<std::string> names;
    for (const UserTag& tag : _userTagsList) names.push_back(tag.Name);
    return names;
}

// Same order as GetUserTags, so equal positions belong to the same tag.
std::vector<std::string> UserTagService::GetUserTagsCodes() const {
    std::vector<std::string> codes;
    for (const UserTag& tag : _userTagsList) codes.push_back(tag.TagCode);
    return codes;
}

// Tells whether the tag is defined, not whether the player holds it; HasActiveTag answers that.
bool UserTagService::HasTag(std::string_view tagName) const { return FindDefinedTag(tagName) != nullptr; }

bool UserTagService::HasActiveTag(std::string_view tagName) const { return FindHeldTag(tagName) != nullptr; }

// Nothing comes back in three cases: the tag is not held, it has no currency, or no currency has
// exactly that name.
std::optional<CURRENCY> UserTagService::GetTagAsCurrency(std::string_view tagName) const {
    const UserTag* tag = FindHeldTag(tagName);
    if (!tag || !tag->UseAsCurrency) return std::nullopt;
    return MemberNamedExactly<CURRENCY>(tag->Currency);
}

std::string UserTagService::GetTagGroup(std::string_view tagName) const {
    const UserTag* tag = FindHeldTag(tagName);
    return tag ? tag->Group : std::string();
}

// 0 also stands for a tag that is not held, so it cannot be told from a held tag of level 0.
int UserTagService::GetTagGroupLevel(std::string_view tagName) const {
    const UserTag* tag = FindHeldTag(tagName);
    return tag ? tag->GroupLevel : 0;
}

}  // namespace Tintora::Progression
