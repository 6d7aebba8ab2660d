#pragma once
// Puts values into a translated text by number ("{0}", "{1,5}", "{0:N0}", doubled braces for a
// brace), as the engine's composite formatter does. A text whose placeholders do not fit the
// values (a number beyond the last value, an unpaired brace) is answered unformatted and the
// error is logged with the key, so a faulty translation never breaks the screen showing it.

#include <string>
#include <string_view>
#include <vector>

namespace Tintora::Localisation {

std::string FormatTranslation(std::string_view key, std::string text, const std::vector<std::string>& valuesForInsert);

}  // namespace Tintora::Localisation
