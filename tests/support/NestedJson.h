#pragma once
// JSON texts nested to a given depth, for tests of documents that nest too deeply.

#include <cstddef>
#include <string>

namespace TestSupport {

// [[[1]]] with `depth` brackets.
inline std::string NestedJsonArrays(size_t depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

// {"a":{"a":1}} with `depth` objects.
inline std::string NestedJsonObjects(size_t depth) {
    std::string text;
    text.reserve(depth * 6 + 1);
    for (size_t i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    text.append(depth, '}');
    return text;
}

}  // namespace TestSupport
