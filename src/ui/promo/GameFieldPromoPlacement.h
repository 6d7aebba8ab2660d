#pragma once
// A promo placement check on the colouring field: once the field has reported as many finished
// steps as set (CheckDone; 0 checks as soon as the component is enabled), and after an optional
// delay in game time, it asks the promo manager for the promos of its place. It may hold the
// field's touches from its enabling until the check; disabled before the check, it lets them go
// and checks nothing. Each enabling reaches its check at most once.

#include "core/constants/Constants.h"
#include "core/contracts/IPromoManager.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TimedCalls.h"

namespace Tintora::UI {

class GameFieldPromoPlacement final : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(GameFieldPromoPlacement, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_promoManager))
public:
    static constexpr const char* LockPlace = "GameFieldPromoPlacement";

    // Field settings.
    PLACE _place{};
    int _checkCount = 0;
    float _showDelay = 0.0f;
    bool _lockGameField = false;

    void OnEnable() override;
    void OnDisable() override;
    // One step of the field finished.
    void CheckDone();

    int Checks() const { return _checks; }

private:
    void Ready();
    void Check();
    void ReleaseLock();

    Engine::Ref<Ads::IPromoManager> _promoManager;
    int _checks = 0;
    bool _locked = false;
    Engine::TimedCallId _delayedCheck = 0;
};

}  // namespace Tintora::UI
