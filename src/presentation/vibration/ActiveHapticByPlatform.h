#pragma once
// Forces the device's haptics switch on chosen platforms when it starts: on where the platform
// is not listed and activate is set, off where it is listed and activate is clear, otherwise
// unchanged. It changes only the device's switch, not the stored "TapticOn".

#include <string>
#include <vector>

#include "engine/Component.h"

namespace Tintora::Presentation {

class ActiveHapticByPlatform final : public Engine::Component {
public:
    bool activate = false;
    // The screen profile's platform names ("Linux", "Android", ...).
    std::vector<std::string> platforms;

    void Start() override;
};

}  // namespace Tintora::Presentation
