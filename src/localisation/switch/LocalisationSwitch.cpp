/*
 * Fills the dropdown from the localisation service and hands the player's pick back to it. The
 * fetched list is kept in _languages, and option i stands for _languages[i], so SwitchLang relies
 * on the options that SetupDropDown last added in that order.
 */
#include "localisation/switch/LocalisationSwitch.h"

#include <exception>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Tintora::Localisation {
namespace {

constexpr const char* LanguagesFailedError =
    "[LocalisationSwitch] Failed to get all languages from localisation manager";

// Codes count only when the listed one is not empty; otherwise two different languages without
// codes would match each other.
bool IsSameLanguage(const Language& listed, const Language& current) {
    return listed.name == current.name || (!listed.code.empty() && listed.code == current.code);
}

// What the service's SetCurrentLanguage takes for a listed language: the back end that names
// its languages by code lists the code, the one that names them by name lists none.
const std::string& LanguageArgument(const Language& language) {
    return language.code.empty() ? language.name : language.code;
}

}  // namespace

void LocalisationSwitch::OnEnablePanel() {
    _localisationManager = Core::ServiceLocator::Get<ILocalisationManager>();
    if (_localisationManager) SetupDropDown();
}

void LocalisationSwitch::SetupDropDown() {
    ILocalisationManager* manager = _localisationManager.Get();
    if (!manager) return;
    // If the call throws, the assignment does not happen: the list from the previous setup stays,
    // or an empty one on the first, and the dropdown is filled from that.
    try {
        _languages = manager->GetAllLanguages();
    } catch (const std::exception& exception) {
        Engine::Log::Error(LanguagesFailedError, this);
        Engine::Log::Exception(exception, this);
    }
    if (!GameObject().ActiveInHierarchy() && !_languages.empty()) GameObject().SetActive(true);
    Engine::UI::Dropdown* dropdown = GetComponent<Engine::UI::Dropdown>();
    if (!dropdown) {
        Engine::Log::Error("LocalisationSwitch: no dropdown on " + GameObject().Name(), this);
        return;
    }
    dropdown->ClearOptions();
    std::vector<std::string> names;
    names.reserve(_languages.size());
    for (const Language& language : _languages) names.push_back(language.name);
    dropdown->AddOptions(names);
    // Set without notifying, so that showing the current language does not itself count as a pick
    // and reach SwitchLang.
    dropdown->SetValueWithoutNotify(CurrentLanguageIndex());
    dropdown->RefreshShownValue();
}

int LocalisationSwitch::CurrentLanguageIndex() const {
    const ILocalisationManager* manager = _localisationManager.Get();
    const std::optional<Language> current = manager ? manager->GetCurrentLanguage() : std::nullopt;
    if (!current) return 0;
    for (size_t i = 0; i < _languages.size(); ++i) {
        if (IsSameLanguage(_languages[i], *current)) return static_cast<int>(i);
    }
    // A current language that is not in the list shows the first option; the service's own choice
    // is left as it is.
    return 0;
}

void LocalisationSwitch::SwitchLang(const Engine::UI::Dropdown& dropdown) {
    ILocalisationManager* manager = _localisationManager.Get();
    const int index = dropdown.Value();
    // An index outside the list, which includes any index while the list is empty, changes
    // nothing.
    if (!manager || index < 0 || static_cast<size_t>(index) >= _languages.size()) return;
    manager->SetCurrentLanguage(LanguageArgument(_languages[static_cast<size_t>(index)]));
}

}  // namespace Tintora::Localisation
