#pragma once
// The game's text sheet (content-src/texts/texts.csv) as the tests read it: CSV per RFC 4180 in
// UTF-8, a header row of language codes after "key", a row of the languages' names after "@name",
// then one row per term key. Also the term keys the game's code names in string literals.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace AppTests {

struct SheetRow {
    int line = 0;  // where the row starts in the file, from 1
    std::vector<std::string> fields;
};

struct TextSheet {
    std::vector<SheetRow> rows;
    // Empty when the file was read and parsed whole.
    std::string error;
};

// The rows of the CSV text; a quote left open fails with the line where its field began.
TextSheet ParseCsv(std::string_view text);
TextSheet ReadTextSheet(const std::filesystem::path& path);

// The placeholders of a text ("{0}", "{0:00}", "{[NAME]}"), sorted; doubled braces are no
// placeholder.
std::multiset<std::string> PlaceholdersOf(std::string_view text);

struct KeyUse {
    std::string key;
    std::string where;  // file:line
};

// The term keys passed as string literals to the game's lookups and localised labels, and held
// by constants named as keys, in the sources under the folder.
std::vector<KeyUse> TermKeysInCode(const std::filesystem::path& sourceFolder);

}  // namespace AppTests
