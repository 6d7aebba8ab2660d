#pragma once
// What the theme shop sells and how: one entry per theme (a price in a currency, a balance
// threshold, or a custom logic), the progress steps that unlock themes, the statuses a cell
// shows, and the face of a custom logic.

#include <string>
#include <vector>

#include "core/contracts/CurrencyReward.h"
#include "core/services/ServiceConfig.h"
#include "economy/items/ItemReward.h"
#include "engine/records/Record.h"

namespace Tintora::Themes {

struct SkinsShopElementConfig {
    std::string SkinID;
    int GroupID = 0;
    Economy::CurrencyReward CurrencyPrice;
    bool UnlockByTotalValue = false;
    Economy::ItemReward UnlockByTotalItem;
    std::string CustomLogic;

    bool IsUnlockByPrice() const { return !CurrencyPrice.currencyId.empty(); }
    TINTORA_RECORD(SkinsShopElementConfig, SkinID, GroupID, CurrencyPrice, UnlockByTotalValue, UnlockByTotalItem,
                   CustomLogic)
};

struct SkinsShopServiceConfig : Core::ServiceConfig {
    std::vector<SkinsShopElementConfig> _skins;
    TINTORA_RECORD(SkinsShopServiceConfig, RemoteVarID, _skins)
};

struct SkinsProgressStep {
    int StepID = 0;
    std::string UnlockedSkinName;
    int UnlockedGroupID = 0;
    TINTORA_RECORD(SkinsProgressStep, StepID, UnlockedSkinName, UnlockedGroupID)
};

struct SkinsProgressUnlockerConfig : Core::ServiceConfig {
    std::vector<SkinsProgressStep> SkinsProgressSteps;
    TINTORA_RECORD(SkinsProgressUnlockerConfig, RemoteVarID, SkinsProgressSteps)
};

enum class SkinStatus { None = 0, Active = 1, Unlocked = 2, Locked = 3, LockedCurrency = 4, LockedVip = 5, Custom = 6 };

// A theme opened by a logic of its own, loaded from "ThemeBehaviors/<name>".
class IThemeCustomLogicBehavior {
public:
    virtual ~IThemeCustomLogicBehavior() = default;
    virtual bool CanShow() = 0;
    virtual void InvokeOnClickAction() = 0;
    virtual bool IsUnlocked() const = 0;
    virtual SkinStatus GetCurrentStatus() = 0;
};

}  // namespace Tintora::Themes
