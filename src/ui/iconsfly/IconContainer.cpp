/*
 * Resolves and activates the parts of an icon container, and builds the default template that
 * wires them together.
 */
#include "ui/iconsfly/IconContainer.h"

#include "ui/UiBuild.h"

namespace Tintora::UI {

// Never returns null, so FlyToCounter can dereference the result unchecked.
Engine::SceneObject* IconContainer::ContainerRectTransform() const {
    Engine::SceneObject* rect = rectTransform.Get();
    return rect ? rect : &GameObject();
}

// A slot that is unset or already destroyed is skipped, so a template may leave out the particle.
void IconContainer::EnableAll() {
    if (Engine::SceneObject* icon = iconRectTransform.Get()) icon->SetActive(true);
    if (Engine::SceneObject* particle = particleRectTransform.Get()) particle->SetActive(true);
}

Engine::SceneObject& BuildIconContainer(Engine::SceneObject& parent) {
    Engine::SceneObject& root = Build::Placed(parent, "IconContainer", Anchors::Centre, {}, IconContainer::DefaultSize);
    auto& container = root.AddComponent<IconContainer>();
    container.rectTransform = root;
    // Pairs hold pointers to the fields, so the assignment below fills the container itself.
    for (auto [slot, name] : {std::pair{&container.iconRectTransform, "Icon"},
                              std::pair{&container.particleRectTransform, "Particle"}}) {
        Engine::SceneObject& object = Build::Filling(root, name);
        object.SetActive(false);
        *slot = object;
    }
    return root;
}

}  // namespace Tintora::UI
