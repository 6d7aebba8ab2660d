/*
 * Paces a replay as a routine that waits for its target, passes it the history entries in order
 * and reports start, progress and end. The target and forceEnded are held by reference across the
 * waits, so both must outlive the routine.
 */
#include "coloring/replay/FillReplay.h"

#include "engine/time/Time.h"

namespace Tintora::Coloring {

float ReplayTimePerSegment(float duration, size_t historyCount, float defaultTime) {
    // A duration of 10 seconds over 200 entries gives 0.05 seconds each; an empty history would
    // divide by zero.
    if (duration == 0.0f || historyCount == 0) return defaultTime;
    return duration / static_cast<float>(historyCount);
}

Engine::Routine FillReplay(IFillReplayTarget& target, float timePerSegment, int targetFrameRate,
                           FillReplayCallbacks callbacks, const bool& forceEnded) {
    const int frameRate = targetFrameRate > 0 ? targetFrameRate : Engine::Time::DefaultTargetFrameRate;
    const double frameTime = 1.0 / frameRate;
    co_await Engine::WaitForGameSeconds{ReplayStartDelaySeconds};
    co_await Engine::WaitUntil{[&target] { return target.IsReadyToReplay(); }};
    if (callbacks.start) callbacks.start();
    const size_t count = target.HistoryCount();
    double accumulated = 0.0;
    // The history is counted again before every entry: a picture restarted while it replays has
    // a shorter history (or none), and the replay ends where that history ends.
    for (size_t position = 0; position < count && position < target.HistoryCount(); ++position) {
        target.ReplaySegment(target.HistoryEntry(position), timePerSegment);
        accumulated += timePerSegment;
        // Short fills share a frame: at 60 frames per second (about 0.0167 s) and 0.005 s per
        // segment, the sum reaches 0.02 at the fourth entry, and only then does the routine report
        // and wait.
        if (accumulated < frameTime) continue;
        accumulated = 0.0;
        if (callbacks.progress) callbacks.progress(static_cast<float>(position) / static_cast<float>(count));
        if (!forceEnded) co_await Engine::WaitForGameSeconds{frameTime};
    }
    if (callbacks.progress) callbacks.progress(1.0f);
    if (callbacks.end) callbacks.end();
    co_await Engine::WaitForNextFrame{};
}

}  // namespace Tintora::Coloring
