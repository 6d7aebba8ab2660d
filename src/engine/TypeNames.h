#pragma once
// A type's name as it reads in code ("Engine::Loop"), from the compiler's mangled form.

#include <string>
#include <typeinfo>

namespace Engine {

// The mangled name when it can't be demangled.
std::string DemangledTypeName(const std::type_info& type);

}  // namespace Engine
