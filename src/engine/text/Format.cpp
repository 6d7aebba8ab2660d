/*
 * Expands composite format strings in one left-to-right pass over the text. Literal characters are
 * copied, and each item is parsed into an index, an alignment and a format slice, after which the
 * chosen argument appends its own text and is padded in place. The helpers report failure by
 * returning false and may leave partial output or a half-advanced position behind, so the public
 * entry points build into a local string and hand it over only on success.
 */
#include "engine/text/Format.h"

#include "engine/Log.h"
#include "engine/text/NumberText.h"

namespace Engine {
namespace {

// Item indexes and alignments stop here, as in .NET.
constexpr int IndexLimit = 1'000'000;
constexpr int AlignmentLimit = 1'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "é", stored as C3 A9,
// counts as 1 and padding is not shortened by multi-byte text.
size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Reads digits at `position` into `value`. False when no digit is there or the number
// reaches `limit`.
bool ReadBoundedNumber(std::string_view format, size_t& position, int limit, int& value) {
    if (position >= format.size() || !IsDigit(format[position])) return false;
    value = 0;
    while (position < format.size() && IsDigit(format[position])) {
        value = value * 10 + (format[position] - '0');
        // Checking after each digit also prevents overflow: the value before a step is at most
        // 999,999, so the step gives at most 9,999,999. 999999 passes and 1000000 is refused.
        if (value >= limit) return false;
        ++position;
    }
    return true;
}

void SkipSpaces(std::string_view format, size_t& position) {
    while (position < format.size() && format[position] == ' ') ++position;
}

// A parsed item. The sign of the alignment carries the side and 0 means no padding; itemFormat is
// a view into the format string, empty when the item has no colon part.
struct FormatItem {
    int index = 0;
    int alignment = 0;
    std::string_view itemFormat;
};

// Reads an item after its '{' up to and including its '}'.
bool ReadItem(std::string_view format, size_t& position, FormatItem& item) {
    // The index must follow the brace directly: "{0 , -5 :F2}" is accepted, "{ 0}" is not.
    if (!ReadBoundedNumber(format, position, IndexLimit, item.index)) return false;
    SkipSpaces(format, position);
    if (position < format.size() && format[position] == ',') {
        ++position;
        SkipSpaces(format, position);
        bool left = position < format.size() && format[position] == '-';
        if (left) ++position;
        int width = 0;
        if (!ReadBoundedNumber(format, position, AlignmentLimit, width)) return false;
        item.alignment = left ? -width : width;
        SkipSpaces(format, position);
    }
    if (position < format.size() && format[position] == ':') {
        size_t start = ++position;
        // The first '}' ends the item, so a format slice can't contain a brace. In "{0:00}}}" with
        // 7 the item stops at the first one and the other two become a literal, giving "07}".
        while (position < format.size() && format[position] != '}') {
            if (format[position] == '{') return false;
            ++position;
        }
        item.itemFormat = format.substr(start, position - start);
    }
    if (position >= format.size() || format[position] != '}') return false;
    ++position;
    return true;
}

// Appends the argument straight to the output and then measures only what was added from `start`.
// For "{0,5}" with 42 the length is 2, so three spaces are inserted before it; a negative
// alignment puts them after it. Text longer than the width is never cut.
bool AppendAligned(std::string& out, const FormatArg& arg, const FormatItem& item) {
    const size_t start = out.size();
    if (!arg.TryAppend(out, item.itemFormat)) return false;
    size_t width = static_cast<size_t>(item.alignment < 0 ? -item.alignment : item.alignment);
    size_t length = CodePointCount(std::string_view(out).substr(start));
    if (length >= width) return true;
    if (item.alignment > 0) {
        out.insert(start, width - length, ' ');
    } else {
        out.append(width - length, ' ');
    }
    return true;
}

// Doubled braces are tested before an item is read, so "{{{0}}}" with 5 gives "{5}". Argument text
// goes to the output without being scanned again, so braces inside it stay literal.
bool AppendComposite(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    size_t position = 0;
    while (position < format.size()) {
        char c = format[position++];
        if (c == '}') {
            if (position >= format.size() || format[position] != '}') return false;
            ++position;
            out += '}';
        } else if (c == '{') {
            if (position < format.size() && format[position] == '{') {
                ++position;
                out += '{';
                continue;
            }
            FormatItem item;
            if (!ReadItem(format, position, item)) return false;
            if (static_cast<size_t>(item.index) >= args.size()) return false;
            if (!AppendAligned(out, args[static_cast<size_t>(item.index)], item)) return false;
        } else {
            out += c;
        }
    }
    return true;
}

}  // namespace

FormatArg FormatArg::Number(const NumberValue& value) {
    FormatArg arg;
    arg._kind = Kind::Number;
    arg._number = value;
    return arg;
}

FormatArg FormatArg::Bool(bool value) {
    FormatArg arg;
    arg._kind = Kind::Bool;
    arg._bool = value;
    return arg;
}

FormatArg FormatArg::Text(std::string_view text) {
    FormatArg arg;
    arg._kind = Kind::Text;
    arg._text = text;
    return arg;
}

// The pointer has lost its type, so `append` must be the function made for the object's real type;
// MakeFormatArg pairs the two.
FormatArg FormatArg::Object(const void* object, AppendObjectFunction append) {
    FormatArg arg;
    arg._kind = Kind::Object;
    arg._object = object;
    arg._append = append;
    return arg;
}

// Only a number can refuse a format here. The other kinds report success whatever the format says.
bool FormatArg::TryAppend(std::string& out, std::string_view format) const {
    switch (_kind) {
        case Kind::Number: return TryAppendNumber(out, _number, format);
        case Kind::Bool: NumberText::AppendBool(out, _bool); return true;
        case Kind::Text: out += _text; return true;
        case Kind::Object: _append(out, _object, format); return true;
    }
    return false;
}

bool TryFormatArgs(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    std::string result;
    result.reserve(format.size() + 16 * args.size());
    // Building apart from `out` keeps it unchanged on failure, and also lets an argument refer to
    // `out` itself, since its old text is replaced only after the last item is written.
    if (!AppendComposite(result, format, args)) return false;
    out = std::move(result);
    return true;
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string result;
    if (TryFormatArgs(result, format, args)) return result;
    Log::Error("Format: invalid format string '" + std::string(format) + "'");
    return std::string(format);
}

bool TryFormatArgValue(std::string& out, const FormatArg& value, std::string_view format) {
    std::string result;
    if (!value.TryAppend(result, format)) return false;
    out = std::move(result);
    return true;
}

std::string FormatArgValue(const FormatArg& value, std::string_view format) {
    std::string result;
    if (TryFormatArgValue(result, value, format)) return result;
    Log::Error("Format: invalid value format '" + std::string(format) + "'");
    // The failed attempt left `result` empty, so the default form is not appended to partial text.
    value.TryAppend(result, {});
    return result;
}

}  // namespace Engine
