#pragma once
// A CSV text (RFC 4180, UTF-8) as rows of fields: fields separated by commas, rows by CRLF or
// LF, a field in double quotes may hold commas, line breaks and doubled quotes ("" for one).
// A leading byte-order mark is skipped; a last line break ends the last row. Malformed text (a
// quote inside an unquoted field, text after a closing quote, an unclosed quote) fails with the
// line it is on.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tintora::Core::Utils {

struct CsvRow {
    // The line the row starts on, from 1.
    int line = 0;
    std::vector<std::string> fields;
};

struct CsvError {
    int line = 0;
    std::string message;
};

std::variant<std::vector<CsvRow>, CsvError> ReadCsv(std::string_view text);

}  // namespace Tintora::Core::Utils
