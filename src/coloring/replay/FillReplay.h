#pragma once
// The time-lapse of a picture's colouring: from a blank picture its segments are filled again
// in the order of the colouring history, each with the animated fill of play. Short fills are
// grouped so that the replay waits at most once per frame's worth of fill time (the frame time
// is 1 / the target frame rate): a picture of thousands of segments replays in about the asked
// duration instead of one segment per frame. A forced end fills what is left without waiting.
//
// The replay controllers run FillReplay as a routine of their own, with themselves as the
// target.

#include <cstddef>
#include <functional>

#include "engine/Routine.h"

namespace Tintora::Coloring {

// What a replay needs of the controller that draws it.
class IFillReplayTarget {
public:
    virtual ~IFillReplayTarget() = default;
    virtual size_t HistoryCount() const = 0;
    // The history entry at a position below HistoryCount(): an index into the picture's flat
    // segment list.
    virtual int HistoryEntry(size_t position) const = 0;
    // Starts the fill of the segment at that index of the flat list, lasting fillTime seconds;
    // false (nothing filled) for an index outside the list.
    virtual bool ReplaySegment(int segmentIndex, float fillTime) = 0;
    // Whether a fill now finds what the picture prepares in the background (its textures, the
    // scan of its key): one before would make or wait for them within a frame.
    virtual bool IsReadyToReplay() const = 0;
};

struct FillReplayCallbacks {
    std::function<void()> start;
    // The share of the history done (position / count) at each wait, and 1 at the end.
    std::function<void(float)> progress;
    std::function<void()> end;
};

// The fill time of one segment: duration / entries when a duration is given and there are
// entries, else the controller's default.
float ReplayTimePerSegment(float duration, size_t historyCount, float defaultTime);

// The replay: waits StartDelaySeconds of game time, then until the target is ready, runs start, fills with the pacing above,
// then runs progress(1) and end, and ends one frame later. forceEnded is read at every step;
// it and the target must outlive the routine (members of the component that runs it). The
// target's history may shrink while the replay waits (its picture restarted): the replay then
// reads no entry past the new end and finishes there.
Engine::Routine FillReplay(IFillReplayTarget& target, float timePerSegment, int targetFrameRate,
                           FillReplayCallbacks callbacks, const bool& forceEnded);

inline constexpr double ReplayStartDelaySeconds = 0.5;

}  // namespace Tintora::Coloring
