#pragma once
// Progress reports of a preparation. Each report waits one frame so that a progress bar can
// draw; the scan and the widening report only every so often (the rule below).

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/tasks/Task.h"

namespace Tintora::Tools::Packager {

using ProgressCallback = std::function<void(float)>;

// The value that RefreshProgress reports for index of count done between min and max, or
// nothing. count <= 0: min, when it is above 0. Otherwise with interval = count / step (integer
// division): min + (max - min) * index / count when index is a whole multiple of interval (with
// interval 0: only for index 0).
std::optional<double> ProgressValue(double min, double max, int64_t index, int64_t step, int64_t count);

// Reports ProgressValue and waits one frame; returns at once when there is nothing to report or
// no callback.
Engine::Task<void> RefreshProgress(ProgressCallback callback, double min, double max, int64_t index, int64_t step,
                                   int64_t count);
// Reports the value when it is above 0, then waits one frame.
Engine::Task<void> RefreshProgress(ProgressCallback callback, double value);

}  // namespace Tintora::Tools::Packager
