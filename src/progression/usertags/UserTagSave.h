#pragma once
// The user tags in the save document, under "UserTagService": the previous entry into the game
// and one record per counted condition ever configured, in order of first creation. Records of
// conditions no longer configured stay. Held tags and the states of currency and combined
// conditions are not saved: each load rebuilds them.

#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tintora::Progression {

// The saved progress of one counted condition, matched by its name.
struct ConditionTriggerSave {
    std::string Name;
    bool State = false;
    // The start of the condition's current period, "MM/dd/yyyy HH:mm:ss" in local time.
    std::string Date;
    int SessionNumber = 0;
    float CurrentValue = 0.0f;
    float MaxValue = 0.0f;
    TINTORA_RECORD(ConditionTriggerSave, Name, State, Date, SessionNumber, CurrentValue, MaxValue)
};

struct UserTagSaveVO {
    // The local time of the previous load, "MM/dd/yyyy HH:mm:ss".
    std::string LastEnterToGameDate;
    std::vector<ConditionTriggerSave> TriggerConditions;
    TINTORA_RECORD(UserTagSaveVO, LastEnterToGameDate, TriggerConditions)
};

}  // namespace Tintora::Progression
