#pragma once
// How the older manager takes the translation service's answers into its config's lists.

#include <string>
#include <vector>

#include "localisation/api/TranslationRecords.h"
#include "localisation/older/POEditorLocalisationConfig.h"

namespace Tintora::Localisation {

// The list's languages, in answer order, replace the config's.
void TakeLanguages(POEditorLocalisationConfig& config, const LanguageDataList& list);
// One term per entry, with its key only, replaces the config's terms.
void TakeTermList(POEditorLocalisationConfig& config, const TermsDataList& list);
// Merges one language's answer in one step: each entry sets the text of the code on the first
// term with its key (adding the code when the term lacks it), or appends a new term.
void MergeLanguageTerms(POEditorLocalisationConfig& config, const std::string& code, const TermsDataList& list);

}  // namespace Tintora::Localisation
