/*
 * Writes parameters into one ordered JSON object. The overloads for nested parameters and times
 * convert their argument and end in the EventValue overload.
 */
#include "analytics/events/Params.h"

#include "analytics/events/Settings.h"
#include "engine/time/Culture.h"

namespace Tintora::TintoraDL {

Params& Params::AddParam(std::string_view key, EventValue value) {
    _values[std::string(key)] = std::move(value);
    return *this;
}

Params& Params::AddParam(std::string_view key, const Params& nested) { return AddParam(key, nested.AsDictionary()); }

Params& Params::AddParam(std::string_view key, const Engine::DateTime& time) {
    return AddParam(key, time.ToString(Settings::EVENT_TIMESTAMP_FORMAT, Engine::CultureInfo::Invariant()));
}

const EventValue* Params::GetParam(std::string_view key) const {
    const auto found = _values.find(key);
    // The pointer leads into the ordered object, whose entries lie in a vector, so adding another
    // key can invalidate it.
    return found == _values.end() ? nullptr : &*found;
}

}  // namespace Tintora::TintoraDL
