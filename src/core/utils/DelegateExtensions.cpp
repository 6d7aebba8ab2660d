#include "core/utils/DelegateExtensions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Tintora::Core::Utils {
namespace {

// How the demanglers of g++ and clang name a lambda's closure type.
constexpr std::string_view GccLambdaMark = "{lambda";
constexpr std::string_view ClangLambdaMark = "'lambda";

}  // namespace

bool IsAnonymousType(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    if (status != 0 || !name) return false;
    const std::string_view text(name.get());
    return text.find(GccLambdaMark) != std::string_view::npos || text.find(ClangLambdaMark) != std::string_view::npos;
}

}  // namespace Tintora::Core::Utils
