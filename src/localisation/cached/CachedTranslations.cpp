/*
 * Fills, searches and serialises a grid of texts held as one flat block. AddLanguage writes one
 * downloaded answer into its language's row, FromJson reads a whole stored grid, and lookups go
 * through the two index maps to a cell. The maps are derived from the language and term lists, so
 * whatever replaces a list must rebuild its map. New data is checked or built aside first and
 * taken over only when complete.
 */
#include "localisation/cached/CachedTranslations.h"

#include <nlohmann/json.hpp>

#include "engine/records/RecordJson.h"

namespace Tintora::Localisation {
namespace {

constexpr const char* LanguagesMember = "Languages";
constexpr const char* ContentsMember = "Contents";
constexpr const char* TermsMember = "Terms";

using Json = nlohmann::ordered_json;

// Maps each name to its position, so "en", "de" become 0 and 1. emplace does not replace an
// existing name, which is how a repeat is noticed. The map is moved in last, so a failure leaves
// the caller's map untouched.
template <class Map>
Engine::OperationResult BuildIndexMap(const std::vector<std::string>& names, std::string_view what, Map& map) {
    Map built;
    for (size_t index = 0; index < names.size(); ++index) {
        if (!built.emplace(names[index], index).second) {
            return Engine::OperationResult::Failure("the " + std::string(what) + " '" + names[index] + "' repeats");
        }
    }
    map = std::move(built);
    return Engine::OperationResult::Success();
}

std::vector<std::string> CodesOf(const std::vector<Language>& languages) {
    std::vector<std::string> codes;
    codes.reserve(languages.size());
    for (const Language& language : languages) codes.push_back(language.code);
    return codes;
}

Json LanguagesJson(const std::vector<Language>& languages) {
    Json list = Json::array();
    for (const Language& language : languages) {
        Json entry = Json::object();
        entry["name"] = language.name;
        entry["code"] = language.code;
        list.push_back(std::move(entry));
    }
    return list;
}

// A JSON null reads as an empty text, the counterpart of ToJson writing empty cells as null. Other
// kinds, such as numbers, fail instead of being converted.
bool ReadText(const nlohmann::json& value, std::string& text) {
    if (value.is_null()) {
        text.clear();
        return true;
    }
    if (!value.is_string()) return false;
    text = value.get<std::string>();
    return true;
}

Engine::OperationResult ReadLanguages(const nlohmann::json& member, std::vector<Language>& languages) {
    if (member.is_null()) return Engine::OperationResult::Success();
    if (!member.is_array()) return Engine::OperationResult::Failure("\"Languages\" is not an array");
    for (const auto& entry : member) {
        Language language;
        // A missing name or code falls back to null and so becomes an empty text. Two entries
        // without a code therefore both carry "" and fail later in Restore as a repeated code.
        if (!entry.is_object() || !ReadText(entry.value("name", nlohmann::json()), language.name) ||
            !ReadText(entry.value("code", nlohmann::json()), language.code)) {
            return Engine::OperationResult::Failure("a language is not an object of name and code texts");
        }
        languages.push_back(std::move(language));
    }
    return Engine::OperationResult::Success();
}

Engine::OperationResult ReadTerms(const nlohmann::json& member, std::optional<std::vector<std::string>>& terms) {
    if (member.is_null()) return Engine::OperationResult::Success();
    if (!member.is_array()) return Engine::OperationResult::Failure("\"Terms\" is not an array");
    // The list is created even for an empty array, so "Terms":[] gives a present but empty list
    // while null leaves it absent.
    terms.emplace();
    for (const auto& entry : member) {
        if (!entry.is_string()) return Engine::OperationResult::Failure("a term is not a text");
        terms->push_back(entry.get<std::string>());
    }
    return Engine::OperationResult::Success();
}

// The rows one after another; every row as long as the terms list.
Engine::OperationResult ReadContents(const nlohmann::json& member, size_t rows, size_t columns,
                                     std::optional<std::vector<std::string>>& contents) {
    if (member.is_null()) return Engine::OperationResult::Success();
    if (!member.is_array()) return Engine::OperationResult::Failure("\"Contents\" is not an array");
    if (member.size() != rows) return Engine::OperationResult::Failure("\"Contents\" has not one row per language");
    contents.emplace();
    contents->reserve(rows * columns);
    // The rows are joined into the flat block that Cell() indexes: with 3 columns, row 1 column 2
    // lands at 1 * 3 + 2 = 5. A row of another length would shift the cells behind it, hence the
    // size check on each row.
    for (const auto& row : member) {
        if (!row.is_array() || row.size() != columns) {
            return Engine::OperationResult::Failure("a row of \"Contents\" has not one cell per term");
        }
        for (const auto& cell : row) {
            std::string text;
            if (!ReadText(cell, text)) return Engine::OperationResult::Failure("a cell of \"Contents\" is not a text");
            contents->push_back(std::move(text));
        }
    }
    return Engine::OperationResult::Success();
}

}  // namespace

// emplace keeps the first row of a repeated code and does not fail here; Restore is the step that
// reports repeats.
CachedTranslations::CachedTranslations(std::vector<Language> languages) : _languages(std::move(languages)) {
    for (size_t row = 0; row < _languages.size(); ++row) _languageNumbers.emplace(_languages[row].code, row);
}

std::string CachedTranslations::MissingText(std::string_view key) {
    std::string text;
    text.reserve(MissingTextMark.size() + key.size());
    text.append(MissingTextMark).append(key);
    return text;
}

// Hands out a shared empty list while the terms are absent, so callers can iterate it or take its
// size without a check; HasTerms tells the two cases apart. Being static, the list outlives the
// returned reference.
const std::vector<std::string>& CachedTranslations::Terms() const {
    static const std::vector<std::string> none;
    return _terms ? *_terms : none;
}

std::optional<size_t> CachedTranslations::RowOf(std::string_view code) const {
    const auto found = _languageNumbers.find(code);
    if (found == _languageNumbers.end()) return std::nullopt;
    return found->second;
}

std::optional<size_t> CachedTranslations::ColumnOf(std::string_view key) const {
    const auto found = _termNumbers.find(key);
    if (found == _termNumbers.end()) return std::nullopt;
    return found->second;
}

// The order of the answer becomes the column order. A repeated key fails before either member
// changes, so the terms stay absent.
Engine::OperationResult CachedTranslations::TakeFirstTerms(const std::vector<TermsData>& terms) {
    std::vector<std::string> keys;
    keys.reserve(terms.size());
    for (const TermsData& term : terms) keys.push_back(term.term);
    std::map<std::string, size_t, std::less<>> numbers;
    if (auto built = BuildIndexMap(keys, "term", numbers); !built) return built;
    _terms = std::move(keys);
    _termNumbers = std::move(numbers);
    return Engine::OperationResult::Success();
}

Engine::OperationResult CachedTranslations::AddLanguage(std::string_view languageCode, const std::vector<TermsData>& terms) {
    const std::optional<size_t> row = RowOf(languageCode);
    if (!row) return Engine::OperationResult::Failure("the language '" + std::string(languageCode) + "' has no row");
    // The keys are checked before the first cell is written, since stopping midway would leave the
    // row half replaced. Without terms there is nothing to check against yet, and this answer
    // defines the columns.
    for (const TermsData& term : terms) {
        if (_terms && !ColumnOf(term.term)) {
            return Engine::OperationResult::Failure("the term '" + term.term + "' of '" + std::string(languageCode) +
                                                    "' is not among the grid's terms");
        }
    }
    if (!_terms) {
        if (auto taken = TakeFirstTerms(terms); !taken) return taken;
    }
    // Cells start as empty texts, so a language whose answer has not arrived reads as missing.
    // With 2 languages and 3 terms the block has 6 cells.
    if (!_contents) _contents.emplace(_languages.size() * _terms->size());
    // Columns this answer does not name keep their earlier text, while a named term without a
    // translation is emptied.
    for (const TermsData& term : terms) {
        Cell(*row, *ColumnOf(term.term)) = term.translation ? term.translation->content : std::string();
    }
    return Engine::OperationResult::Success();
}

Engine::OperationResult CachedTranslations::Restore() {
    std::map<std::string, size_t, std::less<>> languageNumbers;
    std::map<std::string, size_t, std::less<>> termNumbers;
    if (auto built = BuildIndexMap(CodesOf(_languages), "language code", languageNumbers); !built) return built;
    if (auto built = BuildIndexMap(Terms(), "term", termNumbers); !built) return built;
    _languageNumbers = std::move(languageNumbers);
    _termNumbers = std::move(termNumbers);
    return Engine::OperationResult::Success();
}

bool CachedTranslations::IsValid() const {
    return !_languages.empty() && _contents && !_contents->empty() && _terms && !_terms->empty();
}

// The returned view points into the grid's own cell, so it holds only while the grid lives and
// that cell is unchanged. GetTranslation returns a copy instead.
std::optional<std::string_view> CachedTranslations::FindTranslation(std::string_view languageCode,
                                                                    std::string_view key) const {
    if (!_contents) return std::nullopt;
    const std::optional<size_t> row = RowOf(languageCode);
    const std::optional<size_t> column = row ? ColumnOf(key) : std::nullopt;
    if (!column) return std::nullopt;
    const std::string& text = Cell(*row, *column);
    if (text.empty()) return std::nullopt;
    return text;
}

std::string CachedTranslations::GetTranslation(std::string_view currentLanguageCode, std::string_view key) const {
    const std::optional<std::string_view> text = FindTranslation(currentLanguageCode, key);
    return text ? std::string(*text) : MissingText(key);
}

std::string CachedTranslations::ToJson() const {
    Json json = Json::object();
    json[LanguagesMember] = LanguagesJson(_languages);
    Json contents;  // null when never filled
    if (_contents) {
        contents = Json::array();
        const size_t columns = Terms().size();
        for (size_t row = 0; row < _languages.size(); ++row) {
            Json cells = Json::array();
            for (size_t column = 0; column < columns; ++column) {
                const std::string& text = Cell(row, column);
                cells.push_back(text.empty() ? Json() : Json(text));
            }
            contents.push_back(std::move(cells));
        }
    }
    json[ContentsMember] = std::move(contents);
    json[TermsMember] = _terms ? Json(*_terms) : Json();
    // The replace handler puts the Unicode replacement character in place of invalid UTF-8; the
    // library's default handler would throw out of ToJson.
    return json.dump(-1, ' ', true, Json::error_handler_t::replace);
}

Engine::OperationResult CachedTranslations::FromJson(std::string_view text, CachedTranslations& grid) {
    nlohmann::json json;
    std::string parseError;
    if (!Engine::Records::Detail::ParseJsonText(text, json, parseError)) return Engine::OperationResult::Failure(parseError);
    if (!json.is_object()) return Engine::OperationResult::Failure("the translations are not a JSON object");
    CachedTranslations read;
    const nlohmann::json none;
    // A missing member is treated like a null one. The lambda returns a reference, so the null
    // value has to be a named object that outlives the calls.
    auto member = [&](const char* name) -> const nlohmann::json& {
        const auto found = json.find(name);
        return found == json.end() ? none : *found;
    };
    if (auto result = ReadLanguages(member(LanguagesMember), read._languages); !result) return result;
    if (auto result = ReadTerms(member(TermsMember), read._terms); !result) return result;
    // The contents come after languages and terms because the sizes of those two lists are the
    // expected row and column counts.
    if (auto result = ReadContents(member(ContentsMember), read._languages.size(), read.Terms().size(), read._contents);
        !result) {
        return result;
    }
    if (auto restored = read.Restore(); !restored) return restored;
    grid = std::move(read);
    return Engine::OperationResult::Success();
}

}  // namespace Tintora::Localisation
