/*
 * Checks the kind of run once, in Awake or Start, and switches objects or components off to match;
 * a later change of the debug mark isn't followed. AxisDrawer also works out its rays on request.
 */
#include "debugtools/VisibilitySwitches.h"


#include "debugtools/DebugBuild.h"
#include "engine/SceneObject.h"
#include "engine/render/WorldTransform.h"

namespace Tintora::DebugTools {
namespace {

constexpr Engine::Color Yellow{1.0f, 0.92f, 0.016f, 1.0f};

}  // namespace

void EnableInDebugBuild::Awake() {
    if (!IsDebugBuild() && !IsEditorRun()) GameObject().SetActive(false);
}

void ActiveOnlyInEditor::Start() { GameObject().SetActive(IsEditorRun()); }

void ActiveOnlyInEditorList::Start() {
    for (const auto* list : {&_hiddenRenderers, &_hiddenBehaviors}) {
        // The object itself stays active, only the listed components are disabled; empty
        // references are skipped.
        for (const Engine::Ref<Engine::Component>& component : *list) {
            if (Engine::Component* hidden = component.Get()) hidden->SetEnabled(false);
        }
    }
}

void AxisDrawer::Awake() {
    if (!IsEditorRun()) Engine::Destroy(*this);
}

std::vector<AxisDrawer::Ray> AxisDrawer::Rays() const {
    const Engine::Matrix4 world = Engine::LocalToWorldMatrix(GameObject());
    const Engine::Vector3 origin = world.MultiplyPoint({0.0f, 0.0f, 0.0f});
    const auto along = [&](Engine::Vector3 axis, float length, Engine::Color color) {
        // Each end goes through the whole world matrix, so the object's scale counts: length 1 on
        // an object scaled by 2 gives a ray 2 units long. Length 0 gives a ray that ends where it
        // starts.
        const Engine::Vector3 end = world.MultiplyPoint({axis.x * length, axis.y * length, axis.z * length});
        return Ray{origin, end, color};
    };
    return {along({1, 0, 0}, _right, Engine::Color::Red()),     along({-1, 0, 0}, _left, Engine::Color::Red()),
            along({0, 1, 0}, _up, Engine::Color::Green()),      along({0, -1, 0}, _down, Engine::Color::Green()),
            along({0, 0, 1}, _forward, Yellow),                  along({0, 0, -1}, _back, Yellow)};
}

}  // namespace Tintora::DebugTools
