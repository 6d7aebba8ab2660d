#include "ui/ScreensLayer.h"

#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "ui/ScreenAnimation.h"
#include "ui/ScreenService.h"
#include "ui/UiBuild.h"

namespace Tintora::UI {
namespace {
// Matches the width on phones and the height on wider screens alike, as the popups do.
constexpr float ScalerMatch = 0.5f;
}  // namespace

ScreenService& BuildScreensLayer(Engine::SceneObject& object) {
    auto& canvas = object.AddComponent<Engine::UI::Canvas>();
    canvas.SetSortingOrder(ScreensSortingOrder);
    auto& scaler = object.AddComponent<Engine::UI::CanvasScaler>();
    scaler.SetReferenceResolution(ReferenceResolution);
    scaler.SetMatchWidthOrHeight(ScalerMatch);
    object.AddComponent<Engine::UI::GraphicRaycaster>();
    return object.AddComponent<ScreenService>();
}

ScreenFrame BuildScreenFrame(Engine::SceneObject& parent, std::string name, Engine::Color background) {
    Engine::SceneObject& root = Build::Filling(parent, std::move(name));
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
