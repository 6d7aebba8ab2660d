#pragma once
// The user tags' configuration: the conditions of each kind, the tags with their groups, levels
// and links (the first tag is the default one, the root of the links), and the new-player tag.
// No field has a default: texts are empty, numbers 0, flags off.

#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Progression {

struct UserTagServiceConfig : Core::ServiceConfig {
    struct ActiveUserConditionConfigData {
        std::string Name;
        int DelayInMinutes = 0;
        int HourInterval = 0;
        std::string Period;
        bool ResetAfterPeriod = false;
        int CompleteCount = 0;
        TINTORA_RECORD(ActiveUserConditionConfigData, Name, DelayInMinutes, HourInterval, Period, ResetAfterPeriod,
                       CompleteCount)
    };
    struct AdsConditionConfigData {
        std::string Name;
        std::string AdsType;
        std::string Places;
        std::string Period;
        bool ResetAfterPeriod = false;
        int CompleteCount = 0;
        TINTORA_RECORD(AdsConditionConfigData, Name, AdsType, Places, Period, ResetAfterPeriod, CompleteCount)
    };
    struct CurrencyConditionConfigData {
        std::string Name;
        std::string Currency;
        int MinValue = 0;
        int MaxValue = 0;
        TINTORA_RECORD(CurrencyConditionConfigData, Name, Currency, MinValue, MaxValue)
    };
    struct BinaryConditionConfigData {
        std::string Name;
        // "OR" makes an OR; any other text an AND.
        std::string Type;
        std::vector<std::string> ConditionList;
        TINTORA_RECORD(BinaryConditionConfigData, Name, Type, ConditionList)
    };
    struct UserTagConfigData {
        std::string Name;
        std::string Group;
        int GroupLevel = 0;
        // A currency name the tag's level is mirrored into; empty: not mirrored.
        std::string UseAsCurrency;
        std::string TagCode;
        // A condition name; empty: the tag needs none.
        std::string ConditionToGet;
        std::vector<std::string> NextLevels;
        TINTORA_RECORD(UserTagConfigData, Name, Group, GroupLevel, UseAsCurrency, TagCode, ConditionToGet, NextLevels)
    };

    std::string NewPlayerTag;
    int NewPlayTagPeriodInDays = 0;
    std::vector<CurrencyConditionConfigData> CurencyConditions;
    std::vector<ActiveUserConditionConfigData> ActiveUserConditions;
    std::vector<AdsConditionConfigData> AdsConditions;
    std::vector<BinaryConditionConfigData> Conditions;
    std::vector<UserTagConfigData> UserLevels;
    TINTORA_RECORD(UserTagServiceConfig, RemoteVarID, NewPlayerTag, NewPlayTagPeriodInDays, CurencyConditions,
                   ActiveUserConditions, AdsConditions, Conditions, UserLevels)
};

}  // namespace Tintora::Progression
