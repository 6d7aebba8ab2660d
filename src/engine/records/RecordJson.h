#pragma once
// The parts of record reading and writing that do not depend on the record type: the JSON
// values the field codecs write and read, error paths and messages, JSON parsing and dumping,
// number and boolean text. Used by Record.h.
//
// The codecs reach nlohmann's values only through JsonOut and JsonIn, whose functions are in
// RecordJson.cpp: a file that declares, writes or reads records compiles only nlohmann's forward
// declarations, not its parser and writer.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/FunctionRef.h"
#include "engine/OperationResult.h"

namespace Engine::Records::Detail {

// One value of a document being written; a codec sets it once.
class JsonOut final {
public:
    explicit JsonOut(nlohmann::ordered_json& value) : _value(&value) {}

    void Null();
    void Bool(bool value);
    void Signed(int64_t value);
    void Unsigned(uint64_t value);
    void Double(double value);
    void String(const std::string& value);
    void Json(const nlohmann::json& value);
    void Json(const nlohmann::ordered_json& value);

    // Makes the value an empty object; each Member appends one without searching for an
    // existing one: the caller knows the names are distinct (record fields, map keys).
    void Object();
    JsonOut Member(std::string_view name);
    // Makes the value an empty array with room for that many elements; each Element appends one.
    void Array(size_t capacity);
    JsonOut Element();

private:
    nlohmann::ordered_json* _value;
};

// One value of a parsed document (a json or an ordered_json), as a codec reads it. The As...
// readers expect the value to be of their kind; the codecs ask first.
class JsonIn final {
public:
    explicit JsonIn(const nlohmann::json& value) : _plain(&value) {}
    explicit JsonIn(const nlohmann::ordered_json& value) : _ordered(&value) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsUnsigned() const;
    // Any integer, signed or unsigned.
    bool IsInteger() const;
    bool IsFloat() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    uint64_t AsUnsigned() const;
    int64_t AsSigned() const;
    double AsDouble() const;
    const std::string& AsString() const;
    void CopyTo(nlohmann::json& value) const;
    void CopyTo(nlohmann::ordered_json& value) const;

    // The number of elements of an array or members of an object.
    size_t Size() const;
    // The member of an object with that name, if it has one.
    std::optional<JsonIn> Member(std::string_view name) const;
    // Visits the elements of an array, or the members of an object (name and value) in their
    // order, until a visit returns false; returns false when one did.
    bool EveryElement(FunctionRef<bool(JsonIn)> visit) const;
    bool EveryMember(FunctionRef<bool(const std::string&, JsonIn)> visit) const;

private:
    template <typename F>
    decltype(auto) WithValue(F&& use) const;

    const nlohmann::json* _plain = nullptr;
    const nlohmann::ordered_json* _ordered = nullptr;
};

// What went wrong in a read, and where: the path ("prices.gold", "opened[2]") is built up as
// the failure returns through the nested readers.
class ReadError final {
public:
    // Records what the value should have been ("a number"); always returns false.
    bool Expect(std::string_view expectation);
    bool ExpectRange(std::string_view lowest, std::string_view highest);
    void InsideField(std::string_view name);
    void InsideIndex(size_t index);

    const std::string& Path() const { return _path; }
    const std::string& Expectation() const { return _expectation; }
    // "Record: field 'coins' expects a number", or "Record: CoinsSaveVO expects an object"
    // when the document itself has the wrong type.
    std::string Message(std::string_view recordName) const;

private:
    void Prepend(std::string step);

    std::string _path;
    std::string _expectation;
};

bool IntegerInRange(int64_t value, int64_t lowest, uint64_t highest);
bool IntegerInRange(uint64_t value, int64_t lowest, uint64_t highest);

// "true" / "false" in any letter case.
bool ParseBoolText(std::string_view text, bool& value);

// The double whose shortest form is the float's shortest form, so 0.1f is written as 0.1.
double FloatForJson(float value);

// False when the double is beyond the float range; a value that rounds to the largest float
// is clamped to it.
bool FitFloat(double& number);

// Adds a member at the end of an object without searching for an existing one; the caller
// knows the names are distinct (record fields, map keys).
nlohmann::ordered_json& AppendMember(nlohmann::ordered_json& object, std::string_view name);

// Refuses a text nested deeper than BoundedJson::MaxDepth, as it refuses a syntax error.
bool ParseJsonText(std::string_view text, nlohmann::json& json, std::string& error);
std::string ParseFailureMessage(std::string_view recordName, std::string_view parserMessage);
std::string DumpJson(const nlohmann::ordered_json& json, int indent);

// A document built by write, dumped as DumpJson does.
std::string WriteJsonText(int indent, FunctionRef<void(JsonOut)> write);
// Parses the text and lets read take the document; a text that does not parse is a failure
// with ParseFailureMessage for the record.
OperationResult ReadJsonText(std::string_view text, std::string_view recordName,
                             FunctionRef<OperationResult(JsonIn)> read);
// The same for one field's text: a text that does not parse is recorded in the error.
bool ReadFieldJsonText(std::string_view text, ReadError& error, FunctionRef<bool(JsonIn)> read);

void LogUnknownField(std::string_view recordName, std::string_view fieldName);
void LogBadFieldText(std::string_view recordName, std::string_view fieldName, std::string_view text,
                     const ReadError& error);

}  // namespace Engine::Records::Detail
