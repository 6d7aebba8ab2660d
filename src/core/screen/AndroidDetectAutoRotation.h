#pragma once
// Follows the system's auto-rotation switch: one second of game time after its start, and each
// time the app regains focus, it sets ScreenUtility's AllowScreenAutoRotation to the system
// setting "accelerometer_rotation" (on when 1). With detectDisabled set it does nothing, and the
// check answers true. A failed read is logged as an error and counts as on.

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Tintora::Core {

class AndroidDetectAutoRotation : public Engine::Component {
public:
    static constexpr double StartDelaySeconds = 1.0;

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    // The last created instance; null when none.
    static AndroidDetectAutoRotation* Instance();
    // Whether the system allows auto-rotation (see above).
    static bool IsAutoRotateEnabled();

    bool detectDisabled = false;

private:
    Engine::Routine SetupAfterDelay();
    static void ApplySystemSetting(std::string_view logPrefix);
};

}  // namespace Tintora::Core
