/*
 * Draws the quests of a day and their rewards from the configuration. The usable types are read
 * first, then grouped with their quests; a day takes its quests either all from one group or from
 * different groups. Each chosen entry becomes a save record with unearned points and rewards drawn
 * at that moment. Random choices go through the one generator passed in, so the order of the draws
 * affects the results.
 */
#include "progression/quests/QuestDayDraw.h"

#include <algorithm>

#include "core/constants/ConstantsConvert.h"
#include "core/constants/EnumNames.h"
#include "progression/quests/QuestRewardsDraw.h"

namespace Tintora::Progression {

QuestDayDraw::QuestDayDraw(const QuestsServiceConfig& config, Engine::Random& random,
                           const Engine::ILogContext* logContext)
    : _config(config), _random(random), _logContext(logContext) {}

std::vector<QuestDayDraw::QuestsType> QuestDayDraw::UsedTypes() const {
    std::vector<QuestsType> types;
    for (const std::string& name : _config.UsedQuestsTypes) {
        const std::optional<QuestsType> type = ConstantsConvert::StringToEnum<QuestsType>(name);
        // Unknown names and repeats are dropped, so the count checked by HasEnoughTypes is of
        // distinct types.
        if (type && std::ranges::find(types, *type) == types.end()) types.push_back(*type);
    }
    return types;
}

std::vector<std::string> QuestDayDraw::RandomCurrencies() const {
    std::vector<std::string> names;
    for (const std::string& name : _config.RandomnCurrencies) {
        if (const std::optional<CURRENCY> currency = ConstantsConvert::StringToCurrency(name)) {
            // Converting to the enum and back leaves out names that are not currencies.
            names.push_back(EnumToString(*currency));
        }
    }
    return names;
}

bool QuestDayDraw::HasEnoughTypes() const {
    const size_t types = UsedTypes().size();
    // Counts the types selected, not those that have quests, so DrawDay can still run out of
    // groups later.
    if (types >= QuestsInDay) return true;
    Engine::Log::Error("Select the types of quests to use. There must be at least three types. You only have " +
                           std::to_string(types) + ".",
                       _logContext);
    return false;
}

std::vector<QuestDayDraw::Group> QuestDayDraw::BuildGroups() const {
    std::vector<Group> groups;
    for (const QuestsType type : UsedTypes()) {
        Group group{type, {}};
        const std::string name = EnumToString(type);
        for (const ConfigQuestType& entry : _config.Quests) {
            if (entry.IsUseQuest && entry.Type == name) group.ids.push_back(entry.Id);
        }
        // Types without a usable quest are left out, because PickId needs at least one id to draw
        // from.
        if (!group.ids.empty()) groups.push_back(std::move(group));
    }
    return groups;
}

bool QuestDayDraw::IsDifficultDay() {
    const int chance = _config.ChanceGetDifficultTask;
    // The upper bound is exclusive: a chance of 5 draws 1 to 5 and matches only 5, which is one
    // day in five.
    return DrawRange(_random, 1, chance + 1) == chance;
}

// The result refers into the group, so the group must outlive its use.
const std::string& QuestDayDraw::PickId(const Group& group) {
    return group.ids[static_cast<size_t>(DrawRange(_random, 0, static_cast<int>(group.ids.size())))];
}

SaveQuests QuestDayDraw::NewQuest(const ConfigQuestType& entry) {
    SaveQuests quest;
    quest.Id = entry.Id;
    // A negative count would turn into a huge size in the cast, so it becomes 0 points.
    quest.IsFulfillmentPoints.assign(static_cast<size_t>(std::max(entry.CountPoints, 0)), false);
    quest.Rewards = RewardsOf(entry.Id);
    return quest;
}

std::vector<SaveQuests> QuestDayDraw::DrawDay() {
    if (!HasEnoughTypes()) return {};
    std::vector<Group> pool = BuildGroups();
    std::vector<SaveQuests> day;
    // Boost stands in when no Difficult group has quests.
    const QuestsType difficultType = std::ranges::any_of(pool, [](const Group& group) {
        return group.type == QuestsType::Difficult;
    }) ? QuestsType::Difficult : QuestsType::Boost;
    const auto difficultGroup = std::ranges::find(pool, difficultType, &Group::type);
    if (IsDifficultDay() && difficultGroup != pool.end()) {
        const Group difficult = *difficultGroup;
        // The group is not reduced between draws, so one quest can appear more than once. The
        // lookup finds an entry because the ids come from the same configuration.
        for (int quest = 0; quest < QuestsInDay; ++quest) day.push_back(NewQuest(*_config.QuestById(PickId(difficult))));
        return day;
    }
    // A normal day: three groups, each drawn alike from those left.
    for (int quest = 0; quest < QuestsInDay; ++quest) {
        if (pool.empty()) {
            Engine::Log::Error("QuestsService: only " + std::to_string(day.size()) +
                                   " type groups have quests in use; the day has as many quests",
                               _logContext);
            break;
        }
        const auto drawn = static_cast<size_t>(DrawRange(_random, 0, static_cast<int>(pool.size())));
        // Copied before the erase, which would otherwise leave the picked group overwritten or
        // gone. Erasing it keeps the day's types distinct.
        const Group group = pool[drawn];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(drawn));
        day.push_back(NewQuest(*_config.QuestById(PickId(group))));
    }
    return day;
}

std::vector<SaveQuests> QuestDayDraw::DrawTestDay() {
    if (!HasEnoughTypes()) return {};
    std::vector<SaveQuests> day;
    for (const ConfigQuestType& entry : _config.Quests) {
        // Takes each quest in use whatever its type, so the day may be longer or shorter than a
        // normal one.
        if (entry.IsUseQuest) day.push_back(NewQuest(entry));
    }
    return day;
}

std::vector<RewardQuest> QuestDayDraw::RewardsOf(const std::string& id) {
    // The global switch wins over the entry's own setting and applies even to an id that is not
    // configured; without it, such an id gets no rewards.
    if (_config.IsRandomForAllQuests) return DrawRandomRewards(_random, _config.QuestBounds(), RandomCurrencies());
    const ConfigQuestType* entry = _config.QuestById(id);
    if (!entry) return {};
    if (entry->IsRandomRewardsForQuests) return DrawRandomRewards(_random, entry->Bounds(), RandomCurrencies());
    return entry->Rewards;
}

std::optional<DayRewardDraw> QuestDayDraw::DrawDayReward(bool firstStart, int lastIndex) {
    const std::vector<ConfigQuestType>& entries = _config.RewardsForAllQuests;
    if (entries.empty()) return std::nullopt;
    if (_config.IsRandomForAllQuests) return DayRewardDraw{0, DrawRandomRewards(_random, _config.DayBounds(), RandomCurrencies())};
    // The cycle runs over the ids, and never past the entries.
    const int cycle = std::max(1, static_cast<int>(std::min(_config.IdsRewardsForAllQuests.size(), entries.size())));
    // With 3 ids and 5 entries the cycle is 3: last index 0 leads to 1, 1 to 2, and 2 back to 0. A
    // first start, a negative index or one past the cycle also gives 0.
    const int index = !firstStart && lastIndex >= 0 && lastIndex < cycle - 1 ? lastIndex + 1 : 0;
    const ConfigQuestType& entry = entries[static_cast<size_t>(index)];
    return DayRewardDraw{index, DrawRandomRewards(_random, entry.Bounds(), RandomCurrencies())};
}

}  // namespace Tintora::Progression
