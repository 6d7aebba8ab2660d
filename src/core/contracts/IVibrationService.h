#pragma once
// What the game asks of the haptics service. The presentation subsystem implements it; callers
// look it up under this interface and cope with its absence.

#include "core/services/ServiceType.h"

namespace Tintora::Presentation {

class IVibrationService {
    TINTORA_BINDABLE(Tintora::Presentation::IVibrationService)
public:
    virtual ~IVibrationService() = default;
    // A light haptic pulse; nothing when vibration is switched off.
    virtual void Light() = 0;
};

}  // namespace Tintora::Presentation
