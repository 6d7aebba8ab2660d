/*
 * The line is built by a static function that needs no scene object; Start writes it once to the
 * Text on its own object.
 */
#include "services/support/AppVersionText.h"

#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "platform/AppVersion.h"

namespace Tintora::Support {

std::string AppVersionText::VersionLine() {
    const auto* localisation = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    const std::string label = localisation ? localisation->GetTranslation(LabelKey) : std::string(LabelKey);
    return label + ": " + Core::Platform::CurrentAppVersion();
}

void AppVersionText::Start() {
    // Without a Text beside this component nothing is written and nothing is logged.
    if (auto* text = GameObject().GetComponent<Engine::UI::Text>()) text->SetText(VersionLine());
}

}  // namespace Tintora::Support
