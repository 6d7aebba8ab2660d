/*
 * Assembles the objects screens live in: the layer with its canvas and service, and the frame a
 * template is filled into. The frame's group and body are handed to the screen animation, which
 * keeps hold of them.
 */
#include "ui/screens/ScreensLayer.h"

#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/UiBuild.h"
#include "ui/screens/ScreenAnimation.h"
#include "ui/screens/ScreenService.h"

namespace Tintora::UI {
ScreenService& BuildScreensLayer(Engine::SceneObject& object) {
    Build::RootCanvas(object, ScreensSortingOrder);
    return object.AddComponent<ScreenService>();
}

ScreenFrame BuildScreenFrame(Engine::SceneObject& parent, std::string name, Engine::Color background) {
    Engine::SceneObject& root = Build::Filling(parent, std::move(name));
    // Comes before the components are added, so the animator isn't active yet when
    // AttachScreenAnimation sets its controller and no state is entered while the template is
    // being built.
    root.SetActive(false);
    auto& canvas = root.AddComponent<Engine::UI::Canvas>();
    canvas.SetOverrideSorting(true);
    auto& group = root.AddComponent<Engine::UI::CanvasGroup>();
    auto& animator = root.AddComponent<Engine::Animator>();
    // The background takes presses, so none reaches a screen below while this one is on top.
    Build::Filling(root, "Background").AddComponent<Engine::UI::Image>().SetColor(background);
    Engine::SceneObject& body = Build::Filling(root, "Body");
    AttachScreenAnimation(animator, group, body);
    return {root, body};
}

}  // namespace Tintora::UI
