#pragma once
// The replay of a finished picture in the completion popup's preview: the colouring replay, then
// the stickers' animation when there is one, looping with a pause when asked. Recording puts the
// sticker layer into its recording look; a screenshot jumps the replay to its end, a video
// replays it from a blank picture.

#include <memory>
#include <optional>

#include "coloring/complete/IStickersAnimation.h"
#include "coloring/replay/IPatternFillAnimation.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/TimedCalls.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Coloring {

class PatternViewAnimation : public Engine::Component {
public:
    static constexpr float DefaultFillAnimDuration = 5.0f;

    // ---- scene values ----
    // The object that carries the replay controller.
    Engine::Ref<Engine::SceneObject> _prewievHandler;
    Engine::Ref<IStickersAnimation> _stickersAnimation;
    float _fillAnimDuration = DefaultFillAnimDuration;
    bool _loopAnimation = false;
    float _loopAnimationDelay = 1.0f;
    float _stickersShowDelay = 0.1f;

    // Raised at the end of each pass.
    Engine::EventSource<>& DoActionOnAnimationEnd() { return _doActionOnAnimationEnd; }

    // Once.
    void Init(std::shared_ptr<ContentApp::Content> pattern);
    bool Inited() const { return _inited; }
    void PlayAnimation();
    void StopAnimation(bool rewindToEnd);
    void PatternAnimationStop() { StopAnimation(false); }
    void PatternAnimationRewindToEnd() { StopAnimation(true); }
    void PatternAnimationPlay() { PlayAnimation(); }
    void StartRecord(bool screenShoot);
    void StopRecord(bool play);
    bool PatternFilled() const;
    void SetLoop(bool loop, std::optional<float> animLoopDelay = std::nullopt);
    void OnAnimationEnd();
    bool IsPlaying() const { return _animIsPlaying; }
    // A replay took the picture (and gives its reference back when it goes).
    bool HasReplay() const { return _fillAnimation.Get() != nullptr; }

private:
    void OnFillEnd();
    void EndPass();

    Engine::Ref<IPatternFillAnimation> _fillAnimation;
    std::shared_ptr<ContentApp::Content> _pattern;
    Engine::EventSource<> _doActionOnAnimationEnd;
    bool _inited = false;
    bool _animIsPlaying = false;
    // The pause before the end of a pass; a timed call, so that what the end runs may stop or
    // restart the replay.
    Engine::TimedCallId _endCall = Engine::TimedCalls::NoCall;
};

}  // namespace Tintora::Coloring
