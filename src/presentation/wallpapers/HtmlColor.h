#pragma once
// HTML colour texts: "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA" (hex digits in either case), or
// one of the common colour names ("red", "white", "grey" ...; case-insensitive). Anything else
// does not parse.

#include <optional>
#include <string_view>

#include "engine/Color.h"

namespace Tintora::Presentation {

std::optional<Engine::Color> ParseHtmlColor(std::string_view text);

}  // namespace Tintora::Presentation
