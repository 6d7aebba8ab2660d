#pragma once
// The parts of record reading and writing that do not depend on the record type: error paths
// and messages, JSON parsing and dumping, number and boolean text. Used by Record.h.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine::Records::Detail {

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

void LogUnknownField(std::string_view recordName, std::string_view fieldName);
void LogBadFieldText(std::string_view recordName, std::string_view fieldName, std::string_view text,
                     const ReadError& error);

}  // namespace Engine::Records::Detail
