#pragma once
// The translation service's three queries: their paths, their forms (fields in the order
// api_token, id, language) and the reading of their answers. An answer counts only when it is
// JSON of the answer record and holds its result.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contracts/ILocalisationManager.h"
#include "engine/web/WebRequest.h"
#include "localisation/api/TranslationRecords.h"

namespace Tintora::Localisation::TranslationServiceApi {

inline constexpr std::string_view LanguagesListPath = "v2/languages/list";
inline constexpr std::string_view TermsListPath = "v2/terms/list";
inline constexpr std::string_view ProjectsListPath = "v2/projects/list";

inline constexpr const char* TokenField = "api_token";
inline constexpr const char* ProjectField = "id";
inline constexpr const char* LanguageField = "language";

Engine::WebFormFields TokenForm(const std::string& apiToken);
Engine::WebFormFields ProjectForm(const std::string& apiToken, const std::string& projectId);
Engine::WebFormFields LanguageForm(const std::string& apiToken, const std::string& projectId, const std::string& code);

// The answer's result; none (with a warning naming the query) when the body is no answer of
// that kind or lacks its result.
std::optional<LanguageDataList> ReadLanguages(std::string_view body);
std::optional<TermsDataList> ReadTerms(std::string_view body);
std::optional<ProjectsDataList> ReadProjects(std::string_view body);

std::vector<Language> LanguagesOf(const LanguageDataList& list);

}  // namespace Tintora::Localisation::TranslationServiceApi
