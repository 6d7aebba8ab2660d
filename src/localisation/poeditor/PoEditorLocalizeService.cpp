/*
 * Answers text lookups from one grid of translations, which start-up replaces in stages: the
 * shipped copy, the device's copy, the download. Each stage builds a grid of its own and hands it
 * to Adopt, which ignores null, so a stage that yields nothing leaves the earlier texts in use.
 * The language code is settled before the first grid is read and is kept apart from the grids.
 * Both asynchronous stages check the lifetime token after their wait and before they touch the
 * service again.
 */
#include "localisation/poeditor/PoEditorLocalizeService.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/tasks/TaskWaits.h"
#include "localisation/api/TranslationDownload.h"
#include "localisation/poeditor/CurrentLanguageChoice.h"
#include "localisation/poeditor/TranslationFormatting.h"

namespace Tintora::Localisation {
namespace {

constexpr const char* ShippedCompletedLine = "PoEditorLocalizeService: LoadTranslationsCachedInBuild completed";
constexpr const char* DeviceCompletedLine = "PoEditorLocalizeService: LoadTranslationsCachedInDevice completed";
constexpr const char* NoAccessLine =
    "PoEditorLocalizeService: no translation service address or token set (TINTORA_TRANSLATIONS_URL, "
    "TINTORA_TRANSLATIONS_TOKEN); the translations are not downloaded";

// The grid of a copy's text; null (with a warning naming the copy) when it is unreadable or not valid.
std::shared_ptr<CachedTranslations> ValidGridOf(std::string_view text, std::string_view copy) {
    auto grid = std::make_shared<CachedTranslations>();
    const Engine::OperationResult read = CachedTranslations::FromJson(text, *grid);
    if (!read) {
        Engine::Log::Warning("PoEditorLocalizeService: the " + std::string(copy) + " translations are not readable: " + read.error);
        return nullptr;
    }
    // A grid that parses but has no texts must not replace one that has them; null makes Adopt
    // skip it.
    if (!grid->IsValid()) {
        Engine::Log::Warning("PoEditorLocalizeService: the " + std::string(copy) + " translations hold no texts");
        return nullptr;
    }
    return grid;
}

// The UTF-8 characters of the text, each as its own text.
void AddCharacters(std::string_view text, std::vector<std::string>& characters, std::set<std::string, std::less<>>& seen) {
    for (size_t at = 0; at < text.size();) {
        size_t length = 1;
        // The lead byte gives the character's length, tested from the highest range down: 0xC3 (as
        // in "é") means two bytes, 0xED (as in "한") means three, and anything below 0xC0 is taken
        // as one.
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        // substr stops at the end of the text, so a character cut short gives the bytes that are
        // left and the loop still ends.
        std::string character(text.substr(at, length));
        at += length;
        // insert reports true only for a character not seen before, so "abca" adds a, b, c in that
        // order. The caller passes the same set for every text, which keeps the list distinct
        // across all of them.
        if (seen.insert(character).second) characters.push_back(std::move(character));
    }
}

}  // namespace

void PoEditorLocalizeService::Load() {
    // The task is kept as a member so that StartupTask can hand it out.
    _startup = LoadAsync(_lifetime.Token());
    _startup.Forget();
}

void PoEditorLocalizeService::OnDestroy() {
    // Cancelling comes before the base class's teardown, so a stage that resumes later stops at
    // its token check.
    _lifetime.Cancel();
    Core::ServiceWithConfig<PoEditorLocalizeServiceConfig>::OnDestroy();
}

// Null is allowed: DefineCurrentLanguage then creates the locale-based source.
void PoEditorLocalizeService::SetDeviceLanguage(std::shared_ptr<const Core::Platform::IDeviceLanguage> deviceLanguage) {
    _deviceLanguage = std::move(deviceLanguage);
}

// The order matters: the language choice reads the config, the shipped grid supplies texts while
// the device's file is still being read, and the service counts as loaded before the download
// begins.
Engine::Task<void> PoEditorLocalizeService::LoadAsync(Engine::CancellationToken alive) {
    Engine::Log::Info(GameObject().Name() + " Load", this);
    LoadServiceConfig();
    DefineCurrentLanguage();
    LoadTranslationsCachedInBuild();
    Engine::Task<void> device = LoadTranslationsCachedInDevice(alive);
    co_await device;
    ServiceLoadingComplete();
    Engine::Task<void> download = LoadTranslationInPoEditor(alive);
    co_await download;
}

// A saved code is taken without comparing it with AvailableLanguages. On a first start the default
// is set before the device is asked, so with default "en" and an offered device language "de" the
// event is raised twice, and "de" is saved.
void PoEditorLocalizeService::DefineCurrentLanguage() {
    const PoEditorLocalizeServiceConfig& config = Config();
    if (Engine::Preferences::HasKey(CurrentLanguagePreference)) {
        SetCurrentCode(Engine::Preferences::GetString(CurrentLanguagePreference, config.DefaultLanguage));
        return;
    }
    SetCurrentCode(config.DefaultLanguage);
    if (!_deviceLanguage) _deviceLanguage = std::make_shared<Core::Platform::LocaleDeviceLanguage>();
    const std::string deviceCode =
        LanguageOfDevice(_deviceLanguage->SystemLanguageName(), config.AvailableLanguages, config.DefaultLanguage);
    if (deviceCode != _currentLanguageCode) SetCurrentCode(deviceCode);
    // Later starts find this entry and no longer ask the device.
    Engine::Preferences::SetString(CurrentLanguagePreference, _currentLanguageCode);
}

// The code is stored before the event, so listeners already look texts up in the new language.
// Setting the same code again raises the event too.
void PoEditorLocalizeService::SetCurrentCode(std::string code) {
    _currentLanguageCode = std::move(code);
    _currentLanguageChanged.Raise();
}

void PoEditorLocalizeService::LoadTranslationsCachedInBuild() {
    const std::string path = std::string(ShippedGridFolder) + "/" + ShippedGridName;
    const std::shared_ptr<const std::string> text = Engine::Resources::LoadText(path);
    std::shared_ptr<CachedTranslations> grid;
    if (text) {
        grid = ValidGridOf(*text, "shipped");
    } else {
        Engine::Log::Warning("PoEditorLocalizeService: the shipped translations '" + path + "' are missing");
    }
    // This line is logged whether or not a grid was read; the warnings above tell the difference.
    Engine::Log::Info(ShippedCompletedLine);
    Adopt(std::move(grid));
}

Engine::Task<void> PoEditorLocalizeService::LoadTranslationsCachedInDevice(Engine::CancellationToken alive) {
    Core::Files::IFilesLoader* filesLoader = _filesLoader.Get();
    if (!filesLoader) {
        Engine::Log::Warning("PoEditorLocalizeService: no files loader; the translations on the device are not read");
        co_return;
    }
    const std::string path = filesLoader->CachedAssetPath(DeviceTranslationsName);
    // Before any download has been kept there is no such file, so its absence is no cause for a
    // warning.
    if (!Engine::Files::Exists(path)) co_return;
    Engine::Task<std::optional<Core::Files::FileBytes>> reading =
        filesLoader->GetFileFromLocal(path, LocalisationCacheGroup, nullptr, {}, {});
    const std::optional<Core::Files::FileBytes> bytes = co_await reading;
    // The service may have been destroyed during the read, so this check has to stay ahead of
    // Adopt.
    alive.ThrowIfCancellationRequested();
    std::shared_ptr<CachedTranslations> grid;
    if (bytes) grid = ValidGridOf(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), "device");
    Engine::Log::Info(DeviceCompletedLine);
    Adopt(std::move(grid));
}

Engine::Task<void> PoEditorLocalizeService::LoadTranslationInPoEditor(Engine::CancellationToken alive) {
    // Access given through SetServiceAccess wins. Otherwise the environment is read once and the
    // result is kept, also for GetProjectsIds.
    if (!_access) _access = TranslationServiceAccess::FromEnvironment();
    if (!_access->IsComplete()) {
        Engine::Log::Info(NoAccessLine);
        co_return;
    }
    const PoEditorLocalizeServiceConfig& config = Config();
    TranslationDownloadSettings settings{*_access, config.ProjectID, config.AvailableLanguages};
    // The namespace qualifier is needed: the bare name would find this member function instead of
    // the free one.
    Engine::Task<std::shared_ptr<CachedTranslations>> download =
        Localisation::LoadTranslationInPoEditor(std::move(settings), _filesLoader.Get(), alive);
    std::shared_ptr<CachedTranslations> grid = co_await download;
    alive.ThrowIfCancellationRequested();
    // Null means the download brought no grid; the one in use stays.
    if (!grid) co_return;
    if (!grid->IsValid()) {
        Engine::Log::Warning("PoEditorLocalizeService: the downloaded translations hold no texts; the ones in use stay");
        co_return;
    }
    Adopt(std::move(grid));
}

// Replacing the grid lets go of the old one, so a pointer from Translations() must not be held
// across a stage of start-up.
void PoEditorLocalizeService::Adopt(std::shared_ptr<CachedTranslations> grid) {
    if (grid) _translations = std::move(grid);
}

// Tries the given code, then the default language, then answers the marked key. With "fr" current
// and "en" as default, a key that has only an English text gives the English one. An empty key
// gives an empty text without a mark.
std::string PoEditorLocalizeService::Lookup(std::string_view key, std::string_view code,
                                            const std::vector<std::string>& valuesForInsert) const {
    if (key.empty()) return {};
    const CachedTranslations* grid = _translations.get();
    std::optional<std::string_view> text = grid ? grid->FindTranslation(code, key) : std::nullopt;
    if (!text && grid) text = grid->FindTranslation(Config().DefaultLanguage, key);
    if (!text) return CachedTranslations::MissingText(key);
    if (valuesForInsert.empty()) return std::string(*text);
    return FormatTranslation(key, std::string(*text), valuesForInsert);
}

std::string PoEditorLocalizeService::GetTranslation(std::string_view key, const std::vector<std::string>& valuesForInsert) const {
    return Lookup(key, _currentLanguageCode, valuesForInsert);
}

// The code goes to Lookup as it is; display names are not resolved here as SetCurrentLanguage
// does.
std::string PoEditorLocalizeService::GetTranslationByLanguage(std::string_view key, std::string_view langCode,
                                                              const std::vector<std::string>& valuesForInsert) const {
    return Lookup(key, langCode, valuesForInsert);
}

// The result keeps the grid's order and drops what the config does not list: a grid of en, de, ko
// with en and ko available gives en, ko. Before a grid is adopted it is empty.
std::vector<Language> PoEditorLocalizeService::GetAllLanguages() const {
    std::vector<Language> languages;
    if (!_translations) return languages;
    const std::vector<std::string>& available = Config().AvailableLanguages;
    for (const Language& language : _translations->Languages()) {
        if (std::ranges::find(available, language.code) != available.end()) languages.push_back(language);
    }
    return languages;
}

// Nullopt also covers a current code that the grid lacks, although lookups still answer in the
// default language then.
std::optional<Language> PoEditorLocalizeService::GetCurrentLanguage() const {
    if (!_translations) return std::nullopt;
    for (const Language& language : _translations->Languages()) {
        if (language.code == _currentLanguageCode) return language;
    }
    return std::nullopt;
}

// Codes are checked first, so a text that is one language's code and another's name counts as the
// code. Before a grid is adopted, a display name cannot be resolved and comes back unchanged.
std::string PoEditorLocalizeService::CodeOf(const std::string& language) const {
    if (!_translations) return language;
    const std::vector<Language>& languages = _translations->Languages();
    if (std::ranges::any_of(languages, [&](const Language& known) { return known.code == language; })) return language;
    const auto named = std::ranges::find_if(languages, [&](const Language& known) { return known.name == language; });
    return named == languages.end() ? language : named->code;
}

void PoEditorLocalizeService::SetCurrentLanguage(const std::string& language) {
    // Resolving first means that the preference holds "de" even when the player's choice arrives
    // as "German".
    const std::string code = CodeOf(language);
    SetCurrentCode(code);
    Engine::Preferences::SetString(CurrentLanguagePreference, code);
}

Engine::Task<std::optional<std::string>> PoEditorLocalizeService::GetProjectsIds(bool print) {
    // The config asset is looked up directly instead of through Config(), so this works without a
    // prior Load; with no asset the default number of attempts applies.
    const auto asset = Core::ServiceConfigAssets::Find<PoEditorLocalizeServiceConfig>(ResourcePath(), GameObject().Name());
    const int attempts = asset ? asset->RepeatFailLoadMaxCount : PoEditorLocalizeServiceConfig::DefaultRepeatFailLoadMaxCount;
    if (!_access) _access = TranslationServiceAccess::FromEnvironment();
    return Localisation::GetProjectsIds(*_access, attempts, print, _lifetime.Token());
}

Engine::Task<void> PoEditorLocalizeService::SelectKoreanSymbols() {
    constexpr std::string_view KoreanCode = "ko";
    // The wait is tied to the lifetime token, so destroying the service ends it.
    co_await Engine::Tasks::DelayGameSeconds(KoreanSymbolsDelaySeconds, _lifetime.Token());
    std::vector<std::string> characters;
    std::set<std::string, std::less<>> seen;
    if (_translations) {
        for (const std::string& term : _translations->Terms()) {
            AddCharacters(_translations->GetTranslation(KoreanCode, term), characters, seen);
        }
    }
    // Without a grid this logs an empty array. The arguments keep the output on one line with its
    // characters unescaped, and the replace handler keeps dump from throwing on invalid UTF-8.
    Engine::Log::Error(nlohmann::json(characters).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace Tintora::Localisation
