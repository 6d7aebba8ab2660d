#pragma once
// Puts values into the numbered placeholders of a translated text ("{0}", "{1,5}", "{0:00}";
// doubled braces stand for one brace), as composite formatting does.

#include <string>
#include <string_view>
#include <vector>

namespace Tintora::Localisation {

// False, leaving `out` as it was, when a placeholder does not fit the values (a number beyond
// the last value, an unpaired brace, a bad alignment).
bool TryFormatTranslation(std::string& out, std::string_view text, const std::vector<std::string>& values);

}  // namespace Tintora::Localisation
