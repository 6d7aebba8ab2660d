#pragma once
// The fixed order of one frame, and the hooks through which engine services outside the scene
// (task waits, the main-thread queue, tweens, the web pump, rendering) take part in it.
// Handlers are registered once; running a phase allocates nothing.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

enum class FramePhase : uint8_t {
    Input,           // input events of the frame
    FixedUpdate,     // after the scene's fixed steps
    Update,          // after the scene's Update calls
    Resume,          // routines and tasks resumed, main-thread queue drained
    Tweens,          // tweens and sequences advanced
    LateUpdate,      // after the scene's LateUpdate calls
    WebCompletions,  // finished web requests delivered
    Render,          // the frame drawn
    EndOfFrame,      // end-of-frame waits resumed
    Destroy,         // deferred destroys done
    Count
};

class IFramePhaseHandler {
public:
    virtual ~IFramePhaseHandler() = default;
    virtual void OnFramePhase(FramePhase phase) = 0;
};

// Handlers per phase, run in registration order. Removing a handler while its phase runs is
// safe: the slot is emptied and compacted after the run.
class FramePhaseHooks final {
public:
    void Add(FramePhase phase, IFramePhaseHandler* handler);
    void Remove(FramePhase phase, IFramePhaseHandler* handler);
    void RemoveAll(IFramePhaseHandler* handler);
    void Run(FramePhase phase);
    std::size_t Count(FramePhase phase) const;

private:
    struct PhaseList {
        std::vector<IFramePhaseHandler*> handlers;
        int running = 0;
        bool hasEmpty = false;
    };
    PhaseList _phases[static_cast<size_t>(FramePhase::Count)];
};

}  // namespace Engine
