#pragma once
// The booster manager of the colouring screen, as the booster buttons, labels and hints reach it
// through the service locator: which booster is selected, whether one may be used, its price and
// currency, and the events of selection, unlock and use. Boosters are BoosterType components on
// the controller's children; a child's object name is its booster's id.

#include <optional>
#include <string>

#include "core/constants/Constants.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"

namespace Tintora::Booster {

class BoosterType;

class IBoosterController {
    TINTORA_BINDABLE(Tintora::Booster::IBoosterController)
public:
    virtual ~IBoosterController() = default;

    // The id of the selected booster, empty when none.
    virtual const std::string& State() const = 0;
    // Boosters cost nothing while the UnlimitedBoost balance is above 0.
    virtual bool UnlimitedBoosters() const = 0;
    virtual void SetUnlimitedBoosters(bool unlimited) = 0;
    virtual bool UseInteractableBoosters() const = 0;
    virtual void SetUseInteractableBoosters(bool value) = 0;
    // Uses the booster of the id when it may be used; the selected one, untested, for an empty id.
    virtual void UseBooster(const std::string& id) = 0;
    // The booster has a coin price id.
    virtual bool IsBoosterForCurrency(const std::string& id) const = 0;
    virtual bool CanUseBooster(const std::string& id, bool showPopup) = 0;
    // With the new State at every change of selection.
    virtual Engine::EventSource<const std::string&>& OnChangeSelectedBooster() = 0;
    // Selects the booster, or turns it off when it is the selected one.
    virtual void ChangeActiveBoosterState(BoosterType& booster) = 0;
    virtual void ActivateFadeBehindPattern(bool active) = 0;
    // Hides or shows the play screen's panels.
    virtual void HideAllGUI(bool hide) = 0;
    virtual bool IsUseGoToShop() const = 0;
    virtual bool IsUsePopupAdsOrShop() const = 0;
    virtual bool IsBoosterLocked(const std::string& id) = 0;
    virtual int GetBoosterCurrencyCost(const std::string& id) = 0;
    // No value for an id that is not a booster.
    virtual std::optional<CURRENCY> GetBoosterCurrency(const std::string& id) const = 0;
    // With the id of a booster that unlocked.
    virtual Engine::EventSource<const std::string&>& OnUnlockBooster() = 0;
    // With the id of every UseBooster call, also one that then fails.
    virtual Engine::EventSource<const std::string&>& OnUseBoosterEvent() = 0;
    // Charges one use of the booster and reports it.
    virtual void UseBoosterOnField(BoosterType& booster) = 0;
};

}  // namespace Tintora::Booster
