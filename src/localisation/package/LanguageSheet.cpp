/*
 * Builds a LanguageSheet from CSV text and looks texts up in it. ReadLanguageSheet checks the two
 * leading rows first, since they fix the columns, then stores each further row under its term.
 * Column i of the languages matches text i of every term, so LanguageIndex gives the index that
 * Text expects.
 */
#include "localisation/package/LanguageSheet.h"

#include <variant>

#include "engine/text/AsciiText.h"
#include "engine/text/Format.h"
#include "core/utils/CsvTable.h"

namespace Tintora::Localisation {
namespace {

using Core::Utils::CsvError;
using Core::Utils::CsvRow;
using Core::Utils::ReadCsv;

constexpr std::string_view KeyHeader = "key";
constexpr std::string_view NameRowKey = "@name";

bool IsBlank(const CsvRow& row) { return row.fields.size() == 1 && row.fields[0].empty(); }

LanguageSheetResult Failure(int line, std::string_view what) {
    return {Engine::OperationResult::Failure(Engine::Format("line {0}: {1}", line, what)), {}};
}

}  // namespace

int LanguageSheet::LanguageIndex(std::string_view name) const {
    for (size_t i = 0; i < languages.size(); ++i) {
        if (Engine::AsciiText::EqualsIgnoringCase(languages[i].name, name)) return static_cast<int>(i);
    }
    return -1;
}

const std::string& LanguageSheet::Text(std::string_view term, int languageIndex) const {
    // Text returns a reference, so a miss needs an empty string that outlives the call.
    static const std::string None;
    const auto found = terms.find(term);
    // The -1 of LanguageIndex may be passed straight in and gives the empty text.
    if (found == terms.end() || languageIndex < 0) return None;
    const std::vector<std::string>& texts = found->second;
    return static_cast<size_t>(languageIndex) < texts.size() ? texts[static_cast<size_t>(languageIndex)] : None;
}

LanguageSheetResult ReadLanguageSheet(std::string_view text) {
    auto csv = ReadCsv(text);
    if (const CsvError* error = std::get_if<CsvError>(&csv)) return Failure(error->line, error->message);
    std::vector<CsvRow>& rows = std::get<std::vector<CsvRow>>(csv);
    std::erase_if(rows, IsBlank);
    if (rows.empty() || rows[0].fields[0] != KeyHeader) return Failure(1, "the header row does not begin with \"key\"");
    const CsvRow& header = rows[0];
    if (rows.size() < 2 || rows[1].fields[0] != NameRowKey) {
        return Failure(rows.size() < 2 ? header.line : rows[1].line, "no \"@name\" row after the header");
    }
    const CsvRow& names = rows[1];
    const size_t columns = header.fields.size();
    LanguageSheetResult out;
    for (size_t i = 1; i < columns; ++i) {
        // A name row shorter than the header leaves the code as the name: "key,en,de" over
        // "@name,English" gives the languages English and de.
        out.sheet.languages.push_back({i < names.fields.size() ? names.fields[i] : header.fields[i], header.fields[i]});
    }
    // The loop starts at the name row so that its length is checked too, but it is not stored as a
    // term.
    for (size_t r = 1; r < rows.size(); ++r) {
        CsvRow& row = rows[r];
        if (row.fields.size() > columns) return Failure(row.line, "more cells than the header has");
        if (r == 1) continue;
        std::string term = std::move(row.fields[0]);
        if (term.empty()) return Failure(row.line, "a row without a term");
        // Dropping the term's cell shifts the texts to start at 0, in step with the languages.
        // Under "key,en,de" the row "hello,Hi" becomes {"Hi", ""}.
        row.fields.erase(row.fields.begin());
        row.fields.resize(columns - 1);
        // emplace does not replace an existing term, so a repeat is seen here and fails the whole
        // sheet.
        if (!out.sheet.terms.emplace(std::move(term), std::move(row.fields)).second) {
            return Failure(row.line, "a term given twice");
        }
    }
    return out;
}

}  // namespace Tintora::Localisation
