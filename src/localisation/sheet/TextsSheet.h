#pragma once
// The game's texts sheet as a translation grid. The sheet is CSV (CsvTable.h): a header row
// "key,<code>,<code>...", a second row "@name,<display name>..." naming each language, then one
// row per term key with its text in every language. Blank lines are skipped. A sheet that
// breaks these rules (no header, no names row, a row with more or fewer fields than the header,
// an empty or repeated key or code) fails with the line that breaks them.

#include <string>
#include <string_view>
#include <variant>

#include "localisation/cached/CachedTranslations.h"
#include "core/utils/CsvTable.h"

namespace Tintora::Localisation {

using Core::Utils::CsvError;
using Core::Utils::CsvRow;
using Core::Utils::ReadCsv;

inline constexpr std::string_view SheetKeyHeader = "key";
inline constexpr std::string_view SheetNamesRow = "@name";

std::variant<CachedTranslations, CsvError> ReadTextsSheet(std::string_view csv);

}  // namespace Tintora::Localisation
