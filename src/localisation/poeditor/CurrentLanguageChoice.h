#pragma once
// The language of a first start: the default one, unless a culture whose English name is the
// device's system language has a code among the offered ones. Both localisation managers keep
// the chosen code under the same preference key between runs.

#include <string>
#include <string_view>
#include <vector>

namespace Tintora::Localisation {

inline constexpr std::string_view CurrentLanguagePreference = "PoEditorCurrentLanguage";

std::string LanguageOfDevice(std::string_view systemLanguageName, const std::vector<std::string>& availableLanguages,
                             const std::string& defaultLanguage);

}  // namespace Tintora::Localisation
