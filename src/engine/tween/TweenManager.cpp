/*
 * Runs tweens and sequences held in reusable slots that handles reach by index and generation. On
 * the tween phase Advance walks the top-level slots, and RenderAt moves one to a given time: a
 * plain tween applies its eased value, while a sequence places its children by calling RenderAt on
 * them. Callbacks may create, kill or restart tweens at any of these points, so a kill just marks
 * the slot dead. Compact releases dead slots once the outermost BeginDispatch / EndDispatch pair
 * closes, which keeps slot references and list positions valid during a pass.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// As a length, this makes the end checks of an endless tween fail at any finite time.
constexpr double Infinite = std::numeric_limits<double>::infinity();
// Frame deltas are sums of clock differences: a tween 0.2 s long ends on the tenth 0.02 s frame.
constexpr double TimeTolerance = 1e-9;
// A sequence's time before it first placed its children: callbacks at time 0 still fire.
constexpr double BeforeStart = -1.0;

struct LoopPosition {
    int64_t loop = 0;
    double local = 0.0;
};

}  // namespace

// The state of one tween or sequence. Slots are allocated one by one on the heap, so a reference
// to one survives when a callback creates tweens and the slot list grows.
struct TweenManager::Slot {
    // Raised at every kill and kept by Clear, so handles to an earlier tween don't match a later
    // one in the same slot. It skips 0, the generation of a default handle.
    uint32_t generation = 1;
    bool inUse = false;  // holds a tween (alive, or killed and waiting for the end of the pass)
    bool alive = false;
    bool isSequence = false;
    bool started = false;
    // Set when the end is reached and cleared when the tween is rendered before its end, so
    // onComplete fires once per arrival and a looping sequence can complete its children again.
    bool reachedEnd = false;
    bool playing = true;
    bool unscaled = false;
    bool relative = false;
    uint32_t parent = NoSlot;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = DefaultEase;
    double delay = 0.0;
    double duration = 0.0;
    // Seconds since the start with the delay included; for a child, counted from the start of its
    // entry.
    double elapsed = 0.0;
    // The eased time inside the loop at which the children were last placed. RenderChildren
    // compares it with the new time to find the direction and the callbacks passed.
    double sequenceTime = BeforeStart;
    // Where Join places the next tween.
    double lastAddedStart = 0.0;
    EaseCurve curve;
    std::string id;
    TweenTarget target;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::unique_ptr<ITweenProperty> property;
    std::vector<SequenceEntry> entries;

    bool Finite() const { return loops >= 0; }
    // Delay plus every loop.
    double Length() const { return Finite() ? delay + duration * loops : Infinite; }
    double PlayLength() const { return Finite() ? duration * loops : Infinite; }

    LoopPosition At(double position) const {
        // Without a duration there is nothing to divide by, so the last loop is reported. LoopTime
        // then takes t as 1, which an odd yoyo loop turns into 0.
        if (duration <= 0.0) return {Finite() ? loops - 1 : 0, 0.0};
        const double loop = std::floor(position / duration);
        // The end belongs to the last loop, not to the start of one more. With duration 2 and 3
        // loops, position 5 gives loop 2 at 1 s and position 6 gives loop 2 at 2 s.
        if (Finite() && loop >= loops) return {loops - 1, duration};
        return {static_cast<int64_t>(loop), position - loop * duration};
    }
    // Normalised time inside a loop, run backwards on the odd loops of a yoyo.
    double LoopTime(LoopPosition at) const {
        double t = duration > 0.0 ? at.local / duration : 1.0;
        if (loopType == LoopType::Yoyo && at.loop % 2 == 1) t = 1.0 - t;
        return t;
    }
    // A custom curve takes precedence over the enumerator, and its result is passed on unclamped.
    double Progress(double t) const { return curve ? curve(t) : EvaluateEase(ease, t); }

    const ILogContext* Context() const { return ObjectRegistry::Resolve(target.object); }

    void Clear() {
        inUse = alive = isSequence = started = reachedEnd = unscaled = relative = false;
        playing = true;
        parent = NoSlot;
        loops = 1;
        loopType = LoopType::Restart;
        ease = DefaultEase;
        delay = duration = elapsed = lastAddedStart = 0.0;
        sequenceTime = BeforeStart;
        curve = nullptr;
        id.clear();
        target = {};
        onStart = onUpdate = onComplete = onKill = nullptr;
        property.reset();
        entries.clear();
    }
};

namespace {

// Calls a tween's property or callback. An exception is logged whole, with the target as
// context if it still exists once the call has failed (the call may have destroyed it).
template <class Call>
void CallLogged(ObjectId target, Call&& call) {
    // An exception must not leave this function: the callers pair BeginDispatch and EndDispatch by
    // hand, and a skipped EndDispatch would hold back compaction from then on.
    try {
        call();
    } catch (...) {
        Log::Exception(std::current_exception(), ObjectRegistry::Resolve(target));
    }
}

}  // namespace

// ---- TweenTarget ----

TweenTarget TweenTarget::OfObject(const void* key, const Object& object) {
    // The kind is found once here, so TargetGone can use plain static casts on each pass.
    Kind kind = Kind::Object;
    if (dynamic_cast<const SceneObject*>(&object)) {
        kind = Kind::SceneObject;
    } else if (dynamic_cast<const Component*>(&object)) {
        kind = Kind::Component;
    }
    return {key, object.Id(), kind};
}

// ---- TweenManager ----

TweenManager::TweenManager(const Time& time) : _time(time) {}

// Defined where Slot is complete, as std::unique_ptr needs in order to delete it.
TweenManager::~TweenManager() = default;

Tween TweenManager::ToProperty(std::unique_ptr<ITweenProperty> property, double duration) {
    if (!property) {
        Log::Error("Tween: a tween needs a property to animate");
        // The empty handle has no manager, so settings chained onto it do nothing.
        return {};
    }
    const uint32_t index = Allocate(false);
    Slot& slot = *_slots[index];
    slot.property = std::move(property);
    slot.duration = std::max(0.0, duration);
    return HandleOf(index);
}

Sequence TweenManager::CreateSequence() {
    const uint32_t index = Allocate(true);
    // A sequence's ease bends its whole timeline, so it gets a default of its own instead of the
    // one for tweens.
    _slots[index]->ease = DefaultSequenceEase;
    return Sequence(this, index, _slots[index]->generation);
}

uint32_t TweenManager::Allocate(bool isSequence) {
    uint32_t index = 0;
    // A reused slot was cleared by Release but keeps its generation, so old handles stay inactive.
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.push_back(std::make_unique<Slot>());
    }
    Slot& slot = *_slots[index];
    slot.inUse = slot.alive = true;
    slot.isSequence = isSequence;
    _topLevel.push_back(index);
    return index;
}

Tween TweenManager::HandleOf(uint32_t index) { return Tween(this, index, _slots[index]->generation); }

TweenManager::Slot* TweenManager::Resolve(const Tween& handle) {
    return const_cast<Slot*>(static_cast<const TweenManager*>(this)->Resolve(handle));
}

const TweenManager::Slot* TweenManager::Resolve(const Tween& handle) const {
    if (handle._manager != this || handle._index >= _slots.size()) return nullptr;
    const Slot& slot = *_slots[handle._index];
    return slot.alive && slot.generation == handle._generation ? &slot : nullptr;
}

// Used by the calls that control playback. A dead handle gives null silently, a child gives null
// with a warning; settings go through Resolve and so still reach a child.
TweenManager::Slot* TweenManager::ResolveControllable(const Tween& handle, std::string_view action) {
    Slot* slot = Resolve(handle);
    if (slot && slot->parent != NoSlot) {
        Log::Warning("Tween: " + std::string(action) + " refused: a tween inside a sequence is controlled by the sequence",
                     slot->Context());
        return nullptr;
    }
    return slot;
}

void TweenManager::EndDispatch() {
    // A kill made inside a callback closes a nested pair and leaves the lists alone; the outermost
    // pair does the compaction.
    if (--_dispatchDepth == 0 && _needsCompaction) Compact();
}

void TweenManager::Compact() {
    _needsCompaction = false;
    std::erase_if(_topLevel, [this](uint32_t index) {
        Slot& slot = *_slots[index];
        // The entry leaves the list but its slot is kept. Release frees it later, together with
        // the sequence that holds it.
        if (slot.parent != NoSlot) return true;  // owned by a sequence now
        if (slot.alive) return false;
        Release(index);
        return true;
    });
}

void TweenManager::KillNow(uint32_t index) {
    Slot& slot = *_slots[index];
    if (!slot.alive) return;
    // Marked dead before any callback runs, so onKill already sees inactive handles, a repeated
    // kill returns early, and a child's onKill can't add entries to the list being walked below.
    slot.alive = false;
    if (++slot.generation == 0) slot.generation = 1;
    _needsCompaction = true;
    for (const SequenceEntry& entry : slot.entries) {
        if (entry.slot != NoSlot) KillNow(entry.slot);
    }
    // Children are killed first, so their onKill callbacks run before the one of the sequence.
    Fire(slot, &Slot::onKill);
}

void TweenManager::Release(uint32_t index) {
    Slot& slot = *_slots[index];
    // Keeps an index from entering the free list twice, which would give two tweens the same slot.
    if (!slot.inUse) return;
    for (const SequenceEntry& entry : slot.entries) {
        if (entry.slot != NoSlot) Release(entry.slot);
    }
    slot.Clear();
    _free.push_back(index);
}

void TweenManager::CompleteNow(uint32_t index) {
    Slot& slot = *_slots[index];
    double end = slot.Length();
    // Length is infinite here, so the next loop boundary is taken. Delay 1, duration 2 and elapsed
    // 6 give position 5, loop 2 and a time of 1 + 3 * 2 = 7.
    if (!slot.Finite()) {
        const double position = std::max(0.0, slot.elapsed - slot.delay);
        end = slot.delay + static_cast<double>(slot.At(position).loop + 1) * slot.duration;
    }
    RenderAt(index, end);
    if (!slot.alive) return;
    // RenderAt finds no end on a tween that loops forever, so its completion is fired here.
    if (!slot.reachedEnd) {
        slot.reachedEnd = true;
        Fire(slot, &Slot::onComplete);
    }
    if (slot.alive && slot.reachedEnd) KillNow(index);
}

// ---- kill and query ----

template <class Match>
size_t TweenManager::KillMatching(Match match, bool complete) {
    BeginDispatch();
    size_t killed = 0;
    // By index: callbacks may create tweens (they are not matched) or kill others.
    const size_t count = _topLevel.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = _topLevel[i];
        Slot& slot = *_slots[index];
        // The list can still hold dead tweens and tweens that were put in a sequence since the
        // last compaction.
        if (!slot.alive || slot.parent != NoSlot || !match(slot)) continue;
        ++killed;
        if (complete) CompleteNow(index);
        // Does nothing if CompleteNow has killed the tween already. It also ends a tween that its
        // own onComplete restarted.
        KillNow(index);
    }
    EndDispatch();
    return killed;
}

size_t TweenManager::KillById(std::string_view id, bool complete) {
    return KillMatching([id](const Slot& slot) { return slot.id == id; }, complete);
}

size_t TweenManager::KillByTargetKey(const void* key, bool complete) {
    // Tweens without a target have a null key, so a null argument would match them all.
    if (!key) return 0;
    return KillMatching([key](const Slot& slot) { return slot.target.key == key; }, complete);
}

size_t TweenManager::KillAll(bool complete) {
    return KillMatching([](const Slot&) { return true; }, complete);
}

bool TweenManager::IsTweeningId(std::string_view id) const {
    return std::any_of(_topLevel.begin(), _topLevel.end(), [this, id](uint32_t index) {
        const Slot& slot = *_slots[index];
        return slot.alive && slot.parent == NoSlot && slot.id == id;
    });
}

bool TweenManager::IsTweeningTargetKey(const void* key) const {
    if (!key) return false;
    return std::any_of(_topLevel.begin(), _topLevel.end(), [this, key](uint32_t index) {
        const Slot& slot = *_slots[index];
        return slot.alive && slot.parent == NoSlot && slot.target.key == key;
    });
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(_topLevel.begin(), _topLevel.end(), [this](uint32_t index) {
        const Slot& slot = *_slots[index];
        return slot.alive && slot.parent == NoSlot;
    }));
}

// ---- the pass ----

void TweenManager::OnFramePhase(FramePhase phase) {
    if (phase == FramePhase::Tweens) Advance(_time.DeltaTime(), _time.UnscaledDeltaTime());
}

void TweenManager::Advance(double scaledDelta, double unscaledDelta) {
    if (_topLevel.empty()) return;
    BeginDispatch();
    // Tweens created by callbacks are appended past count: they start on the next pass.
    const size_t count = _topLevel.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = _topLevel[i];
        Slot& slot = *_slots[index];
        if (!slot.alive || slot.parent != NoSlot) continue;
        // Checked before the playing flag, so a paused tween dies with its target too.
        if (TargetGone(slot)) {
            KillNow(index);
            continue;
        }
        if (!slot.playing) continue;
        AdvanceTopLevel(index, slot.unscaled ? unscaledDelta : scaledDelta);
    }
    EndDispatch();
}

bool TweenManager::TargetGone(const Slot& slot) const {
    // Generation 0 is taken to mean that no object is watched, so such a tween doesn't end with
    // its target.
    if (slot.target.object.generation == 0) return false;
    const Object* object = ObjectRegistry::Resolve(slot.target.object);
    if (!object) return true;
    // Objects that are neither scene objects nor components have no active state to test; existing
    // is enough.
    switch (slot.target.kind) {
        case TweenTarget::Kind::SceneObject: return !static_cast<const SceneObject*>(object)->ActiveInHierarchy();
        case TweenTarget::Kind::Component:
            return !static_cast<const Component*>(object)->GameObject().ActiveInHierarchy();
        default: return false;
    }
}

void TweenManager::AdvanceTopLevel(uint32_t index, double delta) {
    Slot& slot = *_slots[index];
    const double elapsed = slot.elapsed + delta;
    // A frame that passes the end is cut back to it: with length 0.5, elapsed 0.49 and delta 0.02
    // the tween is rendered at 0.5, not 0.51.
    RenderAt(index, elapsed + TimeTolerance >= slot.Length() ? slot.Length() : elapsed);
    // A Restart called from onComplete clears reachedEnd, and the tween then lives on.
    if (slot.alive && slot.reachedEnd && slot.Finite()) KillNow(index);
}

// Moves one tween to a time that includes its delay. The order is Begin and onStart on the first
// render, then the value or the children, onUpdate, and onComplete. Callers keep a dispatch open,
// so the slot still exists after a callback kills it, and alive is tested again after each step.
void TweenManager::RenderAt(uint32_t index, double elapsed) {
    Slot& slot = *_slots[index];
    // Read before elapsed is overwritten, because a sequence needs both ends of the move.
    const double previousPosition = std::max(0.0, slot.elapsed - slot.delay);
    slot.elapsed = elapsed;
    if (!slot.started) {
        if (elapsed + TimeTolerance < slot.delay) return;
        // From here on From is refused and a sequence can no longer be edited. A restart leaves
        // the flag set, so Begin and onStart don't run again.
        slot.started = true;
        if (slot.property) CallLogged(slot.target.object, [&] { slot.property->Begin(slot.relative); });
        Fire(slot, &Slot::onStart);
        if (!slot.alive) return;
    }
    // A started tween sent back into its delay is shown at its start value.
    const double position = std::max(0.0, elapsed - slot.delay);
    if (slot.isSequence) {
        RenderSequence(index, previousPosition, position);
    } else {
        ApplyValue(slot, position);
    }
    if (!slot.alive) return;
    Fire(slot, &Slot::onUpdate);
    if (!slot.alive) return;
    const bool atEnd = position >= slot.PlayLength();
    if (atEnd && !slot.reachedEnd) {
        slot.reachedEnd = true;
        Fire(slot, &Slot::onComplete);
    } else if (!atEnd) {
        slot.reachedEnd = false;
    }
}

void TweenManager::ApplyValue(Slot& slot, double position) {
    // With duration 2, two yoyo loops and a linear ease, position 2.5 is loop 1 at 0.5 s. That is
    // t = 0.25, played backwards as 0.75.
    CallLogged(slot.target.object, [&] { slot.property->Apply(slot.Progress(slot.LoopTime(slot.At(position)))); });
}

void TweenManager::RenderSequence(uint32_t index, double fromPosition, double toPosition) {
    Slot& slot = *_slots[index];
    if (toPosition < fromPosition) {  // a restart: back to the start, then forward
        RewindChildren(index);
        fromPosition = 0.0;
    }
    if (!slot.alive) return;
    const double length = slot.duration;
    // All entries lie at time 0, and there is no loop length to step through.
    if (length <= 0.0) {
        RenderChildren(index, 0.0);
        return;
    }
    const auto timeAt = [&slot, length](LoopPosition at) {
        // The ease bends the time the children see: InQuad halfway through a 4 s timeline places
        // them at 0.25 * 4 = 1 s.
        return std::clamp(slot.Progress(slot.LoopTime(at)), 0.0, 1.0) * length;
    };
    const LoopPosition to = slot.At(toPosition);
    // Every loop boundary crossed is played out, so callbacks and children see each loop end.
    for (int64_t loop = slot.At(fromPosition).loop; loop < to.loop; ++loop) {
        // Moving from 0.9 to 2.2 on a linear 1 s timeline renders the ends of loops 0 and 1 here,
        // and the last 0.2 s after the loop.
        RenderChildren(index, timeAt({loop, length}));
        if (!slot.alive) return;
        // The next loop starts again from before 0, so callbacks at 0 fire again and the jump back
        // doesn't count as playing backwards. A yoyo keeps the time, since it turns around from
        // that very point.
        if (slot.loopType == LoopType::Restart) slot.sequenceTime = BeforeStart;
    }
    RenderChildren(index, timeAt(to));
}

void TweenManager::RewindChildren(uint32_t index) {
    Slot& slot = *_slots[index];
    // Latest first, so the earliest child sets a shared property last. Callback entries are
    // skipped and don't fire during a rewind.
    for (size_t i = slot.entries.size(); i-- > 0 && slot.alive;) {
        const uint32_t child = slot.entries[i].slot;
        if (child != NoSlot && _slots[child]->started) RenderAt(child, 0.0);
    }
    slot.sequenceTime = BeforeStart;
}

void TweenManager::RenderChildren(uint32_t index, double time) {
    Slot& slot = *_slots[index];
    const double previous = slot.sequenceTime;
    const bool forward = time >= previous;
    slot.sequenceTime = time;
    // Backwards, latest first: children not reached go back to their start, so the earlier
    // children rendered after them win on a shared property; callbacks passed backwards fire.
    for (size_t i = slot.entries.size(); i-- > 0 && slot.alive;) {
        const SequenceEntry& entry = slot.entries[i];
        if (entry.slot == NoSlot) {
            // The range includes the new time but not the previous one. A callback at the turning
            // point of a yoyo fired on arrival and doesn't fire again when time turns back.
            if (!forward && entry.start >= time && entry.start < previous) FireEntry(slot, i);
            continue;
        }
        const Slot& child = *_slots[entry.slot];
        // A child that is at its start already is left alone, and so is one whose target is gone.
        if (time < entry.start && child.started && child.elapsed > 0.0 && !TargetGone(child)) RenderAt(entry.slot, 0.0);
    }
    // Forwards, earliest first: children reached are placed at their own time.
    for (size_t i = 0; i < slot.entries.size() && slot.alive; ++i) {
        const SequenceEntry& entry = slot.entries[i];
        if (entry.slot == NoSlot) {
            // The range excludes the previous time: a callback at 1 fires on the move from 0.5 to
            // 1, not on the one from 1 to 1.5.
            if (forward && entry.start > previous && entry.start <= time) FireEntry(slot, i);
            continue;
        }
        if (time < entry.start) continue;
        const Slot& child = *_slots[entry.slot];
        // A child is held at its end once passed: start 1, length 0.5 and time 3 give 0.5.
        const double childElapsed = std::min(time - entry.start, child.Length());
        // A finished child is not applied again on later frames, so it doesn't overwrite a later
        // child on the same property. A child whose target is gone is skipped while the rest of
        // the sequence plays on.
        if ((!child.started || child.elapsed != childElapsed) && !TargetGone(child)) RenderAt(entry.slot, childElapsed);
    }
}

// ---- callbacks ----

void TweenManager::Fire(Slot& slot, std::function<void()> Slot::*callback) {
    std::function<void()>& stored = slot.*callback;
    if (!stored) return;
    // Moved out while it runs, so the callback may replace itself or kill its tween.
    std::function<void()> call = std::move(stored);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
    // test below.
    stored = nullptr;
    CallLogged(slot.target.object, call);
    // Put back for the next call, unless the callback stored a replacement in the meantime.
    if (slot.inUse && !(slot.*callback)) slot.*callback = std::move(call);
}

void TweenManager::FireEntry(Slot& sequence, size_t entry) {
    // Moved out and put back as in Fire, because later loops call it again.
    std::function<void()> call = std::move(sequence.entries[entry].callback);
    CallLogged(sequence.target.object, call);
    if (sequence.inUse && entry < sequence.entries.size()) sequence.entries[entry].callback = std::move(call);
}

// ---- sequences ----

TweenManager::Slot* TweenManager::ResolveEditableSequence(const Tween& handle, std::string_view action) {
    Slot* slot = Resolve(handle);
    std::string refusal;
    if (!slot) {
        refusal = "the sequence is not active";
    } else if (!slot->isSequence) {
        refusal = "the tween is not a sequence";
    } else if (slot->started) {
        refusal = "the sequence has started";
    } else if (slot->parent != NoSlot) {
        refusal = "the sequence is inside another sequence";
    } else {
        return slot;
    }
    Log::Error("Sequence: " + std::string(action) + " refused: " + refusal);
    return nullptr;
}

// Moves a top-level tween under a sequence. All checks come before the first change, so a refused
// tween keeps running on its own.
bool TweenManager::AddToSequence(const Tween& sequence, const Tween& tween, double start, std::string_view action) {
    Slot* owner = ResolveEditableSequence(sequence, action);
    if (!owner) return false;
    Slot* child = Resolve(tween);
    std::string refusal;
    if (!child) {
        refusal = "the tween is not active";
    } else if (child == owner) {
        // Longer cycles can't form either: a sequence with a parent is not editable, so it can't
        // take in its own ancestor.
        refusal = "a sequence can't contain itself";
    } else if (child->parent != NoSlot) {
        refusal = "the tween is in a sequence already";
    } else if (child->started) {
        refusal = "the tween has started";
    } else if (!child->Finite()) {
        refusal = "the tween loops forever";
    } else {
        child->parent = sequence._index;
        // Clears an earlier Pause, because Play is refused once the tween is a child.
        child->playing = true;
        _needsCompaction = true;
        // During a pass the list is being walked by index, so the removal waits for EndDispatch.
        if (_dispatchDepth == 0) Compact();
        // The child's delay and loops are counted once, here, so they need to be set before it is
        // added. Start 0.5, delay 0.2 and duration 1 extend a 1 s sequence to 1.7 s.
        owner->duration = std::max(owner->duration, start + child->Length());
        owner->lastAddedStart = start;
        InsertEntry(*owner, {start, tween._index, nullptr});
        return true;
    }
    Log::Error("Sequence: " + std::string(action) + " refused: " + refusal);
    return false;
}

void TweenManager::AddCallbackToSequence(const Tween& sequence, double start, std::function<void()> callback,
                                         std::string_view action) {
    Slot* owner = ResolveEditableSequence(sequence, action);
    if (!owner) return;
    if (!callback) {
        Log::Error("Sequence: " + std::string(action) + " refused: the callback is empty");
        return;
    }
    // A callback placed past the end extends the timeline, so it can be reached.
    owner->duration = std::max(owner->duration, start);
    owner->lastAddedStart = start;
    InsertEntry(*owner, {start, NoSlot, std::move(callback)});
}

void TweenManager::InsertEntry(Slot& sequence, SequenceEntry entry) {
    // Kept in start order; entries at the same time stay in the order they were added.
    auto at = std::upper_bound(sequence.entries.begin(), sequence.entries.end(), entry.start,
                               [](double start, const SequenceEntry& other) { return start < other.start; });
    sequence.entries.insert(at, std::move(entry));
}

// ---- Tween handle ----

bool Tween::IsActive() const { return _manager && _manager->Resolve(*this); }

bool Tween::IsPlaying() const {
    const auto* slot = _manager ? _manager->Resolve(*this) : nullptr;
    // A child reports its own flag, not whether its sequence is paused.
    return slot && slot->playing;
}

double Tween::Duration() const {
    const auto* slot = _manager ? _manager->Resolve(*this) : nullptr;
    return slot ? slot->duration : 0.0;
}

template <class Change>
Tween& Tween::Configure(Change change) {
    if (_manager) {
        // Uses Resolve, so a dead handle changes nothing and the chain goes on.
        if (auto* slot = _manager->Resolve(*this)) change(*slot);
    }
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    return Configure([seconds](auto& slot) { slot.delay = std::max(0.0, seconds); });
}

Tween& Tween::SetEase(Ease ease) {
    return Configure([ease](auto& slot) {
        slot.ease = ease;
        // Progress prefers a curve, so an old one would hide the new ease.
        slot.curve = nullptr;
    });
}

Tween& Tween::SetEaseCurve(EaseCurve curve) {
    return Configure([&curve](auto& slot) {
        // The ease Progress uses if the given curve is empty.
        slot.ease = Ease::Linear;
        slot.curve = std::move(curve);
    });
}

Tween& Tween::SetLoops(int count, LoopType type) {
    return Configure([count, type](auto& slot) {
        // A count of -5 is stored as -1 and a count of 0 as 1.
        slot.loops = count < 0 ? InfiniteLoops : std::max(1, count);
        slot.loopType = type;
    });
}

Tween& Tween::SetRelative(bool relative) {
    return Configure([relative](auto& slot) { slot.relative = relative; });
}

Tween& Tween::SetFromValue(const void* value, const std::type_info& type) {
    return Configure([&](auto& slot) {
        if (!slot.property || slot.started) {
            Log::Error(std::string("Tween: From refused: ") +
                           (slot.property ? "the tween has started" : "a sequence has no value of its own"),
                       slot.Context());
            return;
        }
        bool accepted = false;
        // If SetFrom throws, accepted stays false and the refusal is logged after the exception.
        CallLogged(slot.target.object, [&] { accepted = slot.property->SetFrom(value, type); });
        if (!accepted) Log::Error("Tween: From refused: the value is not of the tween's type", slot.Context());
    });
}

Tween& Tween::SetId(std::string id) {
    return Configure([&id](auto& slot) { slot.id = std::move(id); });
}

Tween& Tween::SetTargetKey(TweenTarget target) {
    return Configure([target](auto& slot) { slot.target = target; });
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    return Configure([unscaled](auto& slot) { slot.unscaled = unscaled; });
}

Tween& Tween::OnStart(std::function<void()> callback) {
    // There is one callback per event, so a second call replaces the first; the three setters
    // below work the same way.
    return Configure([&callback](auto& slot) { slot.onStart = std::move(callback); });
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    return Configure([&callback](auto& slot) { slot.onUpdate = std::move(callback); });
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    return Configure([&callback](auto& slot) { slot.onComplete = std::move(callback); });
}

Tween& Tween::OnKill(std::function<void()> callback) {
    return Configure([&callback](auto& slot) { slot.onKill = std::move(callback); });
}

void Tween::Pause() {
    if (auto* slot = _manager ? _manager->ResolveControllable(*this, "Pause") : nullptr) slot->playing = false;
}

void Tween::Play() {
    if (auto* slot = _manager ? _manager->ResolveControllable(*this, "Play") : nullptr) slot->playing = true;
}

void Tween::Restart() {
    auto* slot = _manager ? _manager->ResolveControllable(*this, "Restart") : nullptr;
    if (!slot) return;
    // Callbacks of the render may kill the tween; the open dispatch keeps its slot in place for
    // the lines below.
    _manager->BeginDispatch();
    // A tween that hasn't started has no value to put back, so its delay just counts from 0 again.
    if (slot->started) _manager->RenderAt(_index, 0.0);
    if (slot->alive) {
        slot->elapsed = 0.0;
        slot->reachedEnd = false;
        slot->playing = true;
    }
    _manager->EndDispatch();
}

void Tween::Complete() { Kill(true); }

void Tween::Kill(bool complete) {
    // The name passed on appears in the warning if the tween belongs to a sequence.
    if (!_manager || !_manager->ResolveControllable(*this, complete ? "Complete" : "Kill")) return;
    _manager->BeginDispatch();
    if (complete) _manager->CompleteNow(_index);
    _manager->KillNow(_index);
    _manager->EndDispatch();
}

// ---- Sequence handle ----

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* slot = _manager ? _manager->Resolve(*this) : nullptr) {
        // The current duration is the end of the timeline: appending 1 s and then 2 s gives starts
        // 0 and 1 and a duration of 3.
        _manager->AddToSequence(*this, tween, slot->duration, "Append");
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* slot = _manager ? _manager->Resolve(*this) : nullptr) {
        // After a 1 s tween and an appended interval of 0.5 s, a joined tween starts at 1, along
        // with the interval.
        _manager->AddToSequence(*this, tween, slot->lastAddedStart, "Join");
    }
    return *this;
}

Sequence& Sequence::Insert(double atSeconds, const Tween& tween) {
    if (_manager) _manager->AddToSequence(*this, tween, std::max(0.0, atSeconds), "Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (auto* slot = _manager ? _manager->ResolveEditableSequence(*this, "AppendInterval") : nullptr) {
        // An interval has no entry. It lives on as the longer duration, so one at the end also
        // lengthens every loop.
        slot->lastAddedStart = slot->duration;
        slot->duration += std::max(0.0, seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(double seconds) {
    if (auto* slot = _manager ? _manager->ResolveEditableSequence(*this, "PrependInterval") : nullptr) {
        const double shift = std::max(0.0, seconds);
        // An equal shift keeps the entries in start order, so they needn't be sorted again.
        for (auto& entry : slot->entries) entry.start += shift;
        slot->duration += shift;
        slot->lastAddedStart += shift;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* slot = _manager ? _manager->Resolve(*this) : nullptr) {
        // Starts exactly at the end, so it adds no length and fires when the timeline reaches its
        // duration.
        _manager->AddCallbackToSequence(*this, slot->duration, std::move(callback), "AppendCallback");
    }
    return *this;
}

Sequence& Sequence::InsertCallback(double atSeconds, std::function<void()> callback) {
    if (_manager) _manager->AddCallbackToSequence(*this, std::max(0.0, atSeconds), std::move(callback), "InsertCallback");
    return *this;
}

}  // namespace Engine
