/*
 * Decides when a long loop reports its progress and gives the engine a frame to show it.
 * ProgressValue does the arithmetic alone; the RefreshProgress coroutines call back and then wait.
 */
#include "tools/packager/PackagerProgress.h"

#include "engine/tasks/TaskWaits.h"

namespace Tintora::Tools::Packager {

std::optional<double> ProgressValue(double min, double max, int64_t index, int64_t step, int64_t count) {
    if (count <= 0) {
        if (min > 0) return min;
        return std::nullopt;
    }
    // With count 1000 and step 10 the interval is 100, so index 300 reports and 301 does not. A
    // step of 0 gives interval 0 instead of a division by zero.
    const int64_t interval = step > 0 ? count / step : 0;
    const bool onInterval = interval == 0 ? index == 0 : index % interval == 0;
    if (!onInterval) return std::nullopt;
    return min + (max - min) * static_cast<double>(index) / static_cast<double>(count);
}

Engine::Task<void> RefreshProgress(ProgressCallback callback, double min, double max, int64_t index, int64_t step,
                                   int64_t count) {
    const std::optional<double> value = ProgressValue(min, max, index, step, count);
    // With count <= 0 the frame is waited for even without a callback.
    if (!value || (!callback && count > 0)) co_return;
    if (callback) callback(static_cast<float>(*value));
    co_await Engine::Tasks::NextFrame();
}

Engine::Task<void> RefreshProgress(ProgressCallback callback, double value) {
    if (callback && value > 0) callback(static_cast<float>(value));
    co_await Engine::Tasks::NextFrame();
}

}  // namespace Tintora::Tools::Packager
