#pragma once
// The live object of one daily quest: it judges every record the quests service receives on the
// profile bus (does this record earn my quest a point?) and gives the quest's text. Its point
// flags are the saved quest's own list, so a point the service records is seen at once here.
// The kinds derive from it; what a kind does not override is the base behaviour: a record earns
// a point when its Id equals the match key, and the text is the translation of "Quests/<Key>".

#include <string>
#include <vector>

#include "core/contracts/ILocalisationManager.h"
#include "core/events/ProfileEvents.h"
#include "engine/Component.h"

namespace Tintora::Progression {

class QuestType : public Engine::Component {
public:
    static constexpr const char* LOCALIZE = "Quests/";

    // Sets the match key to key, the quest name to id, the text key to "Quests/" + key, the
    // description and the point flags (kept by reference: they must outlive the object).
    virtual void Init(const std::string& id, const std::string& key, const std::string& description,
                      const std::vector<bool>& isFulfillmentPoints);
    // The four-argument Init of the kind, then the quest's parameters text (a booster quest
    // reads its boosters from it).
    virtual void Init(const std::string& id, const std::string& key, const std::string& description,
                      const std::vector<bool>& isFulfillmentPoints, const std::string& parameters);
    virtual std::string GetTextQuest() const;
    virtual bool CheckCompleteQuest(const Core::DataProfile& data);

    const std::string& GetNameQuest() const { return _nameQuest; }
    const std::string& MatchKey() const { return _id; }

protected:
    int PointsEarned() const;
    int PointsNeeded() const;
    bool IsComplete() const { return PointsEarned() == PointsNeeded(); }
    std::string Translate(const std::string& key, const std::vector<std::string>& values = {}) const;
    // The text key translated with the number of points.
    std::string TextWithPoints() const;

    Engine::Ref<Localisation::ILocalisationManager> _localisationManager;
    const std::vector<bool>* _isFulfillmentPoints = nullptr;
    std::string _id;
    std::string _nameQuest;
    std::string _key;
    std::string _description;
    std::string _parameters;
};

}  // namespace Tintora::Progression
