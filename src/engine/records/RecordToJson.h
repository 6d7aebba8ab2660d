#pragma once
// A record as a JSON value rather than text, for code that goes on to work with the document
// itself. It compiles nlohmann's whole json header, which engine/records/Record.h leaves out.

#include <nlohmann/json.hpp>

#include "engine/records/Record.h"

namespace Engine::Records {

template <RecordType R>
nlohmann::ordered_json ToJson(const R& record) {
    nlohmann::ordered_json json;
    Detail::WriteValue(record, Detail::JsonOut(json));
    return json;
}

}  // namespace Engine::Records
