#pragma once
// Runs the routines of one loop. Every started routine has a slot in a pool; waits put the slot
// in one of four lists (next frame, end of frame, fixed step, polled for time and predicates).
// A list entry carries the slot's generation, so a routine stopped while it waits leaves only a
// stale entry that the next pass drops. Resuming reuses the lists' capacity: a steady frame of
// routines waiting on the next frame allocates nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

namespace Engine {

class Component;
class Time;

class RoutineScheduler final {
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Refused with an error log (and an invalid handle) when the owner is disabled or inactive.
    RoutineHandle Start(Component& owner, std::string name, Routine routine);
    void Stop(RoutineHandle handle);
    void StopNamed(Component& owner, std::string_view name);
    void StopAll(Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const { return _runningCount; }

    // Frame passes, called by the loop.
    void ResumeFixedStep();
    void ResumeFrame();
    void ResumeEndOfFrame();

    // Called by the waits of a suspending routine.
    void WaitNextFrame(uint32_t slot);
    void WaitEndOfFrame(uint32_t slot);
    void WaitFixedStep(uint32_t slot);
    void WaitGameSeconds(uint32_t slot, double seconds);
    void WaitRealSeconds(uint32_t slot, double seconds);
    void WaitPredicate(uint32_t slot, RoutineDetail::PredicateThunk thunk, void* state, bool resumeWhen);
    // Both return whether the awaiting routine stays suspended.
    bool AwaitNested(uint32_t slot, Routine child);
    bool AwaitRoutine(uint32_t slot, RoutineHandle target);

private:
    enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, FixedStep, GameSeconds, RealSeconds, Predicate, Routine };
    static constexpr int32_t NoSlot = -1;

    // What a resume touches, kept together (24 bytes) and apart from the rarely used parts.
    // Whole-byte flags: a resume writes some and reads others straight away.
    struct Slot {
        RoutineCoroutine coroutine;
        uint32_t generation = 1;
        // Low 32 bits of the frame count when the wait began: a frame wait is due on any other
        // frame.
        uint32_t waitStamp = 0;
        WaitKind wait = WaitKind::None;
        bool inUse = false;
        bool running = false;
        bool stopRequested = false;
        bool finished = false;
    };

    struct SlotLinks {
        Component* owner = nullptr;  // null once unlinked (stopping or ended)
        std::string name;
        double wakeTime = 0.0;
        RoutineDetail::PredicateThunk predicate = nullptr;
        void* predicateState = nullptr;
        bool resumeWhen = true;
        RoutineHandle awaited;      // the routine this one waits for
        RoutineHandle nestedChild;  // started by co_await Child(), stopped with this one
        int32_t nestedParent = NoSlot;  // the routine that started this one by co_await Child()
        int32_t firstWaiter = NoSlot;
        int32_t nextWaiter = NoSlot;
        int32_t prevInOwner = NoSlot;
        int32_t nextInOwner = NoSlot;
        uint32_t nextFree = 0;
    };

    // The frame's handle rides along so that resuming need not first read the slot: the frame
    // and the slot are fetched side by side.
    struct Entry {
        RoutineCoroutine coroutine;
        uint32_t index;
        uint32_t generation;
    };
    static constexpr uint32_t KindBit(WaitKind kind) { return 1u << static_cast<uint32_t>(kind); }

    uint32_t AllocateSlot(Component& owner, RoutineCoroutine coroutine, std::string name);
    void FreeSlot(uint32_t index);
    void LinkToOwner(uint32_t index, Component& owner);
    void UnlinkFromOwner(uint32_t index);
    void AddWaiter(RoutineHandle target, uint32_t waiter);
    void RemoveWaiter(RoutineHandle target, uint32_t waiter);
    void StopSlot(uint32_t index);
    void ResumeSlot(uint32_t index, RoutineCoroutine coroutine);
    void Finish(uint32_t index);
    void ResumeWaitersOf(uint32_t index, bool now);
    // A failed child whose parent awaits it through CatchFailure: the parent takes the failure.
    bool HandFailureToCatchingParent(uint32_t index, const std::exception_ptr& exception);
    void Enlist(std::vector<Entry>& list, uint32_t index, WaitKind kind);
    bool IsReady(uint32_t index);
    void ProcessList(std::vector<Entry>& list, uint32_t kinds, bool alwaysReady);
    RoutineHandle HandleOf(uint32_t index) const { return {index, _slots[index].generation}; }
    uint32_t FrameStamp() const;

    const Time& _time;
    std::vector<Slot> _slots;
    std::vector<SlotLinks> _links;
    uint32_t _freeHead = UINT32_MAX;
    size_t _runningCount = 0;
    std::vector<Entry> _nextFrame;
    std::vector<Entry> _endOfFrame;
    std::vector<Entry> _fixedStep;
    std::vector<Entry> _polled;
};

}  // namespace Engine
