/*
 * Holds the shared part of the quest kinds: Init stores the texts and a pointer to the saved point
 * flags, and the point counts are computed from those flags at each call rather than cached. Kinds
 * extend Init and replace the check or the text, using the protected helpers.
 */
#include "progression/quests/kinds/QuestType.h"

#include <algorithm>

#include "core/services/ServiceLocator.h"

namespace Tintora::Progression {

void QuestType::Init(const std::string& id, const std::string& key, const std::string& description,
                     const std::vector<bool>& isFulfillmentPoints) {
    _localisationManager = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    _id = key;
    _nameQuest = id;
    _key = LOCALIZE + key;
    _description = description;
    _isFulfillmentPoints = &isFulfillmentPoints;
}

void QuestType::Init(const std::string& id, const std::string& key, const std::string& description,
                     const std::vector<bool>& isFulfillmentPoints, const std::string& parameters) {
    // A virtual call, so the kind's own four-argument Init runs before the parameters are stored.
    Init(id, key, description, isFulfillmentPoints);
    _parameters = parameters;
}

std::string QuestType::GetTextQuest() const { return Translate(_key); }

bool QuestType::CheckCompleteQuest(const Core::DataProfile& data) { return data.Id == _id; }

int QuestType::PointsEarned() const {
    // Flags of true, false, true give 2 earned of 3 needed. Before Init both counts are 0, which
    // IsComplete takes as complete.
    return _isFulfillmentPoints ? static_cast<int>(std::ranges::count(*_isFulfillmentPoints, true)) : 0;
}

int QuestType::PointsNeeded() const {
    return _isFulfillmentPoints ? static_cast<int>(_isFulfillmentPoints->size()) : 0;
}

std::string QuestType::Translate(const std::string& key, const std::vector<std::string>& values) const {
    const Localisation::ILocalisationManager* texts = _localisationManager.Get();
    // Without a localisation service the key itself is shown and the values are dropped.
    return texts ? texts->GetTranslation(key, values) : key;
}

std::string QuestType::TextWithPoints() const { return Translate(_key, {std::to_string(PointsNeeded())}); }

}  // namespace Tintora::Progression
