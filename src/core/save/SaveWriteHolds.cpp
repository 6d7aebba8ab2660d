/*
 * Counts open holds and keeps one flag for a write that fell due; the last Release reports and
 * clears it, so two deferrals yield one write.
 */
#include "core/save/SaveWriteHolds.h"

#include "engine/Log.h"

namespace Tintora::Core {

bool SaveWriteHolds::Release() {
    if (_holds == 0) {
        Engine::Log::Error("SaveService: a write hold was released that was never taken");
        return false;
    }
    if (--_holds > 0 || !_writeDue) return false;
    _writeDue = false;
    return true;
}

bool SaveWriteHolds::DeferWrite() {
    if (_holds == 0) return false;
    _writeDue = true;
    return true;
}

}  // namespace Tintora::Core
