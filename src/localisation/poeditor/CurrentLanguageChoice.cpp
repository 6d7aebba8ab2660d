/*
 * Looks up the culture with the system language's English name and answers its code if the game
 * offers it, else the default.
 */
#include "localisation/poeditor/CurrentLanguageChoice.h"

#include <algorithm>

#include "platform/DeviceLanguage.h"

namespace Tintora::Localisation {

std::string LanguageOfDevice(std::string_view systemLanguageName, const std::vector<std::string>& availableLanguages,
                             const std::string& defaultLanguage) {
    const auto cultures = Core::Platform::AllCultures();
    const auto culture = std::ranges::find_if(cultures, [&](const auto& known) { return known.englishName == systemLanguageName; });
    if (culture == cultures.end()) return defaultLanguage;
    // Codes must match exactly: a culture code "de-AT" is not covered by an offered "de".
    const bool offered = std::ranges::find(availableLanguages, culture->code) != availableLanguages.end();
    return offered ? std::string(culture->code) : defaultLanguage;
}

}  // namespace Tintora::Localisation
