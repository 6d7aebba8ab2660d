#pragma once
// Rows of comma-separated fields as RFC 4180 writes them: a field in double quotes may hold
// commas, line breaks and doubled quotes (one quote each); rows end with LF or CRLF. A leading
// UTF-8 byte order mark is dropped. Blank lines are no rows.

#include <string>
#include <string_view>
#include <vector>

#include "engine/OperationResult.h"

namespace Tintora::Localisation {

struct CsvRow {
    int line = 0;  // the line the row starts on, from 1
    std::vector<std::string> fields;
};

struct CsvRowsResult {
    Engine::OperationResult result;
    std::vector<CsvRow> rows;
};

// A quote left open, or a quote inside an unquoted field, fails with the line it is on.
CsvRowsResult ReadCsvRows(std::string_view text);

}  // namespace Tintora::Localisation
