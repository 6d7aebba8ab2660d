#pragma once
// LocalisationSwitch: a dropdown of the languages of the localisation service in use, which
// changes the language when the player picks one. It stands on an object with a Dropdown; the
// scene calls OnEnablePanel when the panel holding it shows and SwitchLang when the dropdown's
// value changes.

#include <vector>

#include "core/contracts/ILocalisationManager.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Dropdown.h"

namespace Tintora::Localisation {

class LocalisationSwitch : public Engine::Component {
public:
    // Takes the localisation service from the locator (its warning when there is none) and,
    // with one, sets the dropdown up.
    void OnEnablePanel();
    // One option per language of the service, by name; the shown choice is the current language.
    void SetupDropDown();
    // Makes the listed language at the dropdown's chosen index the current one.
    void SwitchLang(const Engine::UI::Dropdown& dropdown);

    const std::vector<Language>& Languages() const { return _languages; }

private:
    int CurrentLanguageIndex() const;

    Engine::Ref<ILocalisationManager> _localisationManager;
    std::vector<Language> _languages;
};

}  // namespace Tintora::Localisation
