/*
 * Fills a dropdown with the manager's languages each time the component is enabled and passes a
 * choice on to the manager. Option i stands for _languages[i], so both lists are cleared and
 * filled together, and ValueChanged turns the index back into a code. The list is read only on
 * enabling; languages that arrive later show up at the next one.
 */
#include "localisation/older/LanguageDropdownComponent.h"

#include <algorithm>

#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"
#include "localisation/older/POEditorLocalisationManager.h"

namespace Tintora::Localisation {

void LanguageDropdownComponent::OnEnable() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    _dropdown = GetComponent<Engine::UI::Dropdown>();
    Engine::UI::Dropdown* dropdown = _dropdown.Get();
    if (!dropdown) return;
    dropdown->ClearOptions();
    _languages.clear();
    POEditorLocalisationManager* manager = _localisationManager.Get();
    if (!manager) return;
    const POEditorLocalisationConfig& config = manager->Settings();
    const std::vector<std::string>& offered = config.AvailableAppLanguages;
    for (const Language& language : config.Languages) {
        const bool isOffered = std::ranges::find(offered, language.code) != offered.end();
        if (isOffered && std::ranges::find(_languages, language) == _languages.end()) _languages.push_back(language);
    }
    std::vector<std::string> names;
    names.reserve(_languages.size());
    for (const Language& language : _languages) names.push_back(language.name);
    dropdown->AddOptions(names);
    dropdown->OnValueChanged().AddListener([this](int index) { ValueChanged(index); });
}

void LanguageDropdownComponent::OnDisable() {
    // The listener captures this and is added at each enabling, so one left in place would make a
    // choice run ValueChanged twice after the next. Listeners added to this dropdown by others are
    // removed too.
    if (Engine::UI::Dropdown* dropdown = _dropdown.Get()) dropdown->OnValueChanged().RemoveAllListeners();
}

void LanguageDropdownComponent::ValueChanged(int index) {
    POEditorLocalisationManager* manager = _localisationManager.Get();
    if (!manager || index < 0 || static_cast<size_t>(index) >= _languages.size()) return;
    manager->ChangeApplicationLanguage(_languages[static_cast<size_t>(index)].code);
}

}  // namespace Tintora::Localisation
