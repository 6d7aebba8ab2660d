/*
 * Climbs from the element through its parents to the root canvas and divides that canvas's height
 * by the scene units a default camera shows.
 */
#include "economy/views/SceneUnits.h"

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectMath.h"

namespace Tintora::Economy {

float SceneUnitInUi(const Engine::SceneObject& element) {
    for (const Engine::SceneObject* object = &element; object; object = object->Parent()) {
        if (!Engine::UI::IsRootCanvasObject(*object)) continue;
        // With an orthographic size of 5, a canvas 1000 high would give 100.
        return Engine::UI::WorldRect(*object).height / (2.0f * Engine::Camera::DefaultOrthographicSize);
    }
    return 0.0f;
}

}  // namespace Tintora::Economy
