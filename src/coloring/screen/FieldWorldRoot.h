#pragma once
// The play field's world objects (its camera, the picture, the numbers) stand at the scene's
// root, not under the screen: the screens' canvas would scale them into screen pixels. They are
// woken when the template is built, so that they are bound in the service locator before the
// screen is shown, as a scene's objects are; then FieldWorldRoot, on the screen's root, ties
// them to the screen: they are active while the screen is, and go when it goes.
// DestroyedWithOwner, on the world's root, takes them away when the screen goes without ever
// having been shown.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Coloring {

class FieldWorldRoot : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> _world;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

class DestroyedWithOwner : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> _owner;

    void LateUpdate() override;
};

}  // namespace Tintora::Coloring
