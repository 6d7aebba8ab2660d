/*
 * Writes the progress into the label once at Start; later progress appears only when
 * UpdatePercentLabel is called again.
 */
#include "coloring/fieldui/ProgressPercentLabel.h"

#include "core/services/ServiceLocator.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Coloring {

void ProgressPercentLabel::Start() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    UpdatePercentLabel();
}

void ProgressPercentLabel::UpdatePercentLabel() {
    const IGameFieldController* controller = _gameFieldController.Get();
    UI::UniversalText* label = _label.Get();
    if (!controller || !label) return;
    // The cast drops the fraction, so 0.999 gives 99 and 100 appears only when the scaled progress
    // reaches 100.
    const std::string percent = std::to_string(static_cast<int>(controller->GetProgress() * 100.0f));
    const Localisation::ILocalisationManager* localisation = _localisationManager.Get();
    label->SetText(!_localizationID.empty() && localisation ? localisation->GetTranslation(_localizationID, {percent})
                                                            : percent);
}

}  // namespace Tintora::Coloring
