#pragma once
// The parameters of an event record: an ordered dictionary from text keys to values (texts,
// numbers, booleans, null, nested dictionaries and lists), in the order the keys were first
// added. EventJson writes it.

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/time/DateTime.h"

namespace Tintora::TintoraDL {

using EventValue = nlohmann::ordered_json;

class Params final {
public:
    Params() : _values(EventValue::object()) {}

    // A key already there keeps its place and takes the new value.
    Params& AddParam(std::string_view key, EventValue value);
    // Stored as its dictionary.
    Params& AddParam(std::string_view key, const Params& nested);
    // Stored as text, "yyyy-MM-dd HH:mm:ss.fff" in the invariant culture.
    Params& AddParam(std::string_view key, const Engine::DateTime& time);
    // Nothing when the key is missing.
    const EventValue* GetParam(std::string_view key) const;
    const EventValue& AsDictionary() const { return _values; }

private:
    EventValue _values;
};

// An event record of the library, generic over its own type so that AddParam returns the
// concrete record and calls chain.
template <class Record>
class GameEvent {
public:
    static constexpr std::string_view EmptyNameError = "Name cannot be null or empty";

    // An empty name is a programming error: std::invalid_argument.
    explicit GameEvent(std::string name) : Name(std::move(name)) {
        if (Name.empty()) throw std::invalid_argument(std::string(EmptyNameError));
    }

    template <class Value>
    Record& AddParam(std::string_view key, Value&& value) {
        parameters.AddParam(key, std::forward<Value>(value));
        return static_cast<Record&>(*this);
    }

    // {"eventName": Name, "eventParams": a copy of the parameters}.
    EventValue AsDictionary() const {
        EventValue dictionary = EventValue::object();
        dictionary["eventName"] = Name;
        dictionary["eventParams"] = parameters.AsDictionary();
        return dictionary;
    }

    Params parameters;
    std::string Name;
};

}  // namespace Tintora::TintoraDL
