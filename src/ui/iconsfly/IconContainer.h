#pragma once
// One icon container of a flight: its own rect (what a flight moves, sizes and scales), a slot
// for the icon instance and a slot for a particle effect. A new container shows nothing: the
// template keeps both slots inactive until the flight calls EnableAll.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Tintora::UI {

class IconContainer : public Engine::Component {
public:
    static constexpr Engine::Vector2 DefaultSize{116.0f, 106.0f};

    // Set on the template; an unset rect is the container's own object.
    Engine::Ref<Engine::SceneObject> rectTransform;
    Engine::Ref<Engine::SceneObject> iconRectTransform;
    Engine::Ref<Engine::SceneObject> particleRectTransform;

    Engine::SceneObject* ContainerRectTransform() const;
    Engine::SceneObject* IconRectTransform() const { return iconRectTransform.Get(); }
    Engine::SceneObject* ParticleRectTransform() const { return particleRectTransform.Get(); }

    // Activates the icon slot and the particle slot.
    void EnableAll();
};

// The built-in container template: a centred rect of DefaultSize with an inactive "Icon" slot
// and an inactive "Particle" slot filling it.
Engine::SceneObject& BuildIconContainer(Engine::SceneObject& parent);

}  // namespace Tintora::UI
