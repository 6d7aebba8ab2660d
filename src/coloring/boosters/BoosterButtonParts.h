#pragma once
// The parts of a booster button that other subsystems provide: the count of the booster's
// currency (the economy's counters), the shop button that sells boosters (the coin shop), the
// rewarded-ad button that grants one (ads), and the end points of reward flights (the economy's
// currency flights). Each is a scene component implementing its interface here; a button carries
// whichever it needs.

#include <string>

#include "core/constants/Constants.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Booster {

class ICurrencyCountLabel {
public:
    virtual ~ICurrencyCountLabel() = default;
    virtual void SetCurrency(CURRENCY currency) = 0;
};

class IShopBoosterButton {
public:
    virtual ~IShopBoosterButton() = default;
    virtual void SetBooster(const std::string& boosterID, CURRENCY currency) = 0;
    // A press with no booster left opens the shop.
    virtual void SetOpenShopIfNeedBoosters(bool open) = 0;
    // The button's count of the booster, shown only while some is left (and boosters are not
    // unlimited).
    virtual void SetCountObject(Engine::SceneObject* count) = 0;
};

class IAdsBoosterButton {
public:
    virtual ~IAdsBoosterButton() = default;
    virtual void SetupButton(const std::string& boosterID, CURRENCY currency, PLACE adsPlace) = 0;
    virtual void HideAsObject() = 0;
};

class ICurrencyFlyTargets {
public:
    virtual ~ICurrencyFlyTargets() = default;
    // Every end point of the currency goes.
    virtual void RemoveTargets(CURRENCY currency) = 0;
    virtual void AddTarget(CURRENCY currency, Engine::SceneObject& target) = 0;
};

}  // namespace Tintora::Booster
