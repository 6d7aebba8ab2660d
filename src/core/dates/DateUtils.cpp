/*
 * Writes timestamps in one invariant form and reads them back, leniently through TryParse or
 * strictly through Parse. TryParse goes through the strict patterns before the device culture, so
 * a text from ToText reads the same whatever the culture is.
 */
#include "core/dates/DateUtils.h"

#include <array>

#include "engine/Log.h"
#include "engine/time/Culture.h"

namespace Tintora::Core {

namespace {

// The strict patterns in the order they are tried: day first before month first.
constexpr std::array<std::string_view, 4> StrictPatterns = {
    DateUtils::MAIN_FORMAT,
    DateUtils::VARIANT_C_FORMAT,
    DateUtils::VARIANT_A_FORMAT,
    DateUtils::VARIANT_B_FORMAT,
};

}  // namespace

std::string DateUtils::Now() { return ToText(Engine::DateTime::Now()); }

std::string DateUtils::ToText(const Engine::DateTime& time) {
    return time.ToString(MAIN_FORMAT, Engine::CultureInfo::Invariant());
}

bool DateUtils::TryParse(std::string_view value, Engine::DateTime& result) {
    result = Engine::DateTime::Now();
    if (value.empty()) {
        Engine::Log::Warning("DateUtils, value null or empty, defaultDateTime: " + Now());
        return false;
    }
    // "05/03/2024 14:07:09" matches day first and gives 5 March; "03/25/2024 14:07:09" has no
    // month 25, so it falls through to the month-first pattern.
    if (Engine::DateTime::TryParseExactAny(value, StrictPatterns, Engine::CultureInfo::Invariant(), result)) {
        return true;
    }
    if (Engine::DateTime::TryParse(value, Engine::CultureInfo::Current(), result)) return true;
    Engine::Log::Error("DateUtils, Not support format, value: " + std::string(value));
    // Replaces whatever the failed attempts left in result, so a caller can tell an unreadable
    // value from an empty one.
    result = Engine::DateTime::MinValue();
    return false;
}

std::optional<Engine::DateTime> DateUtils::Parse(std::string_view value) {
    Engine::DateTime parsed;
    if (Engine::DateTime::TryParseExact(value, MAIN_FORMAT, Engine::CultureInfo::Invariant(), parsed)) {
        return parsed;
    }
    Engine::Log::Error("DateUtils, Parse failed, expected the form " + std::string(MAIN_FORMAT) +
                       ", value: " + std::string(value));
    return std::nullopt;
}

}  // namespace Tintora::Core
