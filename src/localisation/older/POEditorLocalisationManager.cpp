/*
 * Loads the older manager's settings and brings its languages and texts up to date, first from
 * cached answers and then from the translation service. LoadAsync asks for the languages, then the
 * terms, then each language's texts. These queries go through CachedQuery, which hands the bodies
 * to a callback that writes them into the configuration, the state GetTranslation reads.
 * Destroying the manager cancels one lifetime token shared by the pending work.
 */
#include "localisation/older/POEditorLocalisationManager.h"

#include "core/services/ServiceConfigAssets.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/tasks/TaskWaits.h"
#include "localisation/api/FormPostTransfer.h"
#include "localisation/api/TranslationDownload.h"
#include "localisation/api/TranslationServiceApi.h"
#include "localisation/older/POEditorTerms.h"
#include "localisation/poeditor/CurrentLanguageChoice.h"
#include "localisation/poeditor/TranslationFormatting.h"

namespace Tintora::Localisation {
namespace {

constexpr const char* NoAccessLine =
    "POEditorLocalisationManager: no translation service address or token set (TINTORA_TRANSLATIONS_URL, "
    "TINTORA_TRANSLATIONS_TOKEN); only the cached answers are used";

std::optional<std::string> Formatted(std::string_view key, std::optional<std::string> text,
                                     const std::vector<std::string>& valuesForInsert) {
    if (!text || valuesForInsert.empty()) return text;
    return FormatTranslation(key, std::move(*text), valuesForInsert);
}

}  // namespace

// Gives each language its own cache entry: "de" yields the common entry name plus "_de", so the
// answers do not overwrite each other.
std::string POEditorLocalisationManager::TranslationsEntryOf(std::string_view languageCode) {
    return std::string(TranslationsEntry) + "_" + std::string(languageCode);
}

void POEditorLocalisationManager::Load() {
    _startup = LoadAsync(_lifetime.Token());
    _startup.Forget();
}

// Cancelling comes first, so a coroutine that resumes later stops at its token check instead of
// going on with a destroyed manager.
void POEditorLocalisationManager::OnDestroy() {
    _lifetime.Cancel();
    Core::ServiceWithConfig<POEditorLocalisationConfig>::OnDestroy();
}

void POEditorLocalisationManager::SetDeviceLanguage(std::shared_ptr<const Core::Platform::IDeviceLanguage> deviceLanguage) {
    _deviceLanguage = std::move(deviceLanguage);
}

// The environment is read on the first call and the result kept, so later changes of the variables
// are not seen. The reference points to the kept member, which lets LoadAsync hold it across its
// waits.
const TranslationServiceAccess& POEditorLocalisationManager::Access() {
    if (!_access) _access = TranslationServiceAccess::FromEnvironment();
    return *_access;
}

// The token is taken by value, so it lives in the coroutine's own frame and can be checked after a
// wait without touching the manager. Each wait here is followed by that check before the
// configuration is used again.
Engine::Task<void> POEditorLocalisationManager::LoadAsync(Engine::CancellationToken alive) {
    Engine::Log::Info(GameObject().Name() + " Load", this);
    LoadServiceConfig();
    // From here on GetTranslation answers from the texts in the loaded settings, while the queries
    // are still running.
    _configLoaded = true;
    const TranslationServiceAccess& access = Access();
    if (!access.IsComplete()) Engine::Log::Info(NoAccessLine);
    const Engine::WebFormFields form = TranslationServiceApi::ProjectForm(access.apiToken, Config().ProjectID);

    Engine::Task<std::optional<std::string>> languages =
        GetAvailableLanguages(access.Address(TranslationServiceApi::LanguagesListPath), form);
    co_await languages;
    alive.ThrowIfCancellationRequested();
    ChooseLanguage();

    Engine::Task<std::optional<std::string>> terms = GetTerms(access.Address(TranslationServiceApi::TermsListPath), form);
    co_await terms;
    alive.ThrowIfCancellationRequested();

    std::vector<Engine::Task<std::optional<std::string>>> queries;
    // This loop needs the languages answer already taken into the configuration. The queries share
    // one path and differ in the language field: "en" and "de" make two forms and two cache
    // entries. Their results are ignored below because the callbacks have already merged the
    // texts.
    for (const Language& language : Config().Languages) {
        queries.push_back(GetLocalisation(access.Address(TranslationServiceApi::TermsListPath), language.code,
                                          TranslationServiceApi::LanguageForm(access.apiToken, Config().ProjectID, language.code)));
    }
    Engine::Task<std::vector<std::optional<std::string>>> all = Engine::Tasks::WhenAll(std::move(queries));
    co_await all;
    alive.ThrowIfCancellationRequested();
    ServiceLoadingComplete();
    // Labels that showed the earlier texts fetch the loaded ones on this event.
    _languageChanged.Raise();
}

// A stored choice wins over the device's language. The outcome is saved in both cases, so the
// device is asked only while no preference exists, and a device language set after this choice has
// no effect on it.
void POEditorLocalisationManager::ChooseLanguage() {
    POEditorLocalisationConfig& config = MutableConfig();
    if (Engine::Preferences::HasKey(CurrentLanguagePreference)) {
        config.AppLanguage = Engine::Preferences::GetString(CurrentLanguagePreference, config.DefaultLanguage);
    } else {
        if (!_deviceLanguage) _deviceLanguage = std::make_shared<Core::Platform::LocaleDeviceLanguage>();
        config.AppLanguage =
            LanguageOfDevice(_deviceLanguage->SystemLanguageName(), config.AvailableAppLanguages, config.DefaultLanguage);
    }
    Engine::Preferences::SetString(CurrentLanguagePreference, config.AppLanguage);
}

Engine::Task<std::optional<std::string>> POEditorLocalisationManager::DownloadFromApi(std::string address, Engine::WebFormFields form) {
    // Without both an address and a token the count is 0, which leaves only the cached answers;
    // otherwise the settings decide, 5 by default.
    const int attempts = Access().IsComplete() ? Config().RepeatFailLoadMaxCount : 0;
    return PostFormWithRetries(std::move(address), std::move(form), attempts, _lifetime.Token());
}

Engine::Task<std::optional<std::string>> POEditorLocalisationManager::ReadCacheEntry(std::string entry) {
    Core::Files::IFilesLoader* filesLoader = _filesLoader.Get();
    if (!filesLoader) co_return std::nullopt;
    const std::string path = filesLoader->CachedAssetPath(entry);
    if (!Engine::Files::Exists(path)) co_return std::nullopt;
    Engine::Task<std::optional<Core::Files::FileBytes>> reading = filesLoader->GetFileFromLocal(path, LocalisationCacheGroup, nullptr, {}, {});
    const std::optional<Core::Files::FileBytes> bytes = co_await reading;
    // An empty file counts as no entry, so CachedQuery does not hand an empty body to the
    // callback.
    if (!bytes || bytes->empty()) co_return std::nullopt;
    co_return std::string(bytes->begin(), bytes->end());
}

// The cached body is used before the transfer starts, so texts are there early and an old body
// cannot overwrite a newer one. With cached A and downloaded B the callback gets A, then B, and B
// is returned and written to the cache. When the transfer gives none, A is returned and the cache
// stays as it is; without A the result is none.
Engine::Task<std::optional<std::string>> POEditorLocalisationManager::CachedQuery(std::string entry, std::string url,
                                                                                  Engine::WebFormFields form, AnswerUse use,
                                                                                  Engine::CancellationToken alive) {
    Engine::Task<std::optional<std::string>> reading = ReadCacheEntry(entry);
    std::optional<std::string> cached = co_await reading;
    alive.ThrowIfCancellationRequested();
    if (cached) use(*cached, true);
    Engine::Task<std::optional<std::string>> transfer = DownloadFromApi(std::move(url), std::move(form));
    std::optional<std::string> answer = co_await transfer;
    alive.ThrowIfCancellationRequested();
    if (!answer) co_return cached;
    use(*answer, false);
    if (Core::Files::IFilesLoader* filesLoader = _filesLoader.Get()) {
        filesLoader->WriteToCache(entry, LocalisationCacheGroup, Core::Files::FileBytes(answer->begin(), answer->end()));
    }
    co_return answer;
}

Engine::Task<std::optional<std::string>> POEditorLocalisationManager::GetAvailableLanguages(std::string url, Engine::WebFormFields form) {
    AnswerUse use = [this](std::string_view body, bool) {
        if (const std::optional<LanguageDataList> list = TranslationServiceApi::ReadLanguages(body)) TakeLanguages(MutableConfig(), *list);
    };
    return CachedQuery(LanguagesEntry, std::move(url), std::move(form), std::move(use), _lifetime.Token());
}

Engine::Task<std::optional<std::string>> POEditorLocalisationManager::GetTerms(std::string url, Engine::WebFormFields form) {
    AnswerUse use = [this](std::string_view body, bool cached) {
        const std::optional<TermsDataList> list = TranslationServiceApi::ReadTerms(body);
        if (list) {
            TakeTermList(MutableConfig(), *list);
        } else if (cached) {
            // Only an unreadable cached body gets this error; a downloaded one has just the
            // warning from ReadTerms.
            Engine::Log::Error("PoEditor: Cached terms is null");
        }
    };
    return CachedQuery(TermsEntry, std::move(url), std::move(form), std::move(use), _lifetime.Token());
}

Engine::Task<std::optional<std::string>> POEditorLocalisationManager::GetLocalisation(std::string url, std::string key,
                                                                                      Engine::WebFormFields form) {
    // The key is captured by copy because the callback is run by a coroutine that can outlast this
    // call.
    AnswerUse use = [this, key](std::string_view body, bool) {
        if (const std::optional<TermsDataList> list = TranslationServiceApi::ReadTerms(body)) MergeLanguageTerms(MutableConfig(), key, *list);
    };
    return CachedQuery(TranslationsEntryOf(key), std::move(url), std::move(form), std::move(use), _lifetime.Token());
}

std::optional<std::string> POEditorLocalisationManager::GetTranslation(std::string_view key,
                                                                       const std::vector<std::string>& valuesForInsert) const {
    if (!_configLoaded) return std::nullopt;
    return Formatted(key, FindTermText(Config(), key), valuesForInsert);
}

std::optional<std::string> POEditorLocalisationManager::GetTranslationFromEditor(std::string_view key,
                                                                                 const std::vector<std::string>& valuesForInsert) {
    const std::shared_ptr<POEditorLocalisationConfig> asset = GetConfig();
    if (!asset) return std::nullopt;
    return Formatted(key, FindTermText(*asset, key), valuesForInsert);
}

std::shared_ptr<POEditorLocalisationConfig> POEditorLocalisationManager::GetConfig() {
    return Core::ServiceConfigAssets::Find<POEditorLocalisationConfig>(ConfigAssetPath, "POEditorLocalisationManager");
}

// The event comes last because subscribers ask for their texts inside it and must find the new
// language in place. The code is not compared with the offered ones, and choosing the current
// language again raises the event too.
void POEditorLocalisationManager::ChangeApplicationLanguage(const std::string& newLanguage) {
    MutableConfig().AppLanguage = newLanguage;
    Engine::Preferences::SetString(CurrentLanguagePreference, newLanguage);
    _languageChanged.Raise();
}

Engine::Task<std::optional<std::string>> POEditorLocalisationManager::GetProjectsIds() {
    const std::shared_ptr<POEditorLocalisationConfig> asset = GetConfig();
    const int attempts = asset ? asset->RepeatFailLoadMaxCount : POEditorLocalisationConfig::DefaultRepeatFailLoadMaxCount;
    // The qualifier is needed because this member hides the free function of the same name. The
    // repeat count comes from the asset, so the query does not depend on Load having run.
    return Localisation::GetProjectsIds(Access(), attempts, true, _lifetime.Token());
}

}  // namespace Tintora::Localisation
