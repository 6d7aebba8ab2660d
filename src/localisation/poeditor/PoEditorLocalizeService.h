#pragma once
// The game's localisation service: every text by key from one grid of languages by terms
// (CachedTranslations). At start-up it takes the grid shipped with the game (the text asset
// "PoEditor/Translations", made from the texts sheet at build time), replaces it with the copy
// the last download left on the device, reports itself loaded without waiting for the network,
// then downloads fresh translations from the translation service, keeps them on the device and
// switches to them. Without the service's address and token (the desktop build ships none) the
// download is skipped with one info line.
//
// A text the current language lacks comes from the default language; a text neither has is "!"
// followed by the key. Texts are formatted with their values by number ("{0}"); a text that
// does not fit its values is shown unformatted and the error is logged with its key.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contracts/ILocalisationManager.h"
#include "core/files/IFilesLoader.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "localisation/api/TranslationServiceAccess.h"
#include "localisation/cached/CachedTranslations.h"
#include "localisation/poeditor/PoEditorLocalizeServiceConfig.h"
#include "platform/DeviceLanguage.h"

namespace Tintora::Localisation {

class PoEditorLocalizeService final : public Core::ServiceWithConfig<PoEditorLocalizeServiceConfig>,
                                      public ILocalisationManager {
    TINTORA_LOCATOR_CLASS(Tintora::Localisation::PoEditorLocalizeService)
    TINTORA_SERVICE_BIND(Tintora::Localisation::ILocalisationManager)
    TINTORA_INJECT_SERVICES(PoEditorLocalizeService, Core::ServiceWithConfig<PoEditorLocalizeServiceConfig>,
                            TINTORA_INJECT(_filesLoader))
public:
    static constexpr const char* ShippedGridFolder = "PoEditor";
    static constexpr const char* ShippedGridName = "Translations";
    static constexpr double KoreanSymbolsDelaySeconds = 7.0;

    // Starts the start-up task and returns at once.
    void Load() override;
    bool IsLoaded() const override { return Core::Service::IsLoaded(); }
    void OnDestroy() override;

    Engine::EventSource<>& CurrentLanguageChanged() override { return _currentLanguageChanged; }
    std::vector<Language> GetAllLanguages() const override;
    // A code, or the display name of a grid language (what a language switch offers the
    // player), which stands for that language's code; any other text is kept as it is, and
    // every lookup then answers in the default language.
    void SetCurrentLanguage(const std::string& language) override;
    std::optional<Language> GetCurrentLanguage() const override;
    std::string GetTranslation(std::string_view key, const std::vector<std::string>& valuesForInsert = {}) const override;
    std::string GetTranslationByLanguage(std::string_view key, std::string_view langCode,
                                         const std::vector<std::string>& valuesForInsert = {}) const override;
    // This back end replaces no fonts.
    const LocalisationLanguageData* getLocalisationLanguageData(std::string_view) const override { return nullptr; }
    const std::vector<std::string>* GetLocalisedFontsTable() const override { return nullptr; }

    const PoEditorLocalizeServiceConfig& GetConfig() const { return Config(); }
    const std::string& CurrentLanguageCode() const { return _currentLanguageCode; }
    // The grid in use; null when none.
    const CachedTranslations* Translations() const { return _translations.get(); }
    // Completes once the start-up's download has ended (also when it was skipped or failed).
    const Engine::Task<void>& StartupTask() const { return _startup; }

    // Set before Load: where the device's system language comes from (the process locale by
    // default) and the translation service's address and token (the environment by default).
    void SetDeviceLanguage(std::shared_ptr<const Core::Platform::IDeviceLanguage> deviceLanguage);
    void SetServiceAccess(TranslationServiceAccess access) { _access = std::move(access); }

    // Developer operations, called by no game code.
    Engine::Task<std::optional<std::string>> GetProjectsIds(bool print);
    // After KoreanSymbolsDelaySeconds of game time logs, as an error, a JSON array of the
    // distinct characters of every "ko" text of the grid.
    Engine::Task<void> SelectKoreanSymbols();

private:
    Engine::Task<void> LoadAsync(Engine::CancellationToken alive);
    void DefineCurrentLanguage();
    void SetCurrentCode(std::string code);
    void LoadTranslationsCachedInBuild();
    Engine::Task<void> LoadTranslationsCachedInDevice(Engine::CancellationToken alive);
    Engine::Task<void> LoadTranslationInPoEditor(Engine::CancellationToken alive);
    void Adopt(std::shared_ptr<CachedTranslations> grid);
    // The code the text names: itself when a grid language has it as code, else the code of the
    // grid language of that display name, else the text.
    std::string CodeOf(const std::string& language) const;
    std::string Lookup(std::string_view key, std::string_view code, const std::vector<std::string>& valuesForInsert) const;

    Engine::Ref<Core::Files::IFilesLoader> _filesLoader;
    std::shared_ptr<CachedTranslations> _translations;
    std::string _currentLanguageCode;
    Engine::EventSource<> _currentLanguageChanged;
    std::shared_ptr<const Core::Platform::IDeviceLanguage> _deviceLanguage;
    std::optional<TranslationServiceAccess> _access;
    Engine::Task<void> _startup;
    // Cancelled when the service is destroyed: its tasks then end without touching it.
    Engine::CancellationTokenSource _lifetime;
};

}  // namespace Tintora::Localisation
