/*
 * Turns qualified C++ names into the dotted names used in log lines, and cuts the short name from
 * them.
 */
#include "core/services/ServiceType.h"

namespace Tintora::Core {

std::string DottedTypeName(std::string_view qualifiedName) {
    std::string dotted;
    dotted.reserve(qualifiedName.size());
    for (size_t i = 0; i < qualifiedName.size(); ++i) {
        const char c = qualifiedName[i];
        if (c == ' ') continue;
        // Only a pair of colons becomes a dot; a single one is copied.
        if (c == ':' && i + 1 < qualifiedName.size() && qualifiedName[i + 1] == ':') {
            dotted += '.';
            ++i;
            continue;
        }
        dotted += c;
    }
    return dotted;
}

ServiceType::ServiceType(std::string fullName, std::type_index id, InstanceTest isInstance)
    : _fullName(std::move(fullName)), _id(id), _isInstance(isInstance) {}

// The view points into _fullName, so it is valid only as long as this ServiceType.
std::string_view ServiceType::Name() const {
    const std::string_view full = _fullName;
    const size_t dot = full.rfind('.');
    return dot == std::string_view::npos ? full : full.substr(dot + 1);
}

}  // namespace Tintora::Core
