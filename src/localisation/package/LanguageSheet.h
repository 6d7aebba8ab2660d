#pragma once
// A language source read from a sheet of terms (CSV, see core/utils/CsvTable.h): the header row
// "key,<code>,<code>...", then the row "@name,<name>,<name>..." naming each column's language,
// then one row per term with its text in each language's column. A row may have fewer cells
// than the header (the texts missing are empty), never more. Blank lines are skipped.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/OperationResult.h"

namespace Tintora::Localisation {

struct SheetLanguage {
    std::string name;  // "English"
    std::string code;  // "en"
};

struct LanguageSheet {
    std::vector<SheetLanguage> languages;
    // Term to its texts, one per language in the order of `languages`.
    std::map<std::string, std::vector<std::string>, std::less<>> terms;

    // The column of the language of that name, ignoring ASCII letter case; -1 when none.
    int LanguageIndex(std::string_view name) const;
    // The term's text in that column; empty when the sheet has none.
    const std::string& Text(std::string_view term, int languageIndex) const;
};

struct LanguageSheetResult {
    Engine::OperationResult result;
    LanguageSheet sheet;
};

// A malformed sheet (bad CSV, no "key" header, no "@name" row, a row longer than the header,
// an empty or repeated term) fails with the line it is on, and gives no sheet.
LanguageSheetResult ReadLanguageSheet(std::string_view text);

}  // namespace Tintora::Localisation
