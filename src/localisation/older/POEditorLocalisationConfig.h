#pragma once
// The older localisation manager's settings, with its terms and languages: the asset may ship
// them filled, and those are the texts until the translation service's answers replace them.

#include <string>
#include <vector>

#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceConfig.h"

namespace Tintora::Localisation {

// One term with its texts: translation[i] is the text of the code language[i]; each code once.
struct Term {
    std::string term;
    std::vector<std::string> language;
    std::vector<std::string> translation;
    TINTORA_RECORD(Term, term, language, translation)
};

struct POEditorLocalisationConfig : Core::ServiceConfig {
    static constexpr int DefaultRepeatFailLoadMaxCount = 5;

    // Sent as the form field "id".
    std::string ProjectID;
    std::string AppLanguage = "en";
    std::string DefaultLanguage = "en";
    std::vector<std::string> AvailableAppLanguages = {"en"};
    std::vector<Term> Terms;
    std::vector<Language> Languages;
    // Posts of one transfer.
    int RepeatFailLoadMaxCount = DefaultRepeatFailLoadMaxCount;
    TINTORA_RECORD(POEditorLocalisationConfig, RemoteVarID, ProjectID, AppLanguage, DefaultLanguage, AvailableAppLanguages,
                   Terms, Languages, RepeatFailLoadMaxCount)
};

// The key's text: the first term with the key; its AppLanguage text when not empty, else its
// DefaultLanguage text (even when empty); none without the term or either code.
std::optional<std::string> FindTermText(const POEditorLocalisationConfig& config, std::string_view key);

}  // namespace Tintora::Localisation
