#pragma once
// A dropdown of the older manager's languages: those the translation service lists whose code
// the app offers, by name, in list order. Choosing one changes the application language. The
// shown choice is not set from the current language.

#include <vector>

#include "core/contracts/ILocalisationManager.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Dropdown.h"

namespace Tintora::Localisation {

class POEditorLocalisationManager;

class LanguageDropdownComponent : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(LanguageDropdownComponent, Core::LocatorMarks, TINTORA_INJECT(_localisationManager))
public:
    void OnEnable() override;
    void OnDisable() override;
    void ValueChanged(int index);

    const std::vector<Language>& ListedLanguages() const { return _languages; }

protected:
    Engine::Ref<POEditorLocalisationManager> _localisationManager;

private:
    Engine::Ref<Engine::UI::Dropdown> _dropdown;
    std::vector<Language> _languages;
};

}  // namespace Tintora::Localisation
