#include "engine/RoutineScheduler.h"

#include <limits>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Engine {
namespace {
// Keeps a wait of 0.1 s ten times from missing its frame to rounding.
constexpr double WaitTolerance = 1e-9;
constexpr int64_t ReadyAtOnce = std::numeric_limits<int64_t>::min();
}  // namespace

// ---- Waits: each hands the suspending routine to its scheduler ----

void WaitForNextFrame::await_suspend(RoutineCoroutine routine) const {
    routine.promise().Scheduler().WaitNextFrame(routine.promise().Slot());
}
void WaitForEndOfFrame::await_suspend(RoutineCoroutine routine) const {
    routine.promise().Scheduler().WaitEndOfFrame(routine.promise().Slot());
}
void WaitForFixedStep::await_suspend(RoutineCoroutine routine) const {
    routine.promise().Scheduler().WaitFixedStep(routine.promise().Slot());
}
void WaitForGameSeconds::await_suspend(RoutineCoroutine routine) const {
    routine.promise().Scheduler().WaitGameSeconds(routine.promise().Slot(), seconds);
}
void WaitForRealSeconds::await_suspend(RoutineCoroutine routine) const {
    routine.promise().Scheduler().WaitRealSeconds(routine.promise().Slot(), seconds);
}
void RoutineDetail::SuspendOnPredicate(RoutineCoroutine routine, PredicateThunk thunk, void* state, bool resumeWhen) {
    routine.promise().Scheduler().WaitPredicate(routine.promise().Slot(), thunk, state, resumeWhen);
}
bool RoutineHandleAwaiter::await_suspend(RoutineCoroutine waiter) const {
    return waiter.promise().Scheduler().AwaitRoutine(waiter.promise().Slot(), target);
}
bool Routine::NestedAwaiter::await_suspend(RoutineCoroutine parent) const {
    return parent.promise().Scheduler().AwaitNested(parent.promise().Slot(), std::move(routine));
}

// ---- Scheduler ----

RoutineScheduler::RoutineScheduler(const Time& time) : _time(time) {}

RoutineScheduler::~RoutineScheduler() {
    // Owners are gone by now (the scenes are unloaded first); only frames are left to free.
    for (auto& slot : _slots) {
        if (slot.inUse && slot.coroutine) slot.coroutine.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, std::string name, Routine routine) {
    RoutineCoroutine coroutine = routine.Release();
    if (!coroutine) return {};
    if (!owner.IsActiveAndEnabled()) {
        Log::Error("StartRoutine" + (name.empty() ? std::string() : " " + name) +
                       ": the component is disabled or its object is inactive",
                   &owner);
        coroutine.destroy();
        return {};
    }
    const uint32_t index = AllocateSlot(owner, coroutine, std::move(name));
    const RoutineHandle handle = HandleOf(index);
    ResumeSlot(index);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (handle.index >= _slots.size() || _slots[handle.index].generation != handle.generation) return;
    StopSlot(handle.index);
}

void RoutineScheduler::StopNamed(Component& owner, std::string_view name) {
    std::vector<RoutineHandle> matching;
    for (int32_t i = owner._routineHead; i != NoSlot; i = _slots[i].nextInOwner) {
        if (_slots[i].name == name) matching.push_back(HandleOf(static_cast<uint32_t>(i)));
    }
    for (RoutineHandle handle : matching) Stop(handle);
}

void RoutineScheduler::StopAll(Component& owner) {
    // Stopping unlinks the routine from its owner, so the list shrinks on every turn.
    while (owner._routineHead != NoSlot) StopSlot(static_cast<uint32_t>(owner._routineHead));
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle.IsValid() || handle.index >= _slots.size()) return false;
    const Slot& slot = _slots[handle.index];
    return slot.inUse && slot.generation == handle.generation && !slot.finished && !slot.stopRequested;
}

void RoutineScheduler::ResumeFixedStep() { ProcessList(_fixedStep, true); }
void RoutineScheduler::ResumeFrame() {
    ProcessList(_nextFrame, false);
    ProcessList(_polled, false);
}
void RoutineScheduler::ResumeEndOfFrame() { ProcessList(_endOfFrame, true); }

void RoutineScheduler::WaitNextFrame(uint32_t slot) { Enlist(_nextFrame, slot, WaitKind::NextFrame); }
void RoutineScheduler::WaitEndOfFrame(uint32_t slot) { Enlist(_endOfFrame, slot, WaitKind::EndOfFrame); }
void RoutineScheduler::WaitFixedStep(uint32_t slot) { Enlist(_fixedStep, slot, WaitKind::FixedStep); }

void RoutineScheduler::WaitGameSeconds(uint32_t slot, double seconds) {
    _slots[slot].wakeTime = _time.GameTime() + seconds;
    Enlist(_polled, slot, WaitKind::GameSeconds);
}

void RoutineScheduler::WaitRealSeconds(uint32_t slot, double seconds) {
    _slots[slot].wakeTime = _time.UnscaledTime() + seconds;
    Enlist(_polled, slot, WaitKind::RealSeconds);
}

void RoutineScheduler::WaitPredicate(uint32_t slot, RoutineDetail::PredicateThunk thunk, void* state, bool resumeWhen) {
    Slot& waiting = _slots[slot];
    waiting.predicate = thunk;
    waiting.predicateState = state;
    waiting.resumeWhen = resumeWhen;
    Enlist(_polled, slot, WaitKind::Predicate);
}

bool RoutineScheduler::AwaitNested(uint32_t slot, Routine child) {
    RoutineCoroutine coroutine = child.Release();
    if (!coroutine) return false;
    if (_slots[slot].stopRequested || !_slots[slot].owner) {
        coroutine.destroy();
        return true;  // stays suspended; destroyed when its resume returns
    }
    const uint32_t childIndex = AllocateSlot(*_slots[slot].owner, coroutine, {});
    const RoutineHandle childHandle = HandleOf(childIndex);
    _slots[slot].nestedChild = childHandle;
    ResumeSlot(childIndex);
    Slot& parent = _slots[slot];
    if (parent.stopRequested) return true;
    if (!IsRunning(childHandle)) {
        parent.nestedChild = {};
        return false;  // the child ended without waiting: carry on at once
    }
    parent.wait = WaitKind::Routine;
    parent.awaited = childHandle;
    AddWaiter(childHandle, slot);
    return true;
}

bool RoutineScheduler::AwaitRoutine(uint32_t slot, RoutineHandle target) {
    if (!IsRunning(target)) return false;
    Slot& waiter = _slots[slot];
    if (target.index == slot) {
        Log::Error("Routine: a routine can't wait for itself", waiter.owner);
        return false;
    }
    if (waiter.stopRequested) return true;
    waiter.wait = WaitKind::Routine;
    waiter.awaited = target;
    AddWaiter(target, slot);
    return true;
}

uint32_t RoutineScheduler::AllocateSlot(Component& owner, RoutineCoroutine coroutine, std::string name) {
    uint32_t index = 0;
    if (_freeHead != UINT32_MAX) {
        index = _freeHead;
        _freeHead = _slots[index].nextFree;
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& slot = _slots[index];
    slot.coroutine = coroutine;
    slot.name = std::move(name);
    slot.inUse = true;
    coroutine.promise()._scheduler = this;
    coroutine.promise()._slot = index;
    LinkToOwner(index, owner);
    ++_runningCount;
    return index;
}

void RoutineScheduler::FreeSlot(uint32_t index) {
    Slot& slot = _slots[index];
    const uint32_t generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    slot = Slot{};
    slot.generation = generation;
    slot.nextFree = _freeHead;
    _freeHead = index;
}

void RoutineScheduler::LinkToOwner(uint32_t index, Component& owner) {
    Slot& slot = _slots[index];
    slot.owner = &owner;
    slot.prevInOwner = NoSlot;
    slot.nextInOwner = owner._routineHead;
    if (owner._routineHead != NoSlot) _slots[owner._routineHead].prevInOwner = static_cast<int32_t>(index);
    owner._routineHead = static_cast<int32_t>(index);
}

void RoutineScheduler::UnlinkFromOwner(uint32_t index) {
    Slot& slot = _slots[index];
    if (!slot.owner) return;
    if (slot.prevInOwner != NoSlot) {
        _slots[slot.prevInOwner].nextInOwner = slot.nextInOwner;
    } else {
        slot.owner->_routineHead = slot.nextInOwner;
    }
    if (slot.nextInOwner != NoSlot) _slots[slot.nextInOwner].prevInOwner = slot.prevInOwner;
    slot.owner = nullptr;
    slot.prevInOwner = slot.nextInOwner = NoSlot;
}

void RoutineScheduler::AddWaiter(RoutineHandle target, uint32_t waiter) {
    _slots[waiter].nextWaiter = _slots[target.index].firstWaiter;
    _slots[target.index].firstWaiter = static_cast<int32_t>(waiter);
}

void RoutineScheduler::RemoveWaiter(RoutineHandle target, uint32_t waiter) {
    if (target.index >= _slots.size() || _slots[target.index].generation != target.generation) return;
    int32_t* link = &_slots[target.index].firstWaiter;
    while (*link != NoSlot) {
        if (*link == static_cast<int32_t>(waiter)) {
            *link = _slots[waiter].nextWaiter;
            _slots[waiter].nextWaiter = NoSlot;
            return;
        }
        link = &_slots[*link].nextWaiter;
    }
}

void RoutineScheduler::StopSlot(uint32_t index) {
    Slot& slot = _slots[index];
    if (!slot.inUse || slot.finished) return;
    slot.stopRequested = true;
    if (slot.running) {
        // Its code is on the stack: free the frame once it suspends (see ResumeSlot). Its owner
        // may be going away, so it is unlinked now.
        UnlinkFromOwner(index);
        return;
    }
    Finish(index);
}

void RoutineScheduler::ResumeSlot(uint32_t index) {
    Slot& slot = _slots[index];
    slot.wait = WaitKind::None;
    slot.awaited = {};
    slot.nestedChild = {};
    slot.running = true;
    const RoutineCoroutine coroutine = slot.coroutine;
    coroutine.resume();
    Slot& after = _slots[index];
    after.running = false;
    if (coroutine.done() || after.stopRequested) Finish(index);
}

void RoutineScheduler::Finish(uint32_t index) {
    Slot& slot = _slots[index];
    if (slot.finished) return;
    slot.finished = true;
    --_runningCount;
    Component* owner = slot.owner;
    const bool stopped = slot.stopRequested;
    UnlinkFromOwner(index);
    if (slot.wait == WaitKind::Routine) RemoveWaiter(slot.awaited, index);
    slot.wait = WaitKind::None;
    const RoutineHandle nested = std::exchange(slot.nestedChild, {});
    const RoutineCoroutine coroutine = std::exchange(slot.coroutine, {});
    const std::exception_ptr exception = coroutine.promise().Exception();
    // A nested child may refer to the parent's locals: it goes first.
    if (IsRunning(nested)) StopSlot(nested.index);
    coroutine.destroy();
    if (exception) Log::Exception(exception, owner);
    ResumeWaitersOf(index, !stopped);
    FreeSlot(index);
}

void RoutineScheduler::ResumeWaitersOf(uint32_t index, bool now) {
    while (_slots[index].firstWaiter != NoSlot) {
        const auto waiterIndex = static_cast<uint32_t>(_slots[index].firstWaiter);
        Slot& waiter = _slots[waiterIndex];
        _slots[index].firstWaiter = waiter.nextWaiter;
        waiter.nextWaiter = NoSlot;
        waiter.awaited = {};
        if (now) {
            ResumeSlot(waiterIndex);
        } else {
            // Stopped, perhaps from inside another component's call: the waiter carries on in
            // the next Resume pass rather than here.
            waiter.wait = WaitKind::NextFrame;
            waiter.waitFrame = ReadyAtOnce;
            _nextFrame.push_back({waiterIndex, waiter.generation, WaitKind::NextFrame});
        }
    }
}

void RoutineScheduler::Enlist(std::vector<Entry>& list, uint32_t index, WaitKind kind) {
    Slot& slot = _slots[index];
    if (slot.stopRequested) return;  // freed as soon as it suspends
    slot.wait = kind;
    slot.waitFrame = _time.FrameCount();
    list.push_back({index, slot.generation, kind});
}

bool RoutineScheduler::IsReady(Slot& slot, uint32_t index) {
    const int64_t frame = _time.FrameCount();
    switch (slot.wait) {
        case WaitKind::NextFrame: return slot.waitFrame < frame;
        case WaitKind::GameSeconds: return slot.waitFrame < frame && _time.GameTime() + WaitTolerance >= slot.wakeTime;
        case WaitKind::RealSeconds:
            return slot.waitFrame < frame && _time.UnscaledTime() + WaitTolerance >= slot.wakeTime;
        case WaitKind::Predicate: {
            const bool resumeWhen = slot.resumeWhen;
            try {
                return slot.predicate(slot.predicateState) == resumeWhen;
            } catch (...) {
                Log::Exception(std::current_exception(), _slots[index].owner);
                StopSlot(index);
                return false;
            }
        }
        default: return true;
    }
}

void RoutineScheduler::ProcessList(std::vector<Entry>& list, bool alwaysReady) {
    // Only the entries present at the start take part; waits begun during the pass are appended
    // after them and kept for the next pass. Kept entries are packed in front, then the consumed
    // range is erased: the list's capacity is reused, never reallocated.
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        const Entry entry = list[i];
        auto isCurrent = [&] {
            const Slot& slot = _slots[entry.index];
            return slot.inUse && slot.generation == entry.generation && slot.wait == entry.kind;
        };
        if (!isCurrent()) continue;
        if (!alwaysReady && !IsReady(_slots[entry.index], entry.index)) {
            if (isCurrent()) list[kept++] = entry;
            continue;
        }
        ResumeSlot(entry.index);
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace Engine
