/*
 * Runs a picture's history replay as a routine on this controller and tracks whether a blank
 * picture is prepared for it. A start prepares the picture if needed, uses that preparation up,
 * and either launches FillReplay or keeps the duration for OnEnable. The routine calls back into
 * HistoryCount, HistoryEntry and ReplaySegment and reads _forceEnded by reference. Its end passes
 * through OnReplayEnd, which leaves the caller's end callback to a timed call. A start has no
 * effect before Awake has run.
 */
#include "coloring/replay/TintoraControllerFillAnimation.h"

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace Tintora::Coloring {

// A picture given before this point was only stored: _inited is still false, so the first
// StartAnimation prepares it.
void TintoraControllerFillAnimation::Awake() {
    ColoringController::Awake();
    if (Engine::MeshRenderer* quad = _quad.Get()) _quadScale = quad->GameObject().GetTransform().scale;
    _setuped = true;
}

void TintoraControllerFillAnimation::Init(std::shared_ptr<ContentApp::Content> pattern,
                                          std::function<void()> callbackStartRecording,
                                          std::function<void(float)> callbackProgressRecording,
                                          std::function<void()> callbackEndRecording) {
    _replayPattern = std::dynamic_pointer_cast<Pattern>(pattern);
    if (pattern && !_replayPattern) Engine::Log::Error("TintoraControllerFillAnimation : Init : the content is no picture", this);
    _callbackStartRecording = std::move(callbackStartRecording);
    _callbackProgressRecording = std::move(callbackProgressRecording);
    _callbackEndRecording = std::move(callbackEndRecording);
    if (_setuped) InitAnimation();
}

void TintoraControllerFillAnimation::InitAnimation() {
    if (!_replayPattern) return;
    StopReplay();
    // The material still names the last fill of a replay before: no fill, so that the bake of
    // the show commits nothing into the new textures.
    ClearPendingFill();
    if (Engine::MeshRenderer* quad = _quad.Get()) quad->GameObject().GetTransform().scale = _quadScale;
    // Fresh, blank progress textures over the picture's key texture (see RestoresSavedProgress).
    _inited = ColoringController::Init(_replayPattern);
}

void TintoraControllerFillAnimation::StartAnimation(float duration) {
    if (!_replayPattern || !_setuped) return;
    if (!_inited) InitAnimation();
    // A start that is only kept for later uses the preparation up too, so the one made by OnEnable
    // prepares the picture again.
    _inited = false;
    if (GameObject().ActiveInHierarchy()) {
        RunReplay(duration);
    } else {
        _autoPlayOnEnableTime = duration;
    }
}

void TintoraControllerFillAnimation::OnEnable() {
    ColoringController::OnEnable();
    if (!_setuped || _autoPlayOnEnableTime < 0.0f) return;
    const float duration = _autoPlayOnEnableTime;
    // Cleared before the start, which may store a duration again. Negative means that nothing is
    // kept, since 0 is a valid duration.
    _autoPlayOnEnableTime = -1.0f;
    StartAnimation(duration);
}

void TintoraControllerFillAnimation::StopReplay() {
    // The replay before, and its end callback still due, belong to the picture prepared before.
    if (_replay.IsValid()) StopRoutine(_replay);
    _replay = {};
    if (_endCall != Engine::TimedCalls::NoCall) OwnerLoop().Timers().Cancel(_endCall);
    _endCall = Engine::TimedCalls::NoCall;
}

void TintoraControllerFillAnimation::RunReplay(float duration) {
    _coloringEnd = false;
    _forceEnded = false;
    const float perSegment = ReplayTimePerSegment(duration, HistoryCount(), ColoringAnimationTime());
    FillReplayCallbacks callbacks;
    callbacks.start = _callbackStartRecording;
    callbacks.progress = _callbackProgressRecording;
    callbacks.end = [this] { OnReplayEnd(); };
    _replay = StartRoutine(FillReplay(*this, perSegment, OwnerLoop().FrameTime().TargetFrameRate(), std::move(callbacks),
                                      _forceEnded));
}

void TintoraControllerFillAnimation::OnReplayEnd() {
    CommitReplayFill();
    _coloringEnd = true;
    Engine::TimedCalls& timers = OwnerLoop().Timers();
    if (_endCall != Engine::TimedCalls::NoCall) timers.Cancel(_endCall);
    _endCall = timers.Schedule(*this, 0.0, Engine::TimeMode::Real, [this] {
        // Cleared first: the callback may start the replay again, and StopReplay must not take
        // this call, which has already fired, for one still due.
        _endCall = Engine::TimedCalls::NoCall;
        if (_callbackEndRecording) _callbackEndRecording();
    });
}

// A rewind only raises the flag: the routine fills the rest itself, so the end callback still
// follows. A plain stop before the last fill drops the routine, so OnReplayEnd is not reached and
// PatternColored stays false.
void TintoraControllerFillAnimation::StopAnimation(bool rewindToEnd) {
    if (!_setuped) return;
    if (rewindToEnd) {
        _forceEnded = true;
        return;
    }
    if (_replay.IsValid()) StopRoutine(_replay);
    _replay = {};
}

size_t TintoraControllerFillAnimation::HistoryCount() const {
    return _replayPattern ? _replayPattern->ProgressMetaData().SegmentsColoredHistory().size() : 0;
}

// Not checked here: without a picture HistoryCount is 0, so no position is valid.
int TintoraControllerFillAnimation::HistoryEntry(size_t position) const {
    return _replayPattern->ProgressMetaData().SegmentsColoredHistory()[position];
}

bool TintoraControllerFillAnimation::ReplaySegment(int segmentIndex, float fillTime) {
    if (!_replayPattern || !_replayPattern->IsInited()) return false;
    const auto flat = _replayPattern->MetaData().SegmentsFlatList();
    if (segmentIndex < 0 || static_cast<size_t>(segmentIndex) >= flat.size()) return false;
    const SegmentModel& segment = *flat[static_cast<size_t>(segmentIndex)];
    // The fill before becomes part of the progress; the picture's own progress is not touched.
    const Engine::Vector2 size = TextureSize();
    const Engine::Vector2 place = segment.NumberPlace();
    // Texture pixels become shares of the texture size: place (256, 512) on a 1024 by 1024 texture
    // starts the fill at (0.25, 0.5). Without a width the default vector is used instead of
    // dividing by zero.
    const Engine::Vector2 start = size.x > 0.0f ? Engine::Vector2{place.x / size.x, place.y / size.y} : Engine::Vector2{};
    const Engine::Color32 palette = _replayPattern->GetColorByIndex(segment.ColorIndex());
    StartReplayFill(segment, start, {palette.r / 255.0f, palette.g / 255.0f, palette.b / 255.0f, 1.0f}, fillTime);
    return true;
}

}  // namespace Tintora::Coloring
