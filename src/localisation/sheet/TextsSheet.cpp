/*
 * Parses the CSV, drops blank rows, checks the header and the names row, then checks each term row
 * while spreading its fields into one term list per language. The grid is built only after every
 * row has passed. The first error ends the read, so the caller gets either a complete grid or one
 * error with its line.
 */
#include "localisation/sheet/TextsSheet.h"

#include <set>

namespace Tintora::Localisation {
namespace {

// Only a row with a single, empty field is blank; a row of bare commas has several fields and goes
// on to the checks.
bool IsBlank(const CsvRow& row) { return row.fields.size() == 1 && row.fields.front().empty(); }

std::optional<CsvError> CheckHeader(const CsvRow& header) {
    if (header.fields.empty() || header.fields.front() != SheetKeyHeader) {
        return CsvError{header.line, "the first row must start with \"key\""};
    }
    if (header.fields.size() < 2) return CsvError{header.line, "the first row names no language code"};
    std::set<std::string_view> codes;
    for (size_t column = 1; column < header.fields.size(); ++column) {
        const std::string& code = header.fields[column];
        if (code.empty()) return CsvError{header.line, "an empty language code"};
        if (!codes.insert(code).second) return CsvError{header.line, "the language code '" + code + "' repeats"};
    }
    return std::nullopt;
}

std::optional<CsvError> CheckWidth(const CsvRow& row, size_t width) {
    if (row.fields.size() == width) return std::nullopt;
    return CsvError{row.line, "the row has " + std::to_string(row.fields.size()) + " fields, the header " + std::to_string(width)};
}

std::vector<Language> LanguagesOf(const CsvRow& header, const CsvRow& names) {
    std::vector<Language> languages;
    for (size_t column = 1; column < header.fields.size(); ++column) {
        languages.push_back({names.fields[column], header.fields[column]});
    }
    return languages;
}

}  // namespace

std::variant<CachedTranslations, CsvError> ReadTextsSheet(std::string_view csv) {
    auto read = ReadCsv(csv);
    if (auto* error = std::get_if<CsvError>(&read)) return *error;
    std::vector<CsvRow> rows;
    for (CsvRow& row : std::get<std::vector<CsvRow>>(read)) {
        if (!IsBlank(row)) rows.push_back(std::move(row));
    }
    if (rows.empty()) return CsvError{1, "the sheet is empty"};
    const CsvRow& header = rows.front();
    if (auto error = CheckHeader(header)) return *error;
    const size_t width = header.fields.size();
    if (rows.size() < 2 || rows[1].fields.front() != SheetNamesRow) {
        // With no second row there is no line to point at, so the line after the header is named.
        return CsvError{rows.size() < 2 ? header.line + 1 : rows[1].line, "the second row must start with \"@name\""};
    }
    if (auto error = CheckWidth(rows[1], width)) return *error;

    // The header check guarantees a width of at least 2, so the subtraction cannot wrap. Column c
    // fills list c - 1: for "key,en,de" the width is 3, and "de" in column 2 goes to list 1.
    std::vector<std::vector<TermsData>> languageTerms(width - 1);
    // The set holds views into the strings of rows, and header is a reference into it too, so rows
    // must not be changed from here on.
    std::set<std::string_view> keys;
    for (size_t index = 2; index < rows.size(); ++index) {
        const CsvRow& row = rows[index];
        if (auto error = CheckWidth(row, width)) return *error;
        const std::string& key = row.fields.front();
        if (key.empty()) return CsvError{row.line, "an empty key"};
        if (!keys.insert(key).second) return CsvError{row.line, "the key '" + key + "' repeats"};
        for (size_t column = 1; column < width; ++column) {
            TermsData term;
            term.term = key;
            // An empty field still makes a translation, one with empty content.
            term.translation.emplace().content = row.fields[column];
            languageTerms[column - 1].push_back(std::move(term));
        }
    }
    // LanguagesOf indexes the names row by the header's columns, which is why that row's width was
    // checked first.
    CachedTranslations grid(LanguagesOf(header, rows[1]));
    for (size_t column = 1; column < width; ++column) {
        const Engine::OperationResult added = grid.AddLanguage(header.fields[column], languageTerms[column - 1]);
        if (!added) return CsvError{header.line, added.error};
    }
    return grid;
}

}  // namespace Tintora::Localisation
