/*
 * Chains two animations through their end callbacks: the fill's end starts the stickers, the
 * stickers' end starts the pause, and the pause's end raises the event and begins the next pass if
 * looping. _animIsPlaying tells the callbacks whether a pass is still wanted, and _endCall holds
 * the one pause that may be pending. Init must come before the first play, since it finds the fill
 * and connects the callbacks.
 */
#include "coloring/complete/PatternViewAnimation.h"

#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/TimedCalls.h"

namespace Tintora::Coloring {

void PatternViewAnimation::Init(std::shared_ptr<ContentApp::Content> pattern) {
    if (_inited) return;
    _inited = true;
    _pattern = std::move(pattern);
    // Without a fill here HasReplay() stays false, and the popup then gives the picture back
    // itself.
    if (Engine::SceneObject* handler = _prewievHandler.Get()) _fillAnimation = handler->GetComponent<IPatternFillAnimation>();
    if (IStickersAnimation* stickers = _stickersAnimation.Get()) {
        stickers->SetAnimDelay(_stickersShowDelay);
        stickers->SetOnAnimationEnd([this] { OnAnimationEnd(); });
        stickers->SetOnAnimationProcess([](float) {});
    }
    if (IPatternFillAnimation* fill = _fillAnimation.Get()) {
        fill->Init(_pattern, {}, [](float) {}, [this] { OnFillEnd(); });
    }
}

void PatternViewAnimation::PlayAnimation() {
    _animIsPlaying = true;
    if (IStickersAnimation* stickers = _stickersAnimation.Get()) stickers->RestartAnimation();
    if (IPatternFillAnimation* fill = _fillAnimation.Get()) fill->StartAnimation(_fillAnimDuration);
}

// At the end of the fill: the stickers' animation, or the end of the pass.
void PatternViewAnimation::OnFillEnd() {
    IStickersAnimation* stickers = _stickersAnimation.Get();
    if (!stickers) {
        OnAnimationEnd();
        return;
    }
    // An end that arrives after a stop must not start the stickers.
    if (_animIsPlaying) stickers->PlayAnimation(false);
}

void PatternViewAnimation::OnAnimationEnd() {
    if (!_animIsPlaying || _loopAnimationDelay <= 0.0f) {
        EndPass();
        return;
    }
    Engine::TimedCalls& timers = OwnerLoop().Timers();
    // Two ends in a row leave one pending pause, so the pass ends once.
    if (_endCall != Engine::TimedCalls::NoCall) timers.Cancel(_endCall);
    _endCall = timers.Schedule(*this, _loopAnimationDelay, Engine::TimeMode::Scaled, [this] {
        // Cleared before EndPass, whose listeners may stop or restart the replay and must not find
        // the id of a call that has already fired.
        _endCall = Engine::TimedCalls::NoCall;
        EndPass();
    });
}

void PatternViewAnimation::EndPass() {
    _doActionOnAnimationEnd.Raise();
    // Read after the listeners ran, so a listener that calls SetLoop(false) prevents the next
    // pass.
    if (_loopAnimation) PlayAnimation();
}

void PatternViewAnimation::StopAnimation(bool rewindToEnd) {
    // Dropped before the animations are stopped, so that an end reported by the stop itself starts
    // no stickers.
    _animIsPlaying = false;
    if (_endCall != Engine::TimedCalls::NoCall) OwnerLoop().Timers().Cancel(_endCall);
    _endCall = Engine::TimedCalls::NoCall;
    if (IPatternFillAnimation* fill = _fillAnimation.Get()) fill->StopAnimation(rewindToEnd);
    if (IStickersAnimation* stickers = _stickersAnimation.Get()) stickers->StopAnimation(rewindToEnd);
}

void PatternViewAnimation::StartRecord(bool screenShoot) {
    if (IStickersAnimation* stickers = _stickersAnimation.Get()) stickers->SetupForRecord(true);
    if (screenShoot) {
        StopAnimation(true);
        return;
    }
    StopAnimation(false);
    PlayAnimation();
}

void PatternViewAnimation::StopRecord(bool play) {
    if (IStickersAnimation* stickers = _stickersAnimation.Get()) stickers->SetupForRecord(false);
    if (play) PlayAnimation();
}

bool PatternViewAnimation::PatternFilled() const {
    const IPatternFillAnimation* fill = _fillAnimation.Get();
    return fill && fill->PatternColored();
}

void PatternViewAnimation::SetLoop(bool loop, std::optional<float> animLoopDelay) {
    _loopAnimation = loop;
    // Without a delay argument the earlier delay stays in force.
    if (animLoopDelay) _loopAnimationDelay = *animLoopDelay;
}

}  // namespace Tintora::Coloring
