#pragma once
// The older client of the translation service, with a localiser of its own (ILocalisator):
// its terms and languages live in its config, every raw answer is kept in the files loader's
// cache (group "localisation": "PoEditorLanguages", "PoEditorTerms", and one entry per language,
// "PoEditorTranslations_<code>", so that a language whose download fails keeps its own last
// texts, never another language's) and read first on the next start, and it reports loaded only
// once every query has ended.
// Found under its own class; the game's labels use ILocalisationManager, not this one.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/IFilesLoader.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "localisation/api/TranslationServiceAccess.h"
#include "localisation/older/ILocalisator.h"
#include "localisation/older/POEditorLocalisationConfig.h"
#include "platform/DeviceLanguage.h"

namespace Tintora::Localisation {

class POEditorLocalisationManager final : public Core::ServiceWithConfig<POEditorLocalisationConfig>, public ILocalisator {
    TINTORA_LOCATOR_CLASS(Tintora::Localisation::POEditorLocalisationManager)
    TINTORA_SERVICE_BIND(Tintora::Localisation::POEditorLocalisationManager)
    TINTORA_INJECT_SERVICES(POEditorLocalisationManager, Core::ServiceWithConfig<POEditorLocalisationConfig>,
                            TINTORA_INJECT(_filesLoader))
public:
    static constexpr const char* LanguagesEntry = "PoEditorLanguages";
    static constexpr const char* TermsEntry = "PoEditorTerms";
    static constexpr const char* TranslationsEntry = "PoEditorTranslations";
    // The cache entry of one language's answer.
    static std::string TranslationsEntryOf(std::string_view languageCode);
    static constexpr const char* ConfigAssetPath = "ServiceConfigs/POEditorLocalisationManager";

    // Starts the start-up task and returns at once.
    void Load() override;
    void OnDestroy() override;

    Engine::EventSource<>& OnLanguageChangedEvent() override { return _languageChanged; }
    Engine::Task<std::optional<std::string>> GetLocalisation(std::string url, std::string key, Engine::WebFormFields form) override;
    Engine::Task<std::optional<std::string>> GetAvailableLanguages(std::string url, Engine::WebFormFields form) override;
    std::optional<std::string> GetTranslation(std::string_view key, const std::vector<std::string>& valuesForInsert = {}) const override;
    void ChangeApplicationLanguage(const std::string& newLanguage) override;

    Engine::Task<std::optional<std::string>> GetTerms(std::string url, Engine::WebFormFields form);
    // The transfer with this manager's count of posts.
    Engine::Task<std::optional<std::string>> DownloadFromApi(std::string address, Engine::WebFormFields form);
    // The same lookup on the config asset itself (none when the asset is missing), for
    // previews in the authoring tool.
    static std::optional<std::string> GetTranslationFromEditor(std::string_view key,
                                                               const std::vector<std::string>& valuesForInsert = {});
    // The config asset itself; null when missing.
    static std::shared_ptr<POEditorLocalisationConfig> GetConfig();
    const POEditorLocalisationConfig& Settings() const { return Config(); }
    // Developer operation: the projects list, each project logged as an error line "<name> <id>".
    Engine::Task<std::optional<std::string>> GetProjectsIds();
    // Completes once loading has ended.
    const Engine::Task<void>& StartupTask() const { return _startup; }

    // Set before Load (the process locale and the environment by default).
    void SetDeviceLanguage(std::shared_ptr<const Core::Platform::IDeviceLanguage> deviceLanguage);
    void SetServiceAccess(TranslationServiceAccess access) { _access = std::move(access); }

private:
    Engine::Task<void> LoadAsync(Engine::CancellationToken alive);
    void ChooseLanguage();
    // Reads the entry's cached body (used through `use` when not empty), then asks the service;
    // an answer is used, cached and returned, else the cached body.
    // `use` takes a body into the config; cached tells a cached body from an answer.
    using AnswerUse = std::function<void(std::string_view body, bool cached)>;
    Engine::Task<std::optional<std::string>> CachedQuery(std::string entry, std::string url, Engine::WebFormFields form,
                                                         AnswerUse use, Engine::CancellationToken alive);
    Engine::Task<std::optional<std::string>> ReadCacheEntry(std::string entry);
    const TranslationServiceAccess& Access();

    Engine::Ref<Core::Files::IFilesLoader> _filesLoader;
    Engine::EventSource<> _languageChanged;
    std::shared_ptr<const Core::Platform::IDeviceLanguage> _deviceLanguage;
    std::optional<TranslationServiceAccess> _access;
    bool _configLoaded = false;
    Engine::Task<void> _startup;
    Engine::CancellationTokenSource _lifetime;
};

}  // namespace Tintora::Localisation
