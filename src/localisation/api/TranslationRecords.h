#pragma once
// The records of the translation service's answers. Every answer is one JSON object with a
// status part ("response") and, when the query succeeded, its result ("result"). Members these
// records do not name are ignored; members an answer lacks stay empty.

#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tintora::Localisation {

struct ResponseData {
    std::string status;
    std::string code;
    std::string message;
    TINTORA_RECORD(ResponseData, status, code, message)
};

struct LanguageData {
    std::string name;
    std::string code;
    int translations = 0;
    double percentage = 0.0;
    std::string updated;
    TINTORA_RECORD(LanguageData, name, code, translations, percentage, updated)
};

struct LanguageDataList {
    std::vector<LanguageData> languages;
    TINTORA_RECORD(LanguageDataList, languages)
};

struct Translation {
    std::string content;
    double fuzzy = 0.0;
    double proofread = 0.0;
    std::string updated;
    TINTORA_RECORD(Translation, content, fuzzy, proofread, updated)
};

struct TermsData {
    std::string term;
    std::string context;
    std::string plural;
    std::string created;
    std::string updated;
    // Absent in a terms list asked for without a language.
    std::optional<Translation> translation;
    std::string reference;
    std::vector<std::string> tags;
    std::string comment;
    TINTORA_RECORD(TermsData, term, context, plural, created, updated, translation, reference, tags, comment)
};

struct TermsDataList {
    std::vector<TermsData> terms;
    TINTORA_RECORD(TermsDataList, terms)
};

// "public" is a reserved word here; the game reads only the id and the name.
struct ProjectData {
    int64_t id = 0;
    std::string name;
    int open = 0;
    std::string created;
    TINTORA_RECORD(ProjectData, id, name, open, created)
};

struct ProjectsDataList {
    std::vector<ProjectData> projects;
    TINTORA_RECORD(ProjectsDataList, projects)
};

// One answer: its status part and, when the query succeeded, its result.
template <class Result>
struct BasePOEDitorResponce {
    ResponseData response;
    std::optional<Result> result;
    TINTORA_RECORD(BasePOEDitorResponce, response, result)
};

}  // namespace Tintora::Localisation
