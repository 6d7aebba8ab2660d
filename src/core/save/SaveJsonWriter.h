#pragma once
// The writer of the save document: compact JSON with no white space anywhere, object members in
// insertion order, strings with only the double quote, the backslash and the characters below
// 0x20 escaped (everything else as it is, UTF-8), integers as plain digits and fractional numbers
// with '.' whatever the device's regional settings. Stored saves depend on this form byte for
// byte.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Tintora::Core {

using JsonValue = nlohmann::ordered_json;

class SaveJson final {
public:
    SaveJson() = delete;

    static std::string ConvertToJsonString(const JsonValue& data);
    // Appends to an existing text (the document is written into one buffer).
    static void AppendJsonString(std::string& out, const JsonValue& data);
};

}  // namespace Tintora::Core
