/*
 * Compares the object's own active flag, then notifies after switching, so listeners see the new
 * state.
 */
#include "core/utils/ShowHideObjectScript.h"

#include "engine/SceneObject.h"

namespace Tintora::Core {

void ShowHideObjectScript::SetVisible(bool visible) {
    if (GameObject().ActiveSelf() == visible) return;
    GameObject().SetActive(visible);
    if (OnChangeVisible) OnChangeVisible(visible);
}

}  // namespace Tintora::Core
