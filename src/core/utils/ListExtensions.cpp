#include "core/utils/ListExtensions.h"

#include <string>

#include "engine/Log.h"

namespace Tintora::Core::Utils {

Engine::Random& ListRandom() {
    static Engine::Random generator;
    return generator;
}

void LogMissingArgument(std::string_view operation, std::string_view parameter) {
    Engine::Log::Error(std::string(operation) + ": Value cannot be null. (Parameter '" + std::string(parameter) +
                       "')");
}

}  // namespace Tintora::Core::Utils
