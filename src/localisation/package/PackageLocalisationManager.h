#pragma once
// PackageLocalisationManager: translations and the current language from the localisation
// package (ILocalisationPackage), languages named by their display names ("English"). It adds
// what the package lacks: the list of the languages the game offers (the config's enabled
// AvailableLanguages), per-language replacement fonts for the localised labels, the player's
// language in the preferences ("LocalisationCurrentLanguage") and the mark of a first-session
// language popup ("LOCALISATION_POPUP").
//
// Texts: the package's translation in the current language, right-to-left correction on; values
// given are put into its numbered placeholders ("{0}"); a key without a text answers "!" + key.
// A failure of the package or of the formatting is logged; the first answers "!" + key, the
// second keeps the text unformatted.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/EventSource.h"
#include "engine/tasks/Task.h"
#include "localisation/package/ILocalisationPackage.h"
#include "localisation/package/PackageLocalisationConfig.h"

namespace Tintora::Localisation {

class PackageLocalisationManager final : public Core::ServiceWithConfig<PackageLocalisationConfig>,
                                         public ILocalisationManager {
    TINTORA_LOCATOR_CLASS(Tintora::Localisation::PackageLocalisationManager)
    TINTORA_SERVICE_BIND(ILocalisationManager)
public:
    static constexpr std::string_view CurrentLanguagePreference = "LocalisationCurrentLanguage";
    static constexpr std::string_view LanguagePopupPreference = "LOCALISATION_POPUP";
    static constexpr std::string_view FallbackLanguage = "English";

    // The package to stand on; set before Load, else Load takes MakeDefaultLocalisationPackage().
    void SetPackage(std::unique_ptr<ILocalisationPackage> package) { _package = std::move(package); }

    void Load() override;
    bool IsLoaded() const override { return Core::Service::IsLoaded(); }

    std::string GetTranslation(std::string_view key,
                               const std::vector<std::string>& valuesForInsert = {}) const override;
    // In the language of that name; a language without a text for the key gives the current one's.
    std::string GetTranslationByLanguage(std::string_view key, std::string_view langCode,
                                         const std::vector<std::string>& valuesForInsert = {}) const override;
    Engine::EventSource<>& CurrentLanguageChanged() override { return _currentLanguageChanged; }
    std::vector<Language> GetAllLanguages() const override;
    // Takes a language name; the code of an offered language stands for its name.
    void SetCurrentLanguage(const std::string& language) override;
    // The package's current language name, without a code.
    std::optional<Language> GetCurrentLanguage() const override;
    const LocalisationLanguageData* getLocalisationLanguageData(std::string_view languageName) const override;
    const std::vector<std::string>* GetLocalisedFontsTable() const override;

    // The package's current language name; setting it raises CurrentLanguageChanged.
    std::string CurrentLanguageName() const;
    void SetCurrentLanguageName(std::string_view languageName);

    // The first replacement font of the language of that name (ignoring letter case).
    const std::string* GetFirstFontByLanguageName(std::string_view languageName) const;
    bool CanShowLocalisationPopup() const;
    void LocalisationPopupShowed();
    // Logs every language whose replacing table is shorter than the default one or has an empty entry.
    void ValidateFont() const;

private:
    Engine::Task<void> LoadAsync();
    void DefineCurrentLanguage();
    bool IsOffered(std::string_view languageName) const;
    std::string OfferedNameOf(std::string_view language) const;
    // The package's translation in that language; nullopt (logged) when the package failed.
    std::optional<std::string> PackageText(std::string_view key, std::string_view languageName) const;
    std::string Finish(std::string_view key, std::string text, const std::vector<std::string>& valuesForInsert) const;

    std::unique_ptr<ILocalisationPackage> _package;
    Engine::EventSource<> _currentLanguageChanged;
};

}  // namespace Tintora::Localisation
