#pragma once
// The older manager's own localiser interface: texts by key in the application's language,
// the answers of the translation service's queries, and the language change.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EventSource.h"
#include "engine/tasks/Task.h"
#include "engine/web/WebRequest.h"

namespace Tintora::Localisation {

class ILocalisator {
public:
    virtual ~ILocalisator() = default;

    virtual Engine::EventSource<>& OnLanguageChangedEvent() = 0;
    // One language's terms (key: its code); the answer body, or none.
    virtual Engine::Task<std::optional<std::string>> GetLocalisation(std::string url, std::string key, Engine::WebFormFields form) = 0;
    virtual Engine::Task<std::optional<std::string>> GetAvailableLanguages(std::string url, Engine::WebFormFields form) = 0;
    // None when no term has the key (or the configuration is not loaded yet).
    virtual std::optional<std::string> GetTranslation(std::string_view key, const std::vector<std::string>& valuesForInsert = {}) const = 0;
    virtual void ChangeApplicationLanguage(const std::string& newLanguage) = 0;
};

}  // namespace Tintora::Localisation
