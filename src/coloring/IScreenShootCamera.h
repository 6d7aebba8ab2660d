#pragma once
// The camera that takes a square shot of the picture for its preview.

#include <memory>

#include "engine/render/Texture2D.h"

namespace Tintora::Coloring {

class IScreenShootCamera {
public:
    virtual ~IScreenShootCamera() = default;
    // A 24-bit RGB texture of the given side; the same object is reused from shot to shot.
    virtual std::shared_ptr<Engine::Texture2D> TakeScreenShoot(int resolution) = 0;
};

}  // namespace Tintora::Coloring
