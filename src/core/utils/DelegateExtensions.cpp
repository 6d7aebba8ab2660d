#include "core/utils/DelegateExtensions.h"

#include <string>
#include <string_view>

#include "engine/TypeNames.h"

namespace Tintora::Core::Utils {
namespace {

// How the demanglers of g++ and clang name a lambda's closure type.
constexpr std::string_view GccLambdaMark = "{lambda";
constexpr std::string_view ClangLambdaMark = "'lambda";

}  // namespace

bool IsAnonymousType(const std::type_info& type) {
    // A name that can't be demangled stays mangled, and a mangled name holds neither mark.
    const std::string name = Engine::DemangledTypeName(type);
    const std::string_view text(name);
    return text.find(GccLambdaMark) != std::string_view::npos || text.find(ClangLambdaMark) != std::string_view::npos;
}

}  // namespace Tintora::Core::Utils
