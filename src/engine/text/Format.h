#pragma once
// Composite formatting in the .NET style, always in the invariant culture:
//   Format("{0} of {1}", done, total)        -> "3 of 10"
//   Format("{0,5}|{1,-5}|", 42, "ab")         -> "   42|ab   |"
//   Format("{0:F2} {0:N0} {0:P1}", 1234.5)    -> "1234.50 1,235 123,450.0 %"
//   Format("{{literal}} {0:00}", 7)           -> "{literal} 07"
//
// A format item is {index[,alignment][:formatString]}. Spaces may follow the index and the
// alignment. A positive alignment pads on the left, a negative one on the right, counting
// UTF-8 code points. `{{` and `}}` stand for one brace. Index and alignment are below 1,000,000.
// The format string of a number item is a numeric format (NumberFormat.h). Arguments:
// integers, double and float, bool ("True" / "False"), char, std::string, std::string_view,
// const char* (null prints nothing), and any type with a ToString() member; a type that also
// has ToString(std::string_view) receives the item's format string (DateTime, TimeSpan, Guid).
// Strings and booleans ignore a format string, as in .NET.
//
// A malformed format (a lone brace, an unclosed item, an index out of range, a bad alignment,
// a numeric format this formatter refuses) is a failure: TryFormat returns false and leaves
// `out` unchanged; Format logs "Format: invalid format string '<format>'" and returns the
// format text unchanged.

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/NumberFormat.h"

namespace Engine {

template <typename T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string_view>;
};

template <typename T>
concept HasFormattedToString = requires(const T& value, std::string_view format) {
    { value.ToString(format) } -> std::convertible_to<std::string_view>;
};

// One argument of a composite format. It refers to the caller's value and lives only for the
// call that formats it.
class FormatArg final {
public:
    using AppendObjectFunction = void (*)(std::string& out, const void* object, std::string_view format);

    static FormatArg Number(const NumberValue& value);
    static FormatArg Bool(bool value);
    static FormatArg Text(std::string_view text);
    static FormatArg Object(const void* object, AppendObjectFunction append);

    // Appends the argument with an item's format string; false when the format does not apply.
    bool TryAppend(std::string& out, std::string_view format) const;

private:
    enum class Kind : uint8_t { Number, Bool, Text, Object };

    Kind _kind = Kind::Text;
    NumberValue _number;
    bool _bool = false;
    std::string_view _text;
    const void* _object = nullptr;
    AppendObjectFunction _append = nullptr;
};

namespace FormatDetail {

template <typename T>
inline constexpr bool AlwaysFalse = false;

template <typename Type>
void AppendObjectText(std::string& out, const void* object, std::string_view format) {
    const Type& value = *static_cast<const Type*>(object);
    if constexpr (HasFormattedToString<Type> && HasToString<Type>) {
        if (format.empty()) {
            out += value.ToString();
        } else {
            out += value.ToString(format);
        }
    } else if constexpr (HasFormattedToString<Type>) {
        out += value.ToString(format);
    } else {
        out += value.ToString();
    }
}

}  // namespace FormatDetail

template <typename T>
FormatArg MakeFormatArg(const T& value) {
    using Type = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Type, bool>) {
        return FormatArg::Bool(value);
    } else if constexpr (std::is_same_v<Type, char>) {
        return FormatArg::Text(std::string_view(&value, 1));
    } else if constexpr (std::is_integral_v<Type> && std::is_signed_v<Type>) {
        return FormatArg::Number(NumberValue::FromSigned(value, static_cast<int>(sizeof(Type))));
    } else if constexpr (std::is_integral_v<Type>) {
        return FormatArg::Number(NumberValue::FromUnsigned(value, static_cast<int>(sizeof(Type))));
    } else if constexpr (std::is_same_v<Type, float>) {
        return FormatArg::Number(NumberValue::FromFloat(value));
    } else if constexpr (std::is_floating_point_v<Type>) {
        return FormatArg::Number(NumberValue::FromDouble(static_cast<double>(value)));
    } else if constexpr (std::is_same_v<Type, const char*> || std::is_same_v<Type, char*>) {
        return FormatArg::Text(value ? std::string_view(value) : std::string_view());
    } else if constexpr (std::is_convertible_v<const Type&, std::string_view>) {
        return FormatArg::Text(std::string_view(value));
    } else if constexpr (HasToString<Type> || HasFormattedToString<Type>) {
        return FormatArg::Object(&value, &FormatDetail::AppendObjectText<Type>);
    } else {
        static_assert(FormatDetail::AlwaysFalse<Type>, "Format: the argument has no text form; give it a ToString() member");
    }
}

bool TryFormatArgs(std::string& out, std::string_view format, std::span<const FormatArg> args);
// As TryFormatArgs; on failure logs "Format: invalid format string '<format>'" and returns the format.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
bool TryFormat(std::string& out, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{MakeFormatArg(args)...};
    return TryFormatArgs(out, format, list);
}

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{MakeFormatArg(args)...};
    return FormatArgs(format, list);
}

// One value with a format string, as value.ToString("F2") does in .NET. TryFormatValue leaves
// `out` unchanged on a refused format; FormatValue then logs
// "Format: invalid value format '<format>'" and returns the value in its default form.
bool TryFormatArgValue(std::string& out, const FormatArg& value, std::string_view format);
std::string FormatArgValue(const FormatArg& value, std::string_view format);

template <typename T>
bool TryFormatValue(std::string& out, const T& value, std::string_view format) {
    return TryFormatArgValue(out, MakeFormatArg(value), format);
}

template <typename T>
std::string FormatValue(const T& value, std::string_view format) {
    return FormatArgValue(MakeFormatArg(value), format);
}

}  // namespace Engine
