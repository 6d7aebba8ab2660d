/*
 * Downloads translations in two stages, with LoadTranslationInPoEditor in charge. The languages
 * list must come first because it decides the grid's languages; then one GetLocalisation task per
 * language fills the shared grid, and all are joined before the device copy is written. The
 * queries go through PostFormWithRetries, so a failed transfer arrives as an empty optional while
 * a cancellation arrives as an exception. GetProjectsIds is a separate query that hands back the
 * raw answer.
 */
#include "localisation/api/TranslationDownload.h"

#include <algorithm>
#include <stdexcept>

#include "core/files/IFilesLoader.h"
#include "engine/Log.h"
#include "engine/text/NumberText.h"
#include "localisation/api/FormPostTransfer.h"
#include "localisation/api/TranslationServiceApi.h"

namespace Tintora::Localisation {
namespace {

constexpr const char* DownloadCompletedLine = "PoEditorLocalizeService: LoadTranslationInPoEditor completed";

// The service's order wins: with en, de, fr listed and fr, en available, the result is en, fr. An
// available code that the service does not list is dropped without a message. If nothing matches,
// no terms are queried, yet the empty grid is still written and returned.
std::vector<Language> OfferedLanguages(const std::vector<Language>& listed, const std::vector<std::string>& available) {
    std::vector<Language> kept;
    for (const Language& language : listed) {
        if (std::ranges::find(available, language.code) != available.end()) kept.push_back(language);
    }
    return kept;
}

void WriteDeviceCopy(const CachedTranslations& grid, Core::Files::IFilesLoader* filesLoader) {
    // A missing loader costs only the device copy; the caller still receives the grid.
    if (!filesLoader) {
        Engine::Log::Warning("PoEditorLocalizeService: no files loader; the downloaded translations are not kept");
        return;
    }
    const std::string json = grid.ToJson();
    filesLoader->WriteToCache(DeviceTranslationsName, LocalisationCacheGroup, Core::Files::FileBytes(json.begin(), json.end()));
}

}  // namespace

Engine::Task<std::optional<std::vector<Language>>> GetAvailableLanguages(std::string address, Engine::WebFormFields form,
                                                                         Engine::CancellationToken alive) {
    Engine::Task<std::optional<std::string>> transfer =
        PostFormWithRetries(std::move(address), std::move(form), TranslationTransferAttempts, alive);
    const std::optional<std::string> body = co_await transfer;
    if (!body) co_return std::nullopt;
    std::optional<LanguageDataList> list = TranslationServiceApi::ReadLanguages(*body);
    if (!list) co_return std::nullopt;
    co_return TranslationServiceApi::LanguagesOf(*list);
}

// Holds a share of the grid, so the grid lives as long as any query that may still write to it.
Engine::Task<void> GetLocalisation(std::string address, std::string languageCode, Engine::WebFormFields form,
                                   std::shared_ptr<CachedTranslations> grid, Engine::CancellationToken alive) {
    Engine::Task<std::optional<std::string>> transfer =
        PostFormWithRetries(std::move(address), std::move(form), TranslationTransferAttempts, alive);
    const std::optional<std::string> body = co_await transfer;
    // Returns normally, so one language without an answer does not fail the joined download of the
    // others.
    if (!body) co_return;
    const std::optional<TermsDataList> terms = TranslationServiceApi::ReadTerms(*body);
    if (!terms) co_return;
    const Engine::OperationResult added = grid->AddLanguage(languageCode, terms->terms);
    // Unlike a missing answer, this exception reaches the joined wait in LoadTranslationInPoEditor
    // and ends it before the device copy is written.
    if (!added) throw std::runtime_error("PoEditorLocalizeService: the terms of '" + languageCode + "' can't be taken: " + added.error);
}

Engine::Task<std::shared_ptr<CachedTranslations>> LoadTranslationInPoEditor(TranslationDownloadSettings settings,
                                                                             Core::Files::IFilesLoader* filesLoader,
                                                                             Engine::CancellationToken alive) {
    // Refers into the by-value settings, which live in the coroutine's own frame and so outlast
    // its waits.
    const TranslationServiceAccess& access = settings.access;
    const std::string projectId = Engine::NumberText::FromInt64(settings.projectId);
    Engine::Task<std::optional<std::vector<Language>>> listing = GetAvailableLanguages(
        access.Address(TranslationServiceApi::LanguagesListPath), TranslationServiceApi::ProjectForm(access.apiToken, projectId), alive);
    const std::optional<std::vector<Language>> listed = co_await listing;
    // Leaves before a grid exists, so a device copy written earlier is not overwritten.
    if (!listed) {
        Engine::Log::Error("PoEditorLocalizeService: no languages list came; the translations stay as they are");
        co_return nullptr;
    }
    auto grid = std::make_shared<CachedTranslations>(OfferedLanguages(*listed, settings.availableLanguages));
    std::vector<Engine::Task<void>> queries;
    for (const Language& language : grid->Languages()) {
        queries.push_back(GetLocalisation(access.Address(TranslationServiceApi::TermsListPath), language.code,
                                          TranslationServiceApi::LanguageForm(access.apiToken, projectId, language.code), grid,
                                          alive));
    }
    Engine::Task<void> all = Engine::Tasks::WhenAll(std::move(queries));
    // The write below needs the finished grid, so every query has to end first.
    co_await all;
    WriteDeviceCopy(*grid, filesLoader);
    Engine::Log::Info(DownloadCompletedLine);
    co_return grid;
}

Engine::Task<std::optional<std::string>> GetProjectsIds(TranslationServiceAccess access, int maxAttempts, bool print,
                                                        Engine::CancellationToken alive) {
    Engine::Task<std::optional<std::string>> transfer = PostFormWithRetries(
        access.Address(TranslationServiceApi::ProjectsListPath), TranslationServiceApi::TokenForm(access.apiToken), maxAttempts, alive);
    std::optional<std::string> body = co_await transfer;
    if (!body) co_return std::nullopt;
    // Printing is a side step: the answer is parsed only for the log, and one that cannot be read
    // is still returned as it came.
    if (print) {
        if (const std::optional<ProjectsDataList> list = TranslationServiceApi::ReadProjects(*body)) {
            for (const ProjectData& project : list->projects) {
                Engine::Log::Error(project.name + " " + Engine::NumberText::FromInt64(project.id));
            }
        }
    }
    co_return body;
}

}  // namespace Tintora::Localisation
