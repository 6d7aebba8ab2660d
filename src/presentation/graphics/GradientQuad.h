#pragma once
// Four corner colours on the quad mesh of its object's mesh renderer: vertex 0 bottom-left, 1
// top-right, 2 bottom-right, 3 top-left; any further vertex transparent black. The mesh is
// shared, so every object drawing the same mesh shows the change.

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class MeshRenderer;
}

namespace Tintora::Presentation {

class GradientQuad final : public Engine::Component {
public:
    Engine::Color topColor{0.0f, 0.0f, 1.0f, 1.0f};
    Engine::Color topColor2{0.0f, 0.0f, 1.0f, 1.0f};
    Engine::Color bottomColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color bottomColor2{1.0f, 1.0f, 1.0f, 1.0f};

    void Awake() override;
    void ResetToBaseColor() { UpdateColor(topColor, topColor2, bottomColor, bottomColor2); }
    void UpdateColor(Engine::Color topLeft, Engine::Color topRight, Engine::Color bottomLeft, Engine::Color bottomRight);

private:
    Engine::Ref<Engine::MeshRenderer> _meshHolder;
};

}  // namespace Tintora::Presentation
