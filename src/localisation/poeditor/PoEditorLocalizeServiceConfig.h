#pragma once
// The settings of the localisation service that reads the translation service's grid. The API
// token and address are not here: they are deployment settings (TranslationServiceAccess).

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"

namespace Tintora::Localisation {

struct PoEditorLocalizeServiceConfig : Core::ServiceConfig {
    static constexpr int DefaultRepeatFailLoadMaxCount = 10;

    // The code of a first start, and the language of every text the current one lacks.
    std::string DefaultLanguage = "en";
    // The codes the game offers; other languages are neither downloaded nor offered.
    std::vector<std::string> AvailableLanguages;
    int64_t ProjectID = 0;
    // Posts of the developer's projects query; the translation download does not read it.
    int RepeatFailLoadMaxCount = DefaultRepeatFailLoadMaxCount;
    TINTORA_RECORD(PoEditorLocalizeServiceConfig, RemoteVarID, DefaultLanguage, AvailableLanguages, ProjectID,
                   RepeatFailLoadMaxCount)
};

}  // namespace Tintora::Localisation
