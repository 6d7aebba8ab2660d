#pragma once
// Records: plain structs with a field table. One macro inside the struct lists its fields in
// declaration order; from that table come JSON writing (in field order), overlay reading,
// setting one field from text by name, and the field names for logs.
//
//   struct CoinsSaveVO {
//       int coins = 10;
//       std::string lastBonus;
//       std::vector<int> opened;
//       TINTORA_RECORD(CoinsSaveVO, coins, lastBonus, opened)
//   };
//
// Supported field types: bool, every integer type, float, double, std::string, enums (written
// as their number), nested records, std::vector<T>, std::optional<T> (left out of the JSON when
// empty), std::map<std::string, T> (a JSON object), and nlohmann::json / ordered_json as they are
// (a record with such a field includes <nlohmann/json.hpp> itself: this header has only nlohmann's
// forward declarations; ToJson, for a document as a value, is in engine/records/RecordToJson.h).
//
// Nothing here logs on a failed overlay: the result carries the message and the caller, who
// knows which file it was, logs it. SetFieldFromText returns only a bool, so it logs the reason.

#include <array>
#include <cmath>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/OperationResult.h"
#include "engine/records/RecordJson.h"
#include "engine/text/AsciiText.h"

namespace Engine {

using RecordResult = OperationResult;

namespace Records {

// One entry of a field table: the C++ field name and the member it names.
template <typename Owner, typename Value>
struct FieldInfo {
    using ValueType = Value;
    std::string_view name;
    Value Owner::*member;
};

template <typename Owner, typename Value>
constexpr FieldInfo<Owner, Value> MakeField(std::string_view name, Value Owner::*member) {
    return {name, member};
}

template <typename T>
concept RecordType = requires {
    T::RecordFields();
    { T::RecordName() } -> std::convertible_to<std::string_view>;
};

}  // namespace Records
}  // namespace Engine

// ---- the field-table macro ----
// A preprocessor "for each" that re-scans enough times for 256 fields.
#define TINTORA_RECORD_PARENS ()
#define TINTORA_RECORD_EXPAND(...) TINTORA_RECORD_EXPAND3(TINTORA_RECORD_EXPAND3(TINTORA_RECORD_EXPAND3(TINTORA_RECORD_EXPAND3(__VA_ARGS__))))
#define TINTORA_RECORD_EXPAND3(...) TINTORA_RECORD_EXPAND2(TINTORA_RECORD_EXPAND2(TINTORA_RECORD_EXPAND2(TINTORA_RECORD_EXPAND2(__VA_ARGS__))))
#define TINTORA_RECORD_EXPAND2(...) TINTORA_RECORD_EXPAND1(TINTORA_RECORD_EXPAND1(TINTORA_RECORD_EXPAND1(TINTORA_RECORD_EXPAND1(__VA_ARGS__))))
#define TINTORA_RECORD_EXPAND1(...) __VA_ARGS__
#define TINTORA_RECORD_FOR_EACH(macro, ...) __VA_OPT__(TINTORA_RECORD_EXPAND(TINTORA_RECORD_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define TINTORA_RECORD_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(, TINTORA_RECORD_FOR_EACH_AGAIN TINTORA_RECORD_PARENS(macro, __VA_ARGS__))
#define TINTORA_RECORD_FOR_EACH_AGAIN() TINTORA_RECORD_FOR_EACH_STEP
#define TINTORA_RECORD_FIELD(field) ::Engine::Records::MakeField(#field, &RecordSelf::field)

// Lists the fields of a record, in declaration order, inside the struct.
#define TINTORA_RECORD(Type, ...)                                                          \
    static constexpr std::string_view RecordName() { return #Type; }                       \
    static constexpr auto RecordFields() {                                                 \
        using RecordSelf = Type;                                                           \
        return std::make_tuple(TINTORA_RECORD_FOR_EACH(TINTORA_RECORD_FIELD, __VA_ARGS__)); \
    }

namespace Engine::Records {
namespace Detail {

template <typename R>
inline constexpr auto FieldsOf = R::RecordFields();

template <typename R, typename F>
constexpr void ForEachField(F&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, FieldsOf<R>);
}

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

// Each supported type has a Codec: Write(value, out), Read(json, value, error) and, where the
// field's text is not JSON, ReadText(text, value, error).
template <typename T>
struct Codec {
    static_assert(sizeof(T) == 0, "this field type is not supported by records");
};

template <typename T>
bool ReadValue(JsonIn json, T& value, ReadError& error) {
    return Codec<T>::Read(json, value, error);
}

template <typename T>
void WriteValue(const T& value, JsonOut out) {
    Codec<T>::Write(value, out);
}

template <>
struct Codec<bool> {
    static void Write(bool value, JsonOut out) { out.Bool(value); }
    static bool Read(JsonIn json, bool& value, ReadError& error) {
        if (!json.IsBool()) return error.Expect("a boolean");
        value = json.AsBool();
        return true;
    }
    static bool ReadText(std::string_view text, bool& value, ReadError& error) {
        return ParseBoolText(text, value) || error.Expect("true or false");
    }
};

template <Integer T>
struct Codec<T> {
    static void Write(T value, JsonOut out) {
        if constexpr (std::is_signed_v<T>) {
            out.Signed(static_cast<int64_t>(value));
        } else {
            out.Unsigned(static_cast<uint64_t>(value));
        }
    }
    static bool Read(JsonIn json, T& value, ReadError& error) {
        if (json.IsUnsigned()) return Assign(json.AsUnsigned(), value, error);
        if (json.IsInteger()) return Assign(json.AsSigned(), value, error);
        if (json.IsFloat()) {
            const double number = json.AsDouble();
            if (!std::isfinite(number) || std::trunc(number) != number) return error.Expect("an integer");
            // The range check is on doubles so that huge values never reach a cast.
            const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
            const double lowest = std::is_signed_v<T> ? -limit : 0.0;
            if (number < lowest || number >= limit) return ExpectRange(error);
            value = static_cast<T>(number);
            return true;
        }
        return error.Expect("a number");
    }
    static bool ReadText(std::string_view text, T& value, ReadError& error) {
        text = AsciiText::Trim(text);
        T parsed{};
        auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (code == std::errc::result_out_of_range) return ExpectRange(error);
        if (code != std::errc{} || end != text.data() + text.size() || text.empty()) return error.Expect("an integer");
        value = parsed;
        return true;
    }

private:
    template <typename Wide>
    static bool Assign(Wide number, T& value, ReadError& error) {
        const bool inRange = IntegerInRange(number, static_cast<int64_t>(std::numeric_limits<T>::min()),
                                            static_cast<uint64_t>(std::numeric_limits<T>::max()));
        if (!inRange) return ExpectRange(error);
        value = static_cast<T>(number);
        return true;
    }
    static bool ExpectRange(ReadError& error) {
        return error.ExpectRange(std::to_string(std::numeric_limits<T>::min()),
                                 std::to_string(std::numeric_limits<T>::max()));
    }
};

template <std::floating_point T>
struct Codec<T> {
    static void Write(T value, JsonOut out) {
        if constexpr (std::is_same_v<T, float>) {
            out.Double(FloatForJson(value));
        } else {
            out.Double(static_cast<double>(value));
        }
    }
    static bool Read(JsonIn json, T& value, ReadError& error) {
        if (!json.IsNumber()) return error.Expect("a number");
        double number = json.AsDouble();
        if constexpr (std::is_same_v<T, float>) {
            if (!FitFloat(number)) return error.Expect("a number within the range of its type");
        }
        value = static_cast<T>(number);
        return true;
    }
    static bool ReadText(std::string_view text, T& value, ReadError& error) {
        text = AsciiText::Trim(text);
        T parsed{};
        auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (code != std::errc{} || end != text.data() + text.size() || text.empty() || !std::isfinite(parsed)) {
            return error.Expect("a number");
        }
        value = parsed;
        return true;
    }
};

template <>
struct Codec<std::string> {
    static void Write(const std::string& value, JsonOut out) { out.String(value); }
    static bool Read(JsonIn json, std::string& value, ReadError& error) {
        if (!json.IsString()) return error.Expect("a string");
        value = json.AsString();
        return true;
    }
    static bool ReadText(std::string_view text, std::string& value, ReadError&) {
        value = std::string(text);
        return true;
    }
};

template <typename T>
    requires std::is_enum_v<T>
struct Codec<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(T value, JsonOut out) { WriteValue(static_cast<Underlying>(value), out); }
    static bool Read(JsonIn json, T& value, ReadError& error) {
        Underlying number{};
        if (!ReadValue(json, number, error)) return false;
        value = static_cast<T>(number);
        return true;
    }
    static bool ReadText(std::string_view text, T& value, ReadError& error) {
        Underlying number{};
        if (!Codec<Underlying>::ReadText(text, number, error)) return false;
        value = static_cast<T>(number);
        return true;
    }
};

template <RecordType R>
struct Codec<R> {
    static void Write(const R& record, JsonOut out) {
        out.Object();
        ForEachField<R>([&](const auto& field) {
            const auto& value = record.*(field.member);
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (IsOptional<Value>::value) {
                if (!value) return;  // an empty optional field is left out
            }
            WriteValue(value, out.Member(field.name));
        });
    }
    static bool Read(JsonIn json, R& record, ReadError& error) {
        if (!json.IsObject()) return error.Expect("an object");
        bool ok = true;
        ForEachField<R>([&](const auto& field) {
            if (!ok) return;
            const std::optional<JsonIn> member = json.Member(field.name);
            if (!member) return;  // absent: the field keeps its value
            if (!ReadValue(*member, record.*(field.member), error)) {
                error.InsideField(field.name);
                ok = false;
            }
        });
        return ok;
    }
};

template <typename T>
struct Codec<std::vector<T>> {
    static void Write(const std::vector<T>& list, JsonOut out) {
        out.Array(list.size());
        for (const T& item : list) WriteValue(item, out.Element());
    }
    // A list is replaced whole, never merged with the one it overwrites.
    static bool Read(JsonIn json, std::vector<T>& list, ReadError& error) {
        if (!json.IsArray()) return error.Expect("an array");
        std::vector<T> read;
        read.reserve(json.Size());
        const bool ok = json.EveryElement([&](JsonIn element) {
            T item{};
            if (!ReadValue(element, item, error)) {
                error.InsideIndex(read.size());
                return false;
            }
            read.push_back(std::move(item));
            return true;
        });
        if (ok) list = std::move(read);
        return ok;
    }
};

template <typename T>
struct Codec<std::map<std::string, T>> {
    static void Write(const std::map<std::string, T>& map, JsonOut out) {
        out.Object();
        for (const auto& [key, item] : map) WriteValue(item, out.Member(key));
    }
    // Like a list, a map is replaced whole.
    static bool Read(JsonIn json, std::map<std::string, T>& map, ReadError& error) {
        if (!json.IsObject()) return error.Expect("an object");
        std::map<std::string, T> read;
        const bool ok = json.EveryMember([&](const std::string& key, JsonIn value) {
            T item{};
            if (!ReadValue(value, item, error)) {
                error.InsideField(key);
                return false;
            }
            read.emplace_hint(read.end(), key, std::move(item));
            return true;
        });
        if (ok) map = std::move(read);
        return ok;
    }
};

template <typename T>
struct Codec<std::optional<T>> {
    static void Write(const std::optional<T>& value, JsonOut out) {
        if (value) {
            WriteValue(*value, out);
        } else {
            out.Null();
        }
    }
    // null empties the optional; any other value is read into it (onto its current value when
    // it has one, so a record inside keeps the fields the JSON leaves out).
    static bool Read(JsonIn json, std::optional<T>& value, ReadError& error) {
        if (json.IsNull()) {
            value.reset();
            return true;
        }
        T item = value ? *value : T{};
        if (!ReadValue(json, item, error)) return false;
        value = std::move(item);
        return true;
    }
};

template <typename T>
    requires std::is_same_v<T, nlohmann::json> || std::is_same_v<T, nlohmann::ordered_json>
struct Codec<T> {
    static void Write(const T& value, JsonOut out) { out.Json(value); }
    static bool Read(JsonIn json, T& value, ReadError&) {
        json.CopyTo(value);
        return true;
    }
};

// Text for one field: the plain form for scalars, JSON for everything else. "null" empties an
// optional field.
template <typename T>
bool ReadFieldText(std::string_view text, T& value, ReadError& error) {
    if constexpr (IsOptional<T>::value) {
        if (AsciiText::Trim(text) == "null") {
            value.reset();
            return true;
        }
        typename T::value_type item = value ? *value : typename T::value_type{};
        if (!ReadFieldText(text, item, error)) return false;
        value = std::move(item);
        return true;
    } else if constexpr (requires { Codec<T>::ReadText(text, value, error); }) {
        return Codec<T>::ReadText(text, value, error);
    } else {
        return ReadFieldJsonText(text, error, [&](JsonIn json) { return ReadValue(json, value, error); });
    }
}

}  // namespace Detail

// ---- the public API ----

template <RecordType R>
constexpr std::string_view RecordName() {
    return R::RecordName();
}

// The field names in declaration order, as they appear in the JSON.
template <RecordType R>
constexpr auto FieldNames() {
    return std::apply([](const auto&... field) { return std::array<std::string_view, sizeof...(field)>{field.name...}; },
                      Detail::FieldsOf<R>);
}

// indent < 0 writes one line; otherwise members go on their own lines, indented by that many
// spaces per level. Text that is not valid UTF-8 is written with replacement characters.
template <RecordType R>
std::string WriteJsonText(const R& record, int indent = -1) {
    return Detail::WriteJsonText(indent, [&](Detail::JsonOut out) { Detail::WriteValue(record, out); });
}

namespace Detail {

template <RecordType R>
RecordResult Overlay(R& record, JsonIn json) {
    R read = record;
    ReadError error;
    if (!ReadValue(json, read, error)) return RecordResult::Failure(error.Message(R::RecordName()));
    record = std::move(read);
    return RecordResult::Success();
}

}  // namespace Detail

// Reads by overlay: fields present in the JSON are set, absent ones keep their value, unknown
// members are ignored, lists and maps are replaced. On failure the record is left as it was.
template <RecordType R>
RecordResult OverlayFromJson(R& record, const nlohmann::json& json) {
    return Detail::Overlay(record, Detail::JsonIn(json));
}

template <RecordType R>
RecordResult OverlayFromJson(R& record, const nlohmann::ordered_json& json) {
    return Detail::Overlay(record, Detail::JsonIn(json));
}

template <RecordType R>
RecordResult OverlayFromText(R& record, std::string_view text) {
    return Detail::ReadJsonText(text, R::RecordName(), [&](Detail::JsonIn json) { return Detail::Overlay(record, json); });
}

// Sets one field by its name from text parsed as the field's type (JSON for records, lists,
// maps and json fields, which are then read by overlay). Logs an error and leaves the record
// unchanged when the name is unknown or the text does not fit.
template <RecordType R>
bool SetFieldFromText(R& record, std::string_view fieldName, std::string_view text) {
    bool found = false;
    bool ok = false;
    Detail::ReadError error;
    Detail::ForEachField<R>([&](const auto& field) {
        if (found || field.name != fieldName) return;
        found = true;
        auto value = record.*(field.member);
        ok = Detail::ReadFieldText(text, value, error);
        if (ok) record.*(field.member) = std::move(value);
    });
    if (!found) {
        Detail::LogUnknownField(R::RecordName(), fieldName);
        return false;
    }
    if (!ok) Detail::LogBadFieldText(R::RecordName(), fieldName, text, error);
    return ok;
}

}  // namespace Engine::Records
