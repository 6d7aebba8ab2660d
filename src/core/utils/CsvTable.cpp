/*
 * Turns the text into rows in one pass. ReadAll asks ReadRow for rows and ReadRow asks ReadField
 * for fields; all of them move one shared position, and a field stops on the comma or row end that
 * follows it, which ReadRow then consumes. The first failure ends the whole read, so the caller
 * gets either every row or one error.
 */
#include "core/utils/CsvTable.h"

namespace Tintora::Core::Utils {
namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

class CsvReader final {
public:
    explicit CsvReader(std::string_view text) : _text(text) {
        if (_text.starts_with(Utf8Bom)) _text.remove_prefix(Utf8Bom.size());
    }

    std::variant<std::vector<CsvRow>, CsvError> ReadAll() {
        std::vector<CsvRow> rows;
        while (_at < _text.size()) {
            // The line is taken before the fields are read, because line breaks inside quotes move
            // _line on.
            CsvRow row{_line, {}};
            if (!ReadRow(row.fields)) return CsvError{_line, _error};
            rows.push_back(std::move(row));
        }
        return rows;
    }

private:
    bool AtRowEnd() const { return _at >= _text.size() || _text[_at] == '\n' || _text[_at] == '\r'; }

    void SkipRowEnd() {
        if (_at < _text.size() && _text[_at] == '\r') ++_at;
        if (_at < _text.size() && _text[_at] == '\n') ++_at;
        ++_line;
    }

    bool ReadRow(std::vector<std::string>& fields) {
        for (;;) {
            std::string field;
            if (!ReadField(field)) return false;
            fields.push_back(std::move(field));
            if (AtRowEnd()) {
                SkipRowEnd();
                return true;
            }
            // Another field follows even when nothing is left: "a," gives "a" and an empty field.
            ++_at;  // the comma
        }
    }

    bool ReadField(std::string& field) {
        if (_at < _text.size() && _text[_at] == '"') return ReadQuotedField(field);
        while (!AtRowEnd() && _text[_at] != ',') {
            if (_text[_at] == '"') return Fail("a quote inside a field that is not quoted");
            field += _text[_at++];
        }
        return true;
    }

    bool ReadQuotedField(std::string& field) {
        const int startLine = _line;
        ++_at;
        for (;;) {
            if (_at >= _text.size()) {
                // An unclosed quote shows only at the end of the text, so the error goes back to
                // the line where the field opened.
                _line = startLine;
                return Fail("a quoted field is not closed");
            }
            const char c = _text[_at++];
            if (c == '"') {
                if (_at < _text.size() && _text[_at] == '"') {
                    field += '"';
                    ++_at;
                    continue;
                }
                if (!AtRowEnd() && _text[_at] != ',') return Fail("text after the closing quote of a field");
                return true;
            }
            // A CRLF inside quotes is kept whole and counted once, by its LF.
            if (c == '\n') ++_line;
            field += c;
        }
    }

    bool Fail(std::string message) {
        _error = std::move(message);
        return false;
    }

    std::string_view _text;
    size_t _at = 0;
    int _line = 1;
    std::string _error;
};

}  // namespace

std::variant<std::vector<CsvRow>, CsvError> ReadCsv(std::string_view text) { return CsvReader(text).ReadAll(); }

}  // namespace Tintora::Core::Utils
