/*
 * Logs the recursive search's warning here, so the header's templates need no log include.
 */
#include "core/utils/ComponentExtension.h"

#include "engine/Log.h"

namespace Tintora::Core::Utils {

void WarnRecursiveChildrenSearch() {
    Engine::Log::Warning("GetComponentInChildrenRecursive may decrease perfomance! Only for use inEditor mode.");
}

}  // namespace Tintora::Core::Utils
