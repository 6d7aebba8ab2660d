#pragma once
// What the screen and the ad placements read of the game-field controller of the open picture.

#include "core/services/ServiceType.h"

namespace Tintora::Coloring {

class IGameFieldController {
    TINTORA_BINDABLE(Tintora::Coloring::IGameFieldController)
public:
    virtual ~IGameFieldController() = default;
    // Colouring progress of the open picture, 0 to 1.
    virtual float GetProgress() const = 0;
};

}  // namespace Tintora::Coloring
