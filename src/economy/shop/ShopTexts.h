#pragma once
// The shop's labels that show a text key: its translation when a localisation service is bound,
// the key itself otherwise.

#include <string>

#include "ui/text/UniversalText.h"

namespace Tintora::Economy {

// Nothing without a label.
void ShowTranslation(UI::UniversalText* label, const std::string& key);

}  // namespace Tintora::Economy
