#pragma once
// The library's JSON text of an event value: members in insertion order, no blanks or line
// breaks; integers as digits, other numbers in the shortest text that reads back to the same
// value ("." as the decimal point), booleans as true and false, null as null. In strings the
// characters from space to "~" stay (quote and backslash get a backslash before them),
// backspace, tab, line feed, form feed and carriage return are written \b \t \n \f \r, and
// every other character is written \u with four lower-case hex digits of its UTF-16 unit(s).
// Bytes that are not UTF-8 are written as \ufffd.

#include <string>

#include "analytics/events/Params.h"
#include "engine/OperationResult.h"

namespace Tintora::TintoraDL::EventJson {

// Appends the text of the value to `out`. Fails, saying why, for a value JSON can't hold (a
// number that is not finite, binary data); `out` then holds an unfinished text.
Engine::OperationResult Write(const EventValue& value, std::string& out);
void WriteString(std::string_view text, std::string& out);

}  // namespace Tintora::TintoraDL::EventJson
