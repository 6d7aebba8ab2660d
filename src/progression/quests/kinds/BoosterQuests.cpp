/*
 * Turns booster-use records into quest points in two ways. The ordered quest parses its parameters
 * into a list of boosters once, at Init, and then uses the number of points already earned as its
 * position in that list, so it keeps no cursor of its own. The unique quest consumes its list
 * instead: a matching check removes the booster, so asking twice about the same record can give
 * two answers. Neither sets a point flag here; they only answer whether the record earns one.
 */
#include "progression/quests/kinds/BoosterQuests.h"

#include <algorithm>

#include "core/constants/ConstantsConvert.h"
#include "core/constants/EnumNames.h"
#include "engine/Log.h"

namespace Tintora::Progression {
namespace {

constexpr char SequenceSeparator = '_';

bool IsBoosterUse(const Core::DataProfile& data) { return data.Id == EnumToString(REASON::UseBooster); }

}  // namespace

void UseBoostersInSpecificSequence::Init(const std::string& id, const std::string& key, const std::string& description,
                                         const std::vector<bool>& isFulfillmentPoints,
                                         const std::string& parameters) {
    QuestType::Init(id, key, description, isFulfillmentPoints, parameters);
    _id = key + description;
    _currentBoosters.clear();
    size_t start = 0;
    // For "Hint_Bomb" the first pass takes "Hint" from 0 to 4, the second "Bomb" from 5 to 9, and
    // start becomes 10, which is past the size 9. The "<=" lets a text without characters, or one
    // ending in the separator, still yield an empty piece.
    while (start <= parameters.size()) {
        // When no separator is left, find returns npos; the minimum turns it into the text's end,
        // which also keeps end + 1 from wrapping round to 0.
        const size_t end = std::min(parameters.find(SequenceSeparator, start), parameters.size());
        const std::string piece = parameters.substr(start, end - start);
        if (const std::optional<CURRENCY> booster = ConstantsConvert::StringToCurrency(piece)) {
            _currentBoosters.push_back(*booster);
        } else {
            Engine::Log::Error("UseBoostersInSpecificSequence: the quest " + id + " names no booster '" + piece +
                                   "' in its sequence; it is left out",
                               this);
        }
        start = end + 1;
    }
    // Checked only after parsing, because names left out above shorten the sequence.
    if (static_cast<int>(_currentBoosters.size()) < PointsNeeded()) {
        Engine::Log::Error("UseBoostersInSpecificSequence: the quest " + id + " needs more points than its sequence has boosters; it can't be completed",
                           this);
    }
}

bool UseBoostersInSpecificSequence::CheckCompleteQuest(const Core::DataProfile& data) {
    if (IsComplete() || !IsBoosterUse(data)) return false;
    // With one point earned, next is 1 and only the second booster counts. The size test below
    // guards the index when the quest has more points than boosters.
    const auto next = static_cast<size_t>(PointsEarned());
    return next < _currentBoosters.size() && data.Description == EnumToString(_currentBoosters[next]);
}

std::string UseBoostersInSpecificSequence::GetTextQuest() const {
    std::string text = Translate(LOCALIZE + _description, {std::to_string(PointsNeeded())});
    for (const CURRENCY booster : _currentBoosters) text += " - " + EnumToString(booster);
    return text + ".";
}

bool UseUniqueBoosts::CheckCompleteQuest(const Core::DataProfile& data) {
    if (!IsBoosterUse(data)) return false;
    const auto found = std::ranges::find_if(_currentBoosters, [&data](CURRENCY booster) {
        return EnumToString(booster) == data.Description;
    });
    // A booster already used is no longer in the list, so using it again ends here.
    if (found == _currentBoosters.end()) return false;
    _currentBoosters.erase(found);
    return true;
}

std::string UseUniqueBoosts::GetTextQuest() const {
    return Translate(LOCALIZE + _description, {std::to_string(PointsNeeded())});
}

}  // namespace Tintora::Progression
