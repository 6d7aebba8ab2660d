#pragma once
// What the game asks of the haptics service: one on/off switch kept across runs and nine kinds
// of feedback, each doing nothing while the switch is off. The presentation subsystem implements
// it; callers look it up under this interface and cope with its absence.

#include "core/services/ServiceType.h"

namespace Tintora::Presentation {

class IVibrationService {
    TINTORA_BINDABLE(Tintora::Presentation::IVibrationService)
public:
    virtual ~IVibrationService() = default;
    virtual bool IsOn() const = 0;
    // Sets the switch and stores it.
    virtual void Toggle(bool status) = 0;
    virtual void Warning() = 0;
    virtual void Failure() = 0;
    virtual void Success() = 0;
    // A light pulse: the palette's answer to a finished colour.
    virtual void Light() = 0;
    virtual void Medium() = 0;
    virtual void Heavy() = 0;
    virtual void Default() = 0;
    virtual void Vibrate() = 0;
    virtual void Selection() = 0;
};

}  // namespace Tintora::Presentation
