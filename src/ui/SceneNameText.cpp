/*
 * Writes the active scene's name into the text component beside it, once at start.
 */
#include "ui/SceneNameText.h"

#include "engine/Loop.h"
#include "engine/Scene.h"
#include "ui/UniversalText.h"

namespace Tintora::UI {

void SceneNameText::Start() {
    if (auto* text = GetComponent<UniversalText>()) text->SetText(OwnerLoop().Scenes().ActiveScene().Name());
}

}  // namespace Tintora::UI
