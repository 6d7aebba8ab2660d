#pragma once
// The saved timestamp text of the game: "dd/MM/yyyy HH:mm:ss" in local time with invariant
// digits, written by Now() and read back tolerantly by TryParse, which also accepts the other
// orders of day and month that older saves and other devices produced.

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace Tintora::Core {

class DateUtils final {
public:
    DateUtils() = delete;

    static constexpr std::string_view MAIN_FORMAT = "dd/MM/yyyy HH:mm:ss";
    static constexpr std::string_view VARIANT_A_FORMAT = "MM/dd/yyyy HH:mm:ss";
    static constexpr std::string_view VARIANT_B_FORMAT = "MM'-'dd'-'yyyy HH:mm:ss";
    static constexpr std::string_view VARIANT_C_FORMAT = "dd'-'MM'-'yyyy HH:mm:ss";

    // The local current time in MAIN_FORMAT ("05/03/2024 14:07:09").
    static std::string Now();
    // That local time in MAIN_FORMAT.
    static std::string ToText(const Engine::DateTime& time);

    // Day first (slashes, then hyphens), then month first (slashes, then hyphens), all strict
    // and invariant, and last the device culture's general reading. An empty value gives false
    // with the current time (a warning); an unreadable one false with the minimum date (an error).
    static bool TryParse(std::string_view value, Engine::DateTime& result);

    // Strictly MAIN_FORMAT; nothing (and an error line) for a text in any other form.
    static std::optional<Engine::DateTime> Parse(std::string_view value);
};

}  // namespace Tintora::Core
