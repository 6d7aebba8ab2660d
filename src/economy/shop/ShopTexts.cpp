/*
 * Puts a key's translation on a label, looking the localisation service up on each call, so a
 * label already set keeps its text.
 */
#include "economy/shop/ShopTexts.h"

#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceLocator.h"

namespace Tintora::Economy {

void ShowTranslation(UI::UniversalText* label, const std::string& key) {
    if (!label) return;
    const auto* localisation = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    label->SetText(localisation ? localisation->GetTranslation(key) : key);
}

}  // namespace Tintora::Economy
