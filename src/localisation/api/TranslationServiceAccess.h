#pragma once
// Where the translation service is and the project's API token. Both are deployment settings of
// the developer's machine or the build server, read from the environment
// (TINTORA_TRANSLATIONS_URL, TINTORA_TRANSLATIONS_TOKEN), never from a shipped asset or the
// remote configuration. The token is never logged or stored; ToString() masks it.

#include <string>
#include <string_view>

#include "platform/DeviceLanguage.h"

namespace Tintora::Localisation {

struct TranslationServiceAccess {
    static constexpr const char* UrlVariable = "TINTORA_TRANSLATIONS_URL";
    static constexpr const char* TokenVariable = "TINTORA_TRANSLATIONS_TOKEN";

    // The API base address ("https://api.example.com/"); the query paths follow it.
    std::string baseUrl;
    std::string apiToken;

    bool IsComplete() const { return !baseUrl.empty() && !apiToken.empty(); }
    // The base address joined with a query path ("v2/languages/list").
    std::string Address(std::string_view path) const;

    // Through the reader (the real environment by default).
    static TranslationServiceAccess FromEnvironment(const Core::Platform::EnvironmentReader& environment = {});
};

}  // namespace Tintora::Localisation
