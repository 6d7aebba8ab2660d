/*
 * Shows the amount the coins service gives for a price id, as a bare number or inside a translated
 * text. It reads the amount in Start and after a change of id, and follows no other change.
 */
#include "economy/views/CoinsLabelScript.h"

#include "core/contracts/ICoinsService.h"
#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"

namespace Tintora::Economy {

void CoinsLabelScript::Start() {
    Refresh();
    _started = true;
}

void CoinsLabelScript::SetCoinsID(std::string id) {
    _coinsID = std::move(id);
    // Before Start the id is just stored, and the first Refresh picks it up.
    if (_started) Refresh();
}

void CoinsLabelScript::Refresh() {
    const auto* coins = Core::ServiceLocator::Get<ICoinsService>(true);
    if (!coins || !coins->ServiceEnable()) {
        if (_hideIfNull) GameObject().SetActive(false);
        return;
    }
    const int amount = coins->GetCountCoins(_coinsID);
    // Hiding does not end the refresh: the label still gets its text.
    if (amount == 0 && _hideIfNull) GameObject().SetActive(false);
    UI::UniversalText* label = _label.Get();
    if (!label) return;
    const auto* texts = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    label->SetText(!_textID.empty() && texts ? texts->GetTranslation(_textID, {std::to_string(amount)})
                                             : std::to_string(amount));
}

}  // namespace Tintora::Economy
