#pragma once
// The configuration of PackageLocalisationManager ("ServiceConfigs/PackageLocalisationManager").

#include <optional>
#include <string>
#include <vector>

#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceConfig.h"

namespace Tintora::Localisation {

struct PackageLocalisationConfig : Core::ServiceConfig {
    // Whether a scene's language popup may show in the first session.
    bool CanShowChoosePopupOnFirstSession = false;
    // The game's default fonts; each language's replacing table follows its positions.
    std::optional<std::vector<std::string>> localisedFontsTable;
    // The languages the game knows, in offer order.
    std::vector<LocalisationLanguageData> AvailableLanguages;
    // Languages whose characters are gathered into one character set for the fonts.
    std::vector<std::string> LanguagesToGroup = {"Ukrainian",  "English", "German",   "French",     "Spanish",
                                                 "Portuguese", "Italian", "Filipino", "Indonesian", "Malay"};
    TINTORA_RECORD(PackageLocalisationConfig, RemoteVarID, CanShowChoosePopupOnFirstSession, localisedFontsTable,
                   AvailableLanguages, LanguagesToGroup)
};

}  // namespace Tintora::Localisation
