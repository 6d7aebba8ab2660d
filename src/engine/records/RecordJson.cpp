/*
 * Moves record values between the codecs and nlohmann documents. On the way out, WriteJsonText
 * creates an ordered document, hands its root to a callback as a JsonOut, and dumps what the
 * codecs stored through it. On the way in, text is parsed into a local document and JsonIn views
 * of it pass down through the nested codecs. A failed read sets its expectation at the deepest
 * level and gains its path on the way back up, ending as a message or a log line. JsonOut and
 * JsonIn hold bare pointers into a document, so neither may outlive it.
 */
#include "engine/records/RecordJson.h"
#include "engine/text/AsciiText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/records/BoundedJson.h"

namespace Engine::Records::Detail {

void JsonOut::Null() { *_value = nullptr; }
void JsonOut::Bool(bool value) { *_value = value; }
void JsonOut::Signed(int64_t value) { *_value = value; }
void JsonOut::Unsigned(uint64_t value) { *_value = value; }
void JsonOut::Double(double value) { *_value = value; }
void JsonOut::String(const std::string& value) { *_value = value; }
void JsonOut::Json(const nlohmann::json& value) { *_value = nlohmann::ordered_json(value); }
void JsonOut::Json(const nlohmann::ordered_json& value) { *_value = value; }
void JsonOut::Object() { *_value = nlohmann::ordered_json::object(); }
// The result points into the object's own storage, a vector. Appending another member can move
// that storage, so finish writing one member before asking for the next.
JsonOut JsonOut::Member(std::string_view name) { return JsonOut(AppendMember(*_value, name)); }

void JsonOut::Array(size_t capacity) {
    *_value = nlohmann::ordered_json::array();
    // get_ref throws if the value is not an array, so Array must run before Element. Reserving up
    // front spares moving elements already written while the list grows.
    _value->get_ref<nlohmann::ordered_json::array_t&>().reserve(capacity);
}

JsonOut JsonOut::Element() { return JsonOut(_value->get_ref<nlohmann::ordered_json::array_t&>().emplace_back()); }

// Runs use on the value, whichever of the two kinds it is.
template <typename F>
decltype(auto) JsonIn::WithValue(F&& use) const {
    // Each constructor sets exactly one of the two pointers, so testing _plain is enough. Both
    // calls must return the same type.
    return _plain ? use(*_plain) : use(*_ordered);
}

bool JsonIn::IsNull() const {
    return WithValue([](const auto& value) { return value.is_null(); });
}
bool JsonIn::IsBool() const {
    return WithValue([](const auto& value) { return value.is_boolean(); });
}
bool JsonIn::IsNumber() const {
    return WithValue([](const auto& value) { return value.is_number(); });
}
bool JsonIn::IsUnsigned() const {
    return WithValue([](const auto& value) { return value.is_number_unsigned(); });
}
// Also true for unsigned values, so the integer codec asks IsUnsigned first. Otherwise
// 18446744073709551615 would be fetched through AsSigned and become -1.
bool JsonIn::IsInteger() const {
    return WithValue([](const auto& value) { return value.is_number_integer(); });
}
bool JsonIn::IsFloat() const {
    return WithValue([](const auto& value) { return value.is_number_float(); });
}
bool JsonIn::IsString() const {
    return WithValue([](const auto& value) { return value.is_string(); });
}
bool JsonIn::IsArray() const {
    return WithValue([](const auto& value) { return value.is_array(); });
}
bool JsonIn::IsObject() const {
    return WithValue([](const auto& value) { return value.is_object(); });
}

bool JsonIn::AsBool() const {
    return WithValue([](const auto& value) { return value.template get<bool>(); });
}
uint64_t JsonIn::AsUnsigned() const {
    return WithValue([](const auto& value) { return value.template get<uint64_t>(); });
}
int64_t JsonIn::AsSigned() const {
    return WithValue([](const auto& value) { return value.template get<int64_t>(); });
}
double JsonIn::AsDouble() const {
    return WithValue([](const auto& value) { return value.template get<double>(); });
}
const std::string& JsonIn::AsString() const {
    // The explicit return type matters: a plain lambda would return a copy, and the caller would
    // get a reference to a dead temporary.
    return WithValue([](const auto& value) -> const std::string& { return value.template get_ref<const std::string&>(); });
}

void JsonIn::CopyTo(nlohmann::json& copy) const {
    WithValue([&](const auto& value) { copy = nlohmann::json(value); });
}
void JsonIn::CopyTo(nlohmann::ordered_json& copy) const {
    WithValue([&](const auto& value) { copy = nlohmann::ordered_json(value); });
}

size_t JsonIn::Size() const {
    return WithValue([](const auto& value) { return value.size(); });
}

std::optional<JsonIn> JsonIn::Member(std::string_view name) const {
    return WithValue([&](const auto& value) -> std::optional<JsonIn> {
        auto member = value.find(name);
        // Only an absent name gives nullopt. A member that is present but null comes back as a
        // view, so an int field given null fails with "expects a number" instead of keeping its
        // value.
        if (member == value.end()) return std::nullopt;
        return JsonIn(*member);
    });
}

bool JsonIn::EveryElement(FunctionRef<bool(JsonIn)> visit) const {
    return WithValue([&](const auto& value) {
        for (const auto& element : value) {
            if (!visit(JsonIn(element))) return false;
        }
        return true;
    });
}

bool JsonIn::EveryMember(FunctionRef<bool(const std::string&, JsonIn)> visit) const {
    return WithValue([&](const auto& value) {
        // Iterators are used because a range-for would give the values without their keys. A plain
        // json visits keys in sorted order, an ordered_json in insertion order.
        for (auto member = value.begin(); member != value.end(); ++member) {
            if (!visit(member.key(), JsonIn(member.value()))) return false;
        }
        return true;
    });
}

bool ReadError::Expect(std::string_view expectation) {
    _expectation = "expects " + std::string(expectation);
    return false;
}

bool ReadError::ExpectRange(std::string_view lowest, std::string_view highest) {
    return Expect("an integer from " + std::string(lowest) + " to " + std::string(highest));
}

// Puts a step in front of the path; a field name that follows gets a "." before it.
void ReadError::Prepend(std::string step) {
    // Steps arrive innermost first. A bad third element gives "[2]", then InsideField("opened")
    // gives "opened[2]" with no dot, and an enclosing field "prices" gives "prices.opened[2]".
    if (!_path.empty() && _path.front() != '[') step += '.';
    step += _path;
    _path = std::move(step);
}

void ReadError::InsideField(std::string_view name) { Prepend(std::string(name)); }

void ReadError::InsideIndex(size_t index) {
    std::string step(1, '[');  // built by appending: "[" + string trips a false GCC 12 warning
    step += std::to_string(index);
    step += ']';
    Prepend(std::move(step));
}

std::string ReadError::Message(std::string_view recordName) const {
    // An empty path means that the failure was at the root, where there is no field to name.
    if (_path.empty()) return "Record: " + std::string(recordName) + " " + _expectation;
    return "Record: field '" + _path + "' " + _expectation;
}

bool IntegerInRange(int64_t value, int64_t lowest, uint64_t highest) {
    // Negative values are compared as signed. The rest are compared as unsigned, since highest may
    // exceed the int64_t range; casting -1 first would turn it into a huge number.
    if (value < 0) return value >= lowest;
    return static_cast<uint64_t>(value) <= highest;
}

// The lower bound is ignored because an integer type's minimum is never above zero.
bool IntegerInRange(uint64_t value, int64_t, uint64_t highest) { return value <= highest; }

bool ParseBoolText(std::string_view text, bool& value) {
    text = AsciiText::Trim(text);
    auto equalsIgnoringCase = [&](std::string_view word) { return AsciiText::EqualsIgnoringCase(text, word); };
    if (equalsIgnoringCase("true")) {
        value = true;
        return true;
    }
    if (equalsIgnoringCase("false")) {
        value = false;
        return true;
    }
    return false;
}

double FloatForJson(float value) {
    // The shortest text that reads back as this float, read as a double: nlohmann then writes
    // that double's shortest form, which is the same text.
    char buffer[64];
    // For 0.1f this writes "0.1", which reads back as the double 0.1. A direct cast would give
    // 0.10000000149011612.
    auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double wide = static_cast<double>(value);
    if (written.ec != std::errc{}) return wide;
    std::from_chars(buffer, written.ptr, wide);
    return wide;
}

bool FitFloat(double& number) {
    constexpr double largest = std::numeric_limits<float>::max();
    // Halfway between the largest float and the next power of two: from there on it is infinity.
    const double roundsToInfinity = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    const double magnitude = std::abs(number);
    if (magnitude <= largest) return true;
    if (magnitude >= roundsToInfinity) return false;
    // The text 3.4028235e38 is the largest float's shortest form, yet as a double it lies slightly
    // above that float. Clamping lets it load and keeps the codec's later cast to float in range.
    number = std::copysign(largest, number);
    return true;
}

nlohmann::ordered_json& AppendMember(nlohmann::ordered_json& object, std::string_view name) {
    using Members = nlohmann::ordered_json::object_t::Container;
    // The cast reaches the vector beneath the ordered map. The map's own emplace compares the name
    // with every existing key first, which makes large objects quadratic to write.
    auto& members = static_cast<Members&>(object.get_ref<nlohmann::ordered_json::object_t&>());
    members.emplace_back(std::string(name), nlohmann::ordered_json());
    return members.back().second;
}

bool ParseJsonText(std::string_view text, nlohmann::json& json, std::string& error) {
    return BoundedJson::ParseText(text, json, error);
}

std::string ParseFailureMessage(std::string_view recordName, std::string_view parserMessage) {
    return "Record: can't parse " + std::string(recordName) + ": " + std::string(parserMessage);
}

std::string DumpJson(const nlohmann::ordered_json& json, int indent) {
    // The false leaves non-ASCII characters unescaped. The replace handler is needed because dump
    // by default throws on invalid UTF-8.
    return json.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string WriteJsonText(int indent, FunctionRef<void(JsonOut)> write) {
    nlohmann::ordered_json json;
    write(JsonOut(json));
    return DumpJson(json, indent);
}

OperationResult ReadJsonText(std::string_view text, std::string_view recordName,
                             FunctionRef<OperationResult(JsonIn)> read) {
    nlohmann::json json;
    std::string parseError;
    if (!ParseJsonText(text, json, parseError)) return OperationResult::Failure(ParseFailureMessage(recordName, parseError));
    // The document dies when this returns, so read must copy whatever it keeps, including strings
    // from AsString.
    return read(JsonIn(json));
}

// Serves field types without a ReadText, such as lists: "[1,2]" fits a vector of int.
bool ReadFieldJsonText(std::string_view text, ReadError& error, FunctionRef<bool(JsonIn)> read) {
    nlohmann::json json;
    std::string parseError;
    if (!ParseJsonText(text, json, parseError)) return error.Expect(parseError);
    return read(JsonIn(json));
}

void LogUnknownField(std::string_view recordName, std::string_view fieldName) {
    Log::Error("Record: " + std::string(recordName) + " has no field '" + std::string(fieldName) + "'");
}

void LogBadFieldText(std::string_view recordName, std::string_view fieldName, std::string_view text,
                     const ReadError& error) {
    std::string field = std::string(fieldName);
    // The path starts below the named field, because SetFieldFromText reads that field's value
    // directly. "[2]" under opened gives "opened[2]", and "gold" under prices gives "prices.gold".
    if (!error.Path().empty()) field += (error.Path().front() == '[' ? "" : ".") + error.Path();
    Log::Error("Record: can't set " + std::string(recordName) + "." + field + " from '" + std::string(text) +
               "': " + error.Expectation());
}

}  // namespace Engine::Records::Detail
