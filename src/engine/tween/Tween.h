#pragma once
// Handles to tweens and sequences run by a TweenManager. A handle is a slot index and a
// generation: once the tween completes or is killed every handle to it is inactive, and calls
// through it do nothing. Settings return the handle so they chain:
//
//   Tweens::Scale(popup, Vector3::One(), 0.3).From(Vector3::Zero()).SetEase(Ease::OutBack)
//       .SetId("popup-open").OnComplete([this] { ShowButtons(); });
//
// A tween inside a sequence is controlled by the sequence only: its own Pause / Play / Restart /
// Complete / Kill are refused with a warning, and KillById / KillByTarget / IsTweening... do not
// see it. It dies with its sequence.

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/Ref.h"
#include "engine/tween/Ease.h"

namespace Engine {

class TweenManager;

enum class LoopType : uint8_t {
    Restart,  // every loop plays from the start value to the end value
    Yoyo,     // odd loops play back from the end value to the start value
};

// What a tween is keyed by: any object, by address. When the object is a kernel Object (a scene
// object or a component) the tween also watches it: it is killed, without completing, once the
// object is destroyed or its scene object is inactive in the hierarchy when the tween is
// advanced.
struct TweenTarget {
    enum class Kind : uint8_t { None, Plain, Object, SceneObject, Component };

    const void* key = nullptr;
    ObjectId object;
    Kind kind = Kind::None;

    template <class T>
    static TweenTarget Of(const T& target) {
        static_assert(!std::is_pointer_v<T>, "pass the target object itself, not a pointer to it");
        if constexpr (std::is_polymorphic_v<T>) {
            const void* key = dynamic_cast<const void*>(&target);
            if (const auto* object = dynamic_cast<const Object*>(&target)) return OfObject(key, *object);
            return {key, {}, Kind::Plain};
        } else {
            return {static_cast<const void*>(&target), {}, Kind::Plain};
        }
    }

private:
    static TweenTarget OfObject(const void* key, const Object& object);
};

class Tween {
public:
    static constexpr int InfiniteLoops = -1;

    Tween() = default;

    // Alive: not yet completed or killed.
    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds of one loop, without the delay.
    double Duration() const;

    Tween& SetDelay(double seconds);
    Tween& SetEase(Ease ease);
    // Replaces the ease with a curve of its own; an empty curve goes back to Linear.
    Tween& SetEaseCurve(EaseCurve curve);
    // count 0 means 1; any negative count loops forever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Starts from value instead of the property's current value, and sets it at once. The type
    // must be the tween's value type exactly (an error is logged otherwise).
    template <class T>
    Tween& From(const T& value) {
        return SetFromValue(&value, typeid(T));
    }
    Tween& SetId(std::string id);
    template <class T>
    Tween& SetTarget(const T& target) {
        return SetTargetKey(TweenTarget::Of(target));
    }
    // Real time: the tween runs at time scale 0 and ignores the maximum delta.
    Tween& SetUnscaledTime(bool unscaled = true);

    // OnStart once when the tween starts (after its delay); OnUpdate every time it renders;
    // OnComplete once when it reaches its end; OnKill when it dies, completed or not.
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    // Back to the start (its delay included) and playing.
    void Restart();
    // Jumps to the end, calls OnComplete and kills it. A tween that loops forever completes at
    // the end of its current loop.
    void Complete();
    void Kill(bool complete = false);

    TweenManager* Manager() const { return _manager; }

protected:
    friend class TweenManager;
    Tween(TweenManager* manager, uint32_t index, uint32_t generation)
        : _manager(manager), _index(index), _generation(generation) {}

    Tween& SetFromValue(const void* value, const std::type_info& type);
    Tween& SetTargetKey(TweenTarget target);
    // Applies a change to the slot of a live handle.
    template <class Change>
    Tween& Configure(Change change);

    TweenManager* _manager = nullptr;
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

// A timeline of tweens and callbacks played as one tween. It must be built before it starts
// (on the next tween pass); tweens put in it must not have started and must not loop forever.
// The whole timeline takes one ease (Linear by default; it is clamped to [0, 1], so Back and
// Elastic overshoot is cut) and loops.
class Sequence final : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the last tween, callback or interval added.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(double atSeconds, const Tween& tween);
    Sequence& AppendInterval(double seconds);
    // Shifts everything added so far later by seconds.
    Sequence& PrependInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double atSeconds, std::function<void()> callback);

private:
    friend class TweenManager;
    using Tween::Tween;
};

}  // namespace Engine
