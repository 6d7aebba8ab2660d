#include "core/utils/ListExtensions.h"

#include <string>

#include "engine/Log.h"
#include "engine/RunContext.h"

namespace Tintora::Core::Utils {
namespace {

// The shuffles' generator, seeded from the device when the run first shuffles.
struct ListRandomState {
    Engine::Random generator;
};

}  // namespace

Engine::Random& ListRandom() { return Engine::RunContext::Current().State<ListRandomState>().generator; }

void LogMissingArgument(std::string_view operation, std::string_view parameter) {
    Engine::Log::Error(std::string(operation) + ": Value cannot be null. (Parameter '" + std::string(parameter) +
                       "')");
}

}  // namespace Tintora::Core::Utils
