#pragma once
// A booster of the colouring screen: a component on a child of the booster controller, whose
// object name is its id. Its count is the balance of its currency; with a coin price id it can be
// bought for coins when the count is 0. The base use toggles its selection.
//
// HintBooster moves the camera to the first uncoloured segment of the active colour and zooms in
// on it, charging one use.

#include <string>

#include "coloring/boosters/IBoosterController.h"
#include "coloring/boosters/IHintField.h"
#include "coloring/camera/CameraController.h"
#include "core/constants/Constants.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Booster {

class BoosterType : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(BoosterType, Core::LocatorMarks, TINTORA_INJECT(_cameraController),
                            TINTORA_INJECT(_currencyManager), TINTORA_INJECT(_boosterController))
public:
    // ---- scene values ----
    // Copied from the controller.
    bool UnlimitedBooster = false;
    // No hint text when selected.
    bool InstaBooster = false;
    bool ShowBlackFade = false;
    bool HidePallet = false;
    // The button of this booster; the hint bubble points at it.
    Engine::Ref<Engine::SceneObject> _boosterButton;
    CURRENCY _boosterCurrency = CURRENCY::Hint;
    std::string _iconPath;
    // The coin price id in the coins service; empty: no coin price.
    std::string _currencyCostID;

    const std::string& IconPath() const { return _iconPath; }
    CURRENCY Currency() const { return _boosterCurrency; }
    const std::string& CurrencyCostID() const { return _currencyCostID; }

    virtual std::string HintMessageKey() const = 0;
    // Toggles the booster's selection.
    virtual void UseBooster();
    virtual void DisableBooster() {}
    virtual void UseBoosterOnPlace(Engine::Vector2 /*screenPosition*/) {}

    // The booster's id: its object's name.
    const std::string& GetState() const;
    // The world position of the booster's button; (0, 0, 0) without one.
    Engine::Vector3 GetPointerPosition() const;
    // {Id "UseBooster", Description = the currency's name} on the profile bus.
    void PublishBooster(CURRENCY currency) const;
    void UnlockBooster() {}

    void Start() override;

protected:
    // The booster controller, looked up when still empty.
    IBoosterController* Controller();

    Engine::Ref<Coloring::CameraController> _cameraController;
    Engine::Ref<Economy::ICurrencyManager> _currencyManager;
    Engine::Ref<IBoosterController> _boosterController;
};

class HintBooster : public BoosterType {
public:
    static constexpr float DefaultZoom = 8.0f;

    // The colouring controller of the open picture.
    Engine::Ref<Coloring::IHintField> _coloringController;
    float _zoom = DefaultZoom;
    std::string _hintMessageKey;

    std::string HintMessageKey() const override { return _hintMessageKey; }
    void UseBooster() override;
};

}  // namespace Tintora::Booster
