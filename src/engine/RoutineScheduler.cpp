/*
 * Runs coroutines in slots and resumes each from the pass that matches its wait. A co_await lands
 * in an await_suspend, which files the slot in a list together with its generation; ProcessList
 * later resumes the entries that are due through ResumeSlot, and Finish tears a routine down once
 * it is done or stopped. _slots and _links are parallel arrays under one index, and both may move
 * when a routine starts, so code that has resumed a routine looks its slot up again. List entries
 * whose generation no longer matches are skipped.
 */
#include "engine/RoutineScheduler.h"


#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
// Keeps a wait of 0.1 s ten times from missing its frame to rounding.
constexpr double WaitTolerance = 1e-9;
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
bool CatchingAwaiter::await_suspend(RoutineCoroutine parent) {
    _parent = &parent.promise();
    // Set before the child starts, because the child may fail during its first synchronous
    // stretch, inside AwaitNested.
    _parent->_catchesNestedFailure = true;
    _parent->_nestedFailure = nullptr;
    return _parent->Scheduler().AwaitNested(_parent->Slot(), std::move(_routine));
}
std::exception_ptr CatchingAwaiter::await_resume() noexcept {
    // await_ready is always false, so await_suspend has set _parent.
    _parent->_catchesNestedFailure = false;
    return std::exchange(_parent->_nestedFailure, nullptr);
}

// ---- Scheduler ----

void* RoutinePromise::operator new(std::size_t size) { return ObjectPool::Allocate(size); }
void RoutinePromise::operator delete(void* frame, std::size_t size) { ObjectPool::Release(frame, size); }

RoutineScheduler::RoutineScheduler(const Time& time) : _time(time) {}

RoutineScheduler::~RoutineScheduler() {
    // Owners are gone by now (the scenes are unloaded first); only frames are left to free.
    for (auto& slot : _slots) {
        // Destroyed directly rather than through Finish, which would unlink from the owner and
        // resume waiters.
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
        // The routine suspends initially, so none of its body has run; the caller gets a handle
        // that is not valid.
        coroutine.destroy();
        return {};
    }
    const uint32_t index = AllocateSlot(owner, coroutine, std::move(name));
    // Taken before the first resume: a routine that ends without waiting frees its slot, which
    // raises the generation, and the handle returned is then already stale.
    const RoutineHandle handle = HandleOf(index);
    ResumeSlot(index, coroutine);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (handle.index >= _slots.size() || _slots[handle.index].generation != handle.generation) return;
    StopSlot(handle.index);
}

void RoutineScheduler::StopNamed(Component& owner, std::string_view name) {
    // Handles are gathered first because stopping unlinks routines from the list being walked. One
    // that ends meanwhile leaves a stale handle, which Stop ignores.
    std::vector<RoutineHandle> matching;
    for (int32_t i = owner._routineHead; i != NoSlot; i = _links[i].nextInOwner) {
        if (_links[i].name == name) matching.push_back(HandleOf(static_cast<uint32_t>(i)));
    }
    for (RoutineHandle handle : matching) Stop(handle);
}

void RoutineScheduler::StopAll(Component& owner) {
    // Stopping unlinks the routine from its owner, so the list shrinks on every turn.
    while (owner._routineHead != NoSlot) StopSlot(static_cast<uint32_t>(owner._routineHead));
}

// A routine asked to stop counts as not running even while its code is still on the stack, so
// nobody begins to wait for it.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle.IsValid() || handle.index >= _slots.size()) return false;
    const Slot& slot = _slots[handle.index];
    return slot.inUse && slot.generation == handle.generation && !slot.finished && !slot.stopRequested;
}

void RoutineScheduler::ResumeFixedStep() { ProcessList(_fixedStep, KindBit(WaitKind::FixedStep), true); }
void RoutineScheduler::ResumeFrame() {
    // Next-frame waits go first. A predicate wait they begin is already in _polled when the second
    // pass counts its entries, so it is tested again in this frame; a timed wait is held to a
    // later frame by its stamp.
    ProcessList(_nextFrame, KindBit(WaitKind::NextFrame), false);
    constexpr uint32_t PolledKinds =
        KindBit(WaitKind::GameSeconds) | KindBit(WaitKind::RealSeconds) | KindBit(WaitKind::Predicate);
    ProcessList(_polled, PolledKinds, false);
}
void RoutineScheduler::ResumeEndOfFrame() { ProcessList(_endOfFrame, KindBit(WaitKind::EndOfFrame), true); }

void RoutineScheduler::WaitNextFrame(uint32_t slot) { Enlist(_nextFrame, slot, WaitKind::NextFrame); }
void RoutineScheduler::WaitEndOfFrame(uint32_t slot) { Enlist(_endOfFrame, slot, WaitKind::EndOfFrame); }
void RoutineScheduler::WaitFixedStep(uint32_t slot) { Enlist(_fixedStep, slot, WaitKind::FixedStep); }

void RoutineScheduler::WaitGameSeconds(uint32_t slot, double seconds) {
    _links[slot].wakeTime = _time.GameTime() + seconds;
    Enlist(_polled, slot, WaitKind::GameSeconds);
}

void RoutineScheduler::WaitRealSeconds(uint32_t slot, double seconds) {
    _links[slot].wakeTime = _time.UnscaledTime() + seconds;
    Enlist(_polled, slot, WaitKind::RealSeconds);
}

void RoutineScheduler::WaitPredicate(uint32_t slot, RoutineDetail::PredicateThunk thunk, void* state, bool resumeWhen) {
    SlotLinks& waiting = _links[slot];
    waiting.predicate = thunk;
    waiting.predicateState = state;
    waiting.resumeWhen = resumeWhen;
    Enlist(_polled, slot, WaitKind::Predicate);
}

// Returns whether the parent stays suspended. The child gets a slot of its own under the parent's
// owner, so disabling that owner stops both.
bool RoutineScheduler::AwaitNested(uint32_t slot, Routine child) {
    RoutineCoroutine coroutine = child.Release();
    if (!coroutine) return false;
    if (_slots[slot].stopRequested || !_links[slot].owner) {
        coroutine.destroy();
        return true;  // stays suspended; destroyed when its resume returns
    }
    const uint32_t childIndex = AllocateSlot(*_links[slot].owner, coroutine, {});
    const RoutineHandle childHandle = HandleOf(childIndex);
    // Both links are made before the child runs: a failure in its first stretch must find the
    // parent, and a parent stopped in that stretch must find the child to stop.
    _links[slot].nestedChild = childHandle;
    _links[childIndex].nestedParent = static_cast<int32_t>(slot);
    ResumeSlot(childIndex, coroutine);
    // The child's code has stopped its parent. Staying suspended lets the parent's own ResumeSlot
    // finish it, and Finish then stops the child through nestedChild.
    if (_slots[slot].stopRequested) return true;
    if (!IsRunning(childHandle)) {
        _links[slot].nestedChild = {};
        return false;  // the child ended without waiting: carry on at once
    }
    // This wait kind tells Finish to take the parent out of the child's waiter list if the parent
    // is stopped first.
    _slots[slot].wait = WaitKind::Routine;
    _links[slot].awaited = childHandle;
    AddWaiter(childHandle, slot);
    return true;
}

bool RoutineScheduler::AwaitRoutine(uint32_t slot, RoutineHandle target) {
    // A target that is stale, finished or never started has nobody left to wake the waiter, so the
    // waiter carries on without suspending.
    if (!IsRunning(target)) return false;
    if (target.index == slot) {
        Log::Error("Routine: a routine can't wait for itself", _links[slot].owner);
        return false;
    }
    if (_slots[slot].stopRequested) return true;
    _slots[slot].wait = WaitKind::Routine;
    _links[slot].awaited = target;
    AddWaiter(target, slot);
    return true;
}

uint32_t RoutineScheduler::AllocateSlot(Component& owner, RoutineCoroutine coroutine, std::string name) {
    uint32_t index = 0;
    if (_freeHead != UINT32_MAX) {
        index = _freeHead;
        _freeHead = _links[index].nextFree;
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
        _links.emplace_back();
    }
    Slot& slot = _slots[index];
    slot.coroutine = coroutine;
    slot.inUse = true;
    _links[index].name = std::move(name);
    // The awaiters reach the scheduler and slot through the promise, so both are set before the
    // first resume.
    coroutine.promise()._scheduler = this;
    coroutine.promise()._slot = index;
    LinkToOwner(index, owner);
    ++_runningCount;
    return index;
}

void RoutineScheduler::FreeSlot(uint32_t index) {
    // Raising the generation makes old handles and list entries stale. It skips 0, which means
    // never started: after 4294967295 comes 1.
    const uint32_t generation = _slots[index].generation + 1 == 0 ? 1 : _slots[index].generation + 1;
    _slots[index] = Slot{};
    _slots[index].generation = generation;
    _links[index] = SlotLinks{};
    _links[index].nextFree = _freeHead;
    _freeHead = index;
}

void RoutineScheduler::LinkToOwner(uint32_t index, Component& owner) {
    SlotLinks& links = _links[index];
    links.owner = &owner;
    links.prevInOwner = NoSlot;
    links.nextInOwner = owner._routineHead;
    if (owner._routineHead != NoSlot) _links[owner._routineHead].prevInOwner = static_cast<int32_t>(index);
    owner._routineHead = static_cast<int32_t>(index);
}

void RoutineScheduler::UnlinkFromOwner(uint32_t index) {
    SlotLinks& links = _links[index];
    if (!links.owner) return;
    if (links.prevInOwner != NoSlot) {
        _links[links.prevInOwner].nextInOwner = links.nextInOwner;
    } else {
        links.owner->_routineHead = links.nextInOwner;
    }
    if (links.nextInOwner != NoSlot) _links[links.nextInOwner].prevInOwner = links.prevInOwner;
    links.owner = nullptr;
    links.prevInOwner = links.nextInOwner = NoSlot;
}

// Waiters form a singly linked list threaded through their own links, newest first, so they are
// resumed in the reverse of the order in which they began to wait.
void RoutineScheduler::AddWaiter(RoutineHandle target, uint32_t waiter) {
    _links[waiter].nextWaiter = _links[target.index].firstWaiter;
    _links[target.index].firstWaiter = static_cast<int32_t>(waiter);
}

void RoutineScheduler::RemoveWaiter(RoutineHandle target, uint32_t waiter) {
    if (target.index >= _slots.size() || _slots[target.index].generation != target.generation) return;
    // Points at the link itself, so removing the first waiter and removing a later one are the
    // same assignment.
    int32_t* link = &_links[target.index].firstWaiter;
    while (*link != NoSlot) {
        if (*link == static_cast<int32_t>(waiter)) {
            *link = _links[waiter].nextWaiter;
            _links[waiter].nextWaiter = NoSlot;
            return;
        }
        link = &_links[*link].nextWaiter;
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

void RoutineScheduler::ResumeSlot(uint32_t index, RoutineCoroutine coroutine) {
    Slot& slot = _slots[index];
    slot.wait = WaitKind::None;
    slot.running = true;
    coroutine.resume();
    // Looked up again because the resumed code may have started routines and grown _slots, which
    // leaves the earlier reference dangling.
    Slot& after = _slots[index];
    after.running = false;
    // A stop requested while the code ran takes effect here, now that the coroutine is suspended
    // and its frame can be destroyed.
    if (coroutine.done() || after.stopRequested) Finish(index);
}

// Ends a routine in a fixed order: leave the lists, hand on a failure, stop the nested child,
// destroy the frame, wake the waiters. The slot is freed last, so destructors and waiters that
// start routines cannot be given this index while it is in use.
void RoutineScheduler::Finish(uint32_t index) {
    Slot& slot = _slots[index];
    if (slot.finished) return;
    // Set before anything else runs: a destructor in the frame may call Stop on this very routine,
    // and StopSlot then returns at once.
    slot.finished = true;
    --_runningCount;
    // Read before unlinking clears it, as the log below still needs it. It is null when the
    // routine was stopped while running.
    Component* owner = _links[index].owner;
    const bool stopped = slot.stopRequested;
    UnlinkFromOwner(index);
    // Without this a stopped child, or the routine waited for, would later resume a slot whose
    // frame is gone.
    if (slot.wait == WaitKind::Routine) RemoveWaiter(_links[index].awaited, index);
    slot.wait = WaitKind::None;
    const RoutineHandle nested = std::exchange(_links[index].nestedChild, {});
    const RoutineCoroutine coroutine = std::exchange(slot.coroutine, {});
    std::exception_ptr exception = coroutine.promise().Exception();
    if (exception && HandFailureToCatchingParent(index, exception)) exception = nullptr;
    // A nested child may refer to the parent's locals: it goes first.
    if (IsRunning(nested)) StopSlot(nested.index);
    coroutine.destroy();
    if (exception) Log::Exception(exception, owner);
    ResumeWaitersOf(index, !stopped);
    FreeSlot(index);
}

bool RoutineScheduler::HandFailureToCatchingParent(uint32_t index, const std::exception_ptr& exception) {
    const int32_t parent = _links[index].nestedParent;
    // The child must still be the one the parent is awaiting. A parent that is itself finishing
    // has cleared nestedChild, so its emptied coroutine handle is not touched.
    if (parent == NoSlot || _links[parent].nestedChild != HandleOf(index)) return false;
    RoutinePromise& parentPromise = _slots[parent].coroutine.promise();
    if (!parentPromise._catchesNestedFailure) return false;
    parentPromise._nestedFailure = exception;
    return true;
}

void RoutineScheduler::ResumeWaitersOf(uint32_t index, bool now) {
    while (_links[index].firstWaiter != NoSlot) {
        const auto waiterIndex = static_cast<uint32_t>(_links[index].firstWaiter);
        SlotLinks& waiter = _links[waiterIndex];
        // The waiter is unlinked before it is resumed, since it may run to its end and have its
        // slot freed and reused inside ResumeSlot.
        _links[index].firstWaiter = waiter.nextWaiter;
        waiter.nextWaiter = NoSlot;
        waiter.awaited = {};
        waiter.nestedChild = {};
        // After a normal end or a failure the waiters run at once, inside this call.
        if (now) {
            ResumeSlot(waiterIndex, _slots[waiterIndex].coroutine);
        } else {
            // Stopped, perhaps from inside another component's call: the waiter carries on in
            // the next Resume pass rather than here.
            Slot& slot = _slots[waiterIndex];
            slot.wait = WaitKind::NextFrame;
            slot.waitStamp = FrameStamp() - 1;  // due in the next pass, even this frame's
            _nextFrame.push_back({slot.coroutine, waiterIndex, slot.generation});
        }
    }
}

void RoutineScheduler::Enlist(std::vector<Entry>& list, uint32_t index, WaitKind kind) {
    Slot& slot = _slots[index];
    // No entry is needed, because ResumeSlot finishes the routine as soon as control returns to
    // it.
    if (slot.stopRequested) return;  // freed as soon as it suspends
    slot.wait = kind;
    // Stamped with the current frame so that a wait begun in frame 120 before that frame's pass is
    // not ended by it, but by the pass of frame 121.
    slot.waitStamp = FrameStamp();
    list.push_back({slot.coroutine, index, slot.generation});
}

uint32_t RoutineScheduler::FrameStamp() const { return static_cast<uint32_t>(_time.FrameCount()); }

bool RoutineScheduler::IsReady(uint32_t index) {
    const Slot& slot = _slots[index];
    const bool laterFrame = slot.waitStamp != FrameStamp();
    switch (slot.wait) {
        case WaitKind::NextFrame: return laterFrame;
        // Both conditions matter: a wait of 0 seconds has its wake time reached at once, yet still
        // lasts until a later frame.
        case WaitKind::GameSeconds: return laterFrame && _time.GameTime() + WaitTolerance >= _links[index].wakeTime;
        case WaitKind::RealSeconds: return laterFrame && _time.UnscaledTime() + WaitTolerance >= _links[index].wakeTime;
        case WaitKind::Predicate: {
            const SlotLinks& links = _links[index];
            // Copied out because the predicate may start routines and grow _links, which would
            // leave the reference dangling.
            const auto predicate = links.predicate;
            void* state = links.predicateState;
            const bool resumeWhen = links.resumeWhen;
            try {
                return predicate(state) == resumeWhen;
            } catch (...) {
                Log::Exception(std::current_exception(), _links[index].owner);
                // A predicate that throws ends its routine. The false below then leads ProcessList
                // to check the entry again and drop it.
                StopSlot(index);
                return false;
            }
        }
        default: return true;
    }
}

void RoutineScheduler::ProcessList(std::vector<Entry>& list, uint32_t kinds, bool alwaysReady) {
    // Only the entries present at the start take part; waits begun during the pass are appended
    // after them and kept for the next pass. Kept entries are packed in front, then the consumed
    // range is erased: the list's capacity is reused, never reallocated.
    const size_t count = list.size();
    const uint32_t stamp = FrameStamp();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        // A copy, because resumed code may append to this list and move its storage.
        const Entry entry = list[i];
        auto isCurrent = [&] {
            const Slot& slot = _slots[entry.index];
            // A routine has one entry at a time, so a matching generation waiting in one of
            // this list's kinds is the routine this entry was made for.
            return slot.inUse && slot.generation == entry.generation && (KindBit(slot.wait) & kinds) != 0;
        };
        if (!isCurrent()) continue;
        const Slot& slot = _slots[entry.index];
        // The common wait is checked here; the others in IsReady.
        const bool ready = alwaysReady || (slot.wait == WaitKind::NextFrame ? slot.waitStamp != stamp : IsReady(entry.index));
        if (!ready) {
            // Checked again because IsReady may have run a predicate that stopped the routine.
            // Writing at kept is harmless to unread entries, as kept never passes i.
            if (isCurrent()) list[kept++] = entry;
            continue;
        }
        ResumeSlot(entry.index, entry.coroutine);
    }
    // With five entries at the start, of which the first and third are not ready, kept is 2: those
    // two sit in front, positions 2 to 4 are erased, and waits added during the pass move up
    // behind them.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace Engine
