#pragma once
// Runs the tweens and sequences of one loop, in FramePhase::Tweens (after routines and tasks,
// before LateUpdate). Every frame each playing tween advances by the frame's delta (scaled, or
// unscaled for SetUnscaledTime tweens), renders its value and calls its callbacks.
//
// Timing rules:
// - A tween created before the pass (in Update, a routine...) gets its first advance in this
//   frame's pass; one created during the pass (in a tween callback) starts on the next pass.
// - A tween's start value is read when it starts, after its delay.
// - Killing any tween inside any callback is safe; the slot is reused only after the pass.
// Slots are pooled: an idle pass and a steady running frame allocate nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/FramePhases.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValues.h"

namespace Engine {

class Time;

class TweenManager final : public IFramePhaseHandler {
public:
    static constexpr Ease DefaultEase = Ease::OutQuad;
    static constexpr Ease DefaultSequenceEase = Ease::Linear;

    explicit TweenManager(const Time& time);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A tween of any tweenable value through a getter and a setter.
    template <TweenableValue T>
    Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
             T end, double duration) {
        return ToProperty(std::make_unique<ValueProperty<T>>(std::move(getter), std::move(setter), end), duration);
    }
    // A tween of a property with its own shape (see TweenShapes.h). A null property is refused
    // with an error log (an inactive handle).
    Tween ToProperty(std::unique_ptr<ITweenProperty> property, double duration);
    Sequence CreateSequence();

    // Kill top-level tweens; the count of tweens killed.
    size_t KillById(std::string_view id, bool complete = false);
    template <class T>
    size_t KillByTarget(const T& target, bool complete = false) {
        return KillByTargetKey(TweenTarget::Of(target).key, complete);
    }
    size_t KillAll(bool complete = false);
    // A top-level tween with this id or target is alive (playing or paused).
    bool IsTweeningId(std::string_view id) const;
    template <class T>
    bool IsTweeningTarget(const T& target) const {
        return IsTweeningTargetKey(TweenTarget::Of(target).key);
    }
    // Top-level tweens alive.
    size_t ActiveCount() const;

    // One pass: advances every playing top-level tween by its delta.
    void Advance(double scaledDelta, double unscaledDelta);
    void OnFramePhase(FramePhase phase) override;

private:
    friend class Tween;
    friend class Sequence;
    static constexpr uint32_t NoSlot = UINT32_MAX;

    struct Slot;
    struct SequenceEntry {
        double start = 0.0;
        uint32_t slot = NoSlot;           // a tween, or
        std::function<void()> callback;   // a callback
    };

    // ---- handles ----
    Slot* Resolve(const Tween& handle);
    const Slot* Resolve(const Tween& handle) const;
    // The slot when the handle is alive and not inside a sequence; logs a warning naming the
    // action otherwise.
    Slot* ResolveControllable(const Tween& handle, std::string_view action);
    Slot* ResolveEditableSequence(const Tween& handle, std::string_view action);
    Tween HandleOf(uint32_t index);

    // ---- slots ----
    uint32_t Allocate(bool isSequence);
    void KillNow(uint32_t index);
    void CompleteNow(uint32_t index);
    void Release(uint32_t index);
    void BeginDispatch() { ++_dispatchDepth; }
    void EndDispatch();
    void Compact();
    size_t KillByTargetKey(const void* key, bool complete);
    bool IsTweeningTargetKey(const void* key) const;
    template <class Match>
    size_t KillMatching(Match match, bool complete);

    // ---- timeline ----
    void AdvanceTopLevel(uint32_t index, double delta);
    // Moves a tween to a position of its own timeline (seconds since it began, delay included).
    void RenderAt(uint32_t index, double elapsed);
    void ApplyValue(Slot& slot, double position);
    void RenderSequence(uint32_t index, double fromPosition, double toPosition);
    // Places the children of a sequence at a time inside one loop of it.
    void RenderChildren(uint32_t index, double time);
    void RewindChildren(uint32_t index);
    bool AddToSequence(const Tween& sequence, const Tween& tween, double start, std::string_view action);
    void AddCallbackToSequence(const Tween& sequence, double start, std::function<void()> callback,
                               std::string_view action);
    void InsertEntry(Slot& sequence, SequenceEntry entry);

    bool TargetGone(const Slot& slot) const;
    void Fire(Slot& slot, std::function<void()> Slot::*callback);
    void FireEntry(Slot& sequence, size_t entry);

    const Time& _time;
    // Boxed: a slot keeps its address while callbacks create more tweens.
    std::vector<std::unique_ptr<Slot>> _slots;
    std::vector<uint32_t> _free;
    std::vector<uint32_t> _topLevel;  // in creation order
    int _dispatchDepth = 0;
    bool _needsCompaction = false;
};

}  // namespace Engine
