/*
 * Parses comma-separated text in one forward pass, with Read calling ReadRow and ReadRow calling
 * ReadField for each cell. All of them share the position _at and the line counter _line, and a
 * false return unwinds to Read, which drops the rows gathered so far and reports _error.
 */
#include "localisation/package/CsvRows.h"

#include "engine/text/NumberText.h"

namespace Tintora::Localisation {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Walks the text once, field by field; `line` counts the line breaks passed, quoted ones too.
class CsvReader final {
public:
    explicit CsvReader(std::string_view text) : _text(text) {
        if (_text.starts_with(ByteOrderMark)) _text.remove_prefix(ByteOrderMark.size());
    }

    CsvRowsResult Read() {
        CsvRowsResult out;
        while (_at < _text.size()) {
            CsvRow row{_line, {}};
            if (!ReadRow(row.fields)) {
                out.result = Engine::OperationResult::Failure(_error);
                out.rows.clear();
                return out;
            }
            if (!IsBlank(row.fields)) out.rows.push_back(std::move(row));
        }
        return out;
    }

private:
    // A line holding only a pair of quotes also gives one empty field, so it is dropped like a
    // blank one.
    static bool IsBlank(const std::vector<std::string>& fields) { return fields.size() == 1 && fields[0].empty(); }

    bool ReadRow(std::vector<std::string>& fields) {
        while (true) {
            std::string field;
            if (!ReadField(field)) return false;
            fields.push_back(std::move(field));
            if (_at >= _text.size()) return true;
            // ReadField succeeds only at the end of the text or in front of a separator, so this
            // character is a comma or a line break. After a comma the loop reads another field
            // even at the end of the text: "a," gives "a" and an empty field.
            const char separator = _text[_at++];
            if (separator == ',') continue;
            // CRLF is consumed as a pair, so it ends one row and counts as one line.
            if (separator == '\r' && _at < _text.size() && _text[_at] == '\n') ++_at;
            ++_line;
            return true;
        }
    }

    bool ReadField(std::string& field) {
        if (_at < _text.size() && _text[_at] == '"') return ReadQuoted(field);
        while (_at < _text.size() && !EndsField(_text[_at])) {
            if (_text[_at] == '"') return Fail("a quote inside an unquoted field");
            field += _text[_at++];
        }
        return true;
    }

    bool ReadQuoted(std::string& field) {
        const int opened = _line;
        ++_at;
        while (_at < _text.size()) {
            const char c = _text[_at++];
            if (c == '"') {
                // A doubled quote must be tested before the closing case: the cell "a""b" gives
                // a"b.
                if (_at < _text.size() && _text[_at] == '"') {
                    field += '"';
                    ++_at;
                    continue;
                }
                if (_at < _text.size() && !EndsField(_text[_at])) return Fail("text after a closing quote");
                return true;
            }
            if (c == '\n') ++_line;
            field += c;
        }
        // By now _line may have reached the last line, so it is set back to where the quote was
        // opened.
        _line = opened;
        return Fail("a quote that is never closed");
    }

    static bool EndsField(char c) { return c == ',' || c == '\n' || c == '\r'; }

    bool Fail(std::string_view what) {
        _error = "line " + Engine::NumberText::FromInt64(_line) + ": " + std::string(what);
        return false;
    }

    std::string_view _text;
    size_t _at = 0;
    int _line = 1;
    std::string _error;
};

}  // namespace

CsvRowsResult ReadCsvRows(std::string_view text) { return CsvReader(text).Read(); }

}  // namespace Tintora::Localisation
