/*
 * Builds the match keys of the quests that compare a record's Id and Description as one joined
 * text. Init prepares the key once, and each check is then a plain comparison that changes no
 * state. The two section quests differ only in the record Id they hand to their base constructor.
 */
#include "progression/quests/kinds/MatchingQuests.h"

#include "core/constants/Constants.h"
#include "core/constants/EnumNames.h"

namespace Tintora::Progression {

bool UnlockNewSticker::CheckCompleteQuest(const Core::DataProfile& /*data*/) { return false; }

void DetailedQuest::Init(const std::string& id, const std::string& key, const std::string& description,
                         const std::vector<bool>& isFulfillmentPoints) {
    QuestType::Init(id, key, description, isFulfillmentPoints);
    // The base Init sets the match key to key alone, so this assignment has to follow it.
    _id = key + description;
}

bool DetailedQuest::CheckCompleteQuest(const Core::DataProfile& data) { return data.IdWithDescriptionEquals(_id); }

void SectionQuest::Init(const std::string& id, const std::string& key, const std::string& description,
                        const std::vector<bool>& isFulfillmentPoints) {
    QuestType::Init(id, key, description, isFulfillmentPoints);
    // Here the configured key serves the text only; the match uses the Id given at construction.
    _id = _recordId + description;
}

bool SectionQuest::CheckCompleteQuest(const Core::DataProfile& data) { return data.IdWithDescriptionEquals(_id); }

std::string SectionQuest::GetTextQuest() const { return TextWithPoints() + " " + Translate(_description); }

FinishPatternFromSpecificSection::FinishPatternFromSpecificSection()
    : SectionQuest(EnumToString(CURRENCY::ContentCompleted)) {}

StartPatternFromSpecificSection::StartPatternFromSpecificSection() : SectionQuest(EnumToString(REASON::StartPattern)) {}

}  // namespace Tintora::Progression
