#pragma once
// For tests: a localisation service held in dictionaries (the game uses the localisation
// subsystem's service): one table of texts per language, the current
// language, language data and a fonts table, all set by code. A key the current language has no
// text for gives "!" followed by the key. Loaded at once unless told to wait (SetLoadDelayed),
// for code that must cope with a service that loads late.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/ILocalisationManager.h"
#include "core/services/Service.h"

namespace Tintora::Localisation {

class FakeLocalisationManager final : public Core::Service, public ILocalisationManager {
    TINTORA_LOCATOR_CLASS(Tintora::Localisation::FakeLocalisationManager)
    TINTORA_SERVICE_BIND(ILocalisationManager)
public:
    static constexpr const char* DefaultLanguage = "English";

    void Load() override;
    bool IsLoaded() const override { return Core::Service::IsLoaded(); }

    std::string GetTranslation(std::string_view key, const std::vector<std::string>& valuesForInsert = {}) const override;
    std::string GetTranslationByLanguage(std::string_view key, std::string_view langCode,
                                         const std::vector<std::string>& valuesForInsert = {}) const override;
    Engine::EventSource<>& CurrentLanguageChanged() override { return _languageChanged; }
    // One language per table of texts, named and coded by its table's name.
    std::vector<Language> GetAllLanguages() const override;
    void SetCurrentLanguage(const std::string& language) override { SetLanguage(language); }
    std::optional<Language> GetCurrentLanguage() const override { return Language{_language, _language}; }
    std::string CurrentLanguage() const { return _language; }
    const LocalisationLanguageData* getLocalisationLanguageData(std::string_view languageName) const override;
    const std::vector<std::string>* GetLocalisedFontsTable() const override;

    void SetTranslation(const std::string& key, std::string text, const std::string& language = DefaultLanguage);
    // Raises CurrentLanguageChanged.
    void SetLanguage(std::string language);
    void AddLanguageData(LocalisationLanguageData data);
    void SetFontsTable(std::vector<std::string> fonts) { _fontsTable = std::move(fonts); }
    // Load() then leaves the service loading until FinishLoading().
    void SetLoadDelayed(bool delayed) { _loadDelayed = delayed; }
    void FinishLoading() { ServiceLoadingComplete(); }

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>> _texts;  // language -> key -> text
    std::vector<LocalisationLanguageData> _languages;
    std::optional<std::vector<std::string>> _fontsTable;
    std::string _language = DefaultLanguage;
    Engine::EventSource<> _languageChanged;
    bool _loadDelayed = false;
};

}  // namespace Tintora::Localisation
