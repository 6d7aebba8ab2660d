/*
 * Labels its object once, at start: a later scene change isn't followed, and no UniversalText
 * means no write.
 */
#include "ui/text/SceneNameText.h"

#include "engine/LoopServices.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "ui/text/UniversalText.h"

namespace Tintora::UI {

void SceneNameText::Start() {
    if (auto* text = GetComponent<UniversalText>()) text->SetText(OwnerLoop().Scenes().ActiveScene().Name());
}

}  // namespace Tintora::UI
