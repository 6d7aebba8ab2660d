#pragma once
// A dimming background that covers its rect except the rect of its child named "Mask": four
// strips of its colour stand around that hole and take the presses there, while presses in the
// hole reach what is below. The strips follow the hole (and the background's own rect) as they
// move or resize; an unchanged layout costs a comparison a frame.

#include <array>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Ref.h"

namespace Engine {
class SceneObject;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Tintora::Progression {

class CutOutBackground final : public Engine::Component {
public:
    static constexpr const char* HoleName = "Mask";

    // The strips take the presses around the hole; off, the background only dims.
    bool _takesPresses = true;

    void Awake() override;
    void LateUpdate() override;

    Engine::Color GetColor() const { return _color; }
    void SetColor(Engine::Color color);
    // The child named "Mask"; null when there is none (the background then covers all).
    Engine::SceneObject* Hole() const;

private:
    void Layout(Engine::Rect area, Engine::Rect hole);

    std::array<Engine::Ref<Engine::UI::Image>, 4> _strips;
    Engine::Color _color{0.0f, 0.0f, 0.0f, 0.6f};
    Engine::Rect _laidArea;
    Engine::Rect _laidHole;
    bool _laid = false;
};

}  // namespace Tintora::Progression
