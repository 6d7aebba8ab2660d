/*
 * Builds the form fields for the translation service's queries and turns answer bodies into typed
 * results. Each reader passes its own query path to one shared template, so an unreadable body and
 * a body without a result are both logged under that path and come back as none. LanguagesOf then
 * reduces a languages answer to name and code pairs.
 */
#include "localisation/api/TranslationServiceApi.h"

#include "engine/Log.h"

namespace Tintora::Localisation::TranslationServiceApi {
namespace {

template <class Result>
std::optional<Result> ReadResult(std::string_view body, std::string_view query) {
    BasePOEDitorResponce<Result> answer;
    const Engine::RecordResult read = Engine::Records::OverlayFromText(answer, body);
    if (!read) {
        Engine::Log::Warning("TranslationService: the answer of " + std::string(query) + " is not readable: " + read.error);
        return std::nullopt;
    }
    // A body can be well-formed JSON and still carry no result. The response code and message are
    // then what explains it, so they go into the warning, and the empty optional is returned as it
    // is.
    if (!answer.result) {
        Engine::Log::Warning("TranslationService: the answer of " + std::string(query) + " has no result (" +
                             answer.response.code + " " + answer.response.message + ")");
    }
    return std::move(answer.result);
}

}  // namespace

Engine::WebFormFields TokenForm(const std::string& apiToken) { return {{TokenField, apiToken}}; }

Engine::WebFormFields ProjectForm(const std::string& apiToken, const std::string& projectId) {
    return {{TokenField, apiToken}, {ProjectField, projectId}};
}

Engine::WebFormFields LanguageForm(const std::string& apiToken, const std::string& projectId, const std::string& code) {
    return {{TokenField, apiToken}, {ProjectField, projectId}, {LanguageField, code}};
}

std::optional<LanguageDataList> ReadLanguages(std::string_view body) { return ReadResult<LanguageDataList>(body, LanguagesListPath); }
std::optional<TermsDataList> ReadTerms(std::string_view body) { return ReadResult<TermsDataList>(body, TermsListPath); }
std::optional<ProjectsDataList> ReadProjects(std::string_view body) { return ReadResult<ProjectsDataList>(body, ProjectsListPath); }

std::vector<Language> LanguagesOf(const LanguageDataList& list) {
    std::vector<Language> languages;
    languages.reserve(list.languages.size());
    for (const LanguageData& data : list.languages) languages.push_back({data.name, data.code});
    return languages;
}

}  // namespace Tintora::Localisation::TranslationServiceApi
