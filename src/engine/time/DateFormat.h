#pragma once
// Formatting and parsing of DateTime patterns; DateTime's text methods call these.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/Culture.h"

namespace Engine {

class DateTime;

namespace DateFormat {

bool TryFormat(std::string& out, const DateTime& value, std::string_view pattern, const CultureInfo& culture);
bool TryParseExact(std::string_view text, std::string_view pattern, const CultureInfo& culture, DateTime& out);
bool TryParse(std::string_view text, const CultureInfo& culture, DateTime& out);

}  // namespace DateFormat
}  // namespace Engine
