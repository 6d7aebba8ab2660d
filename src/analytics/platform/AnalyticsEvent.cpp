/*
 * Reads typed values out of an event's parameter map by way of one shared text form. A getter
 * looks up the key's name and turns the stored variant into text; the integer getter then parses
 * that text, so the number 7 and the text "7" both read as 7.
 */
#include "analytics/platform/AnalyticsEvent.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/dates/DateTimeFormat.h"
#include "engine/text/NumberText.h"

namespace Tintora::Analytics {

namespace {

struct ValueTextVisitor {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(int64_t number) const { return Engine::NumberText::FromInt64(number); }
    // An analytics service takes a number it can read: never "NaN" or "Infinity".
    std::string operator()(double number) const {
        return std::isfinite(number) ? Engine::NumberText::FromDouble(number) : std::string("0");
    }
    std::string operator()(bool flag) const { return Engine::NumberText::FromBool(flag); }
    std::string operator()(AnalyticsNull) const { return {}; }
};

// 0 for a text that is not a whole number fitting an int.
int ParseDecimalInt(const std::string& text) {
    const std::optional<int64_t> value = Core::DateTimeFormat::ReadInteger(text);
    // The range is checked before the cast, so 3000000000 gives 0 and not a wrapped number.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(*value);
}

}  // namespace

std::string AnalyticsValueText(const AnalyticsValue& value) { return std::visit(ValueTextVisitor{}, value); }

std::string AnalyticsEvent::GetStringParameter(AnalyticsProperties propertyKey) const {
    const auto found = Parameters.find(EnumToString(propertyKey));
    return found == Parameters.end() ? std::string() : AnalyticsValueText(found->second);
}

// A missing key, a null value and a flag (its text is "True" or "False") all read as 0, so the
// result cannot tell them from a real 0.
int AnalyticsEvent::GetIntParameter(AnalyticsProperties propertyKey) const {
    const auto found = Parameters.find(EnumToString(propertyKey));
    return found == Parameters.end() ? 0 : ParseDecimalInt(AnalyticsValueText(found->second));
}

}  // namespace Tintora::Analytics
