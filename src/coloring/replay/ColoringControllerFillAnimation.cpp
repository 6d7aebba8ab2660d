/*
 * Drives FillReplay over a picture's colouring history, with this controller as the replay's
 * target. PrepareBlankPicture stops any earlier replay and resets the textures, RunReplay starts
 * the routine, and the routine calls back into ReplaySegment for each entry and OnReplayEnd at the
 * finish. The policy decides whether a start needs a new blank picture and whether the end
 * callback runs inside the routine or from a timer. Init and StartAnimation do their work only
 * after Awake has set _setUp.
 */
#include "coloring/replay/ColoringControllerFillAnimation.h"

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/time/Time.h"

namespace Tintora::Coloring {

void ColoringControllerFillAnimation::Awake() {
    ColoringController::Awake();
    if (Engine::MeshRenderer* quad = _quad.Get()) _quadScale = quad->GameObject().GetTransform().scale;
    _setUp = true;
}

void ColoringControllerFillAnimation::Init(std::shared_ptr<ContentApp::Content> pattern,
                                           std::function<void()> callbackStartRecording,
                                           std::function<void(float)> callbackProgressRecording,
                                           std::function<void()> callbackEndRecording) {
    _replayPattern = std::dynamic_pointer_cast<Pattern>(pattern);
    if (!pattern) Engine::Log::Error("ColoringControllerFillAnimation : Init : no picture", this);
    if (pattern && !_replayPattern) {
        Engine::Log::Error("ColoringControllerFillAnimation : Init : the content is no picture", this);
    }
    _callbackStartRecording = std::move(callbackStartRecording);
    _callbackProgressRecording = std::move(callbackProgressRecording);
    _callbackEndRecording = std::move(callbackEndRecording);
    // Before Awake the quad's scene scale is not known, and preparing would set the quad to the
    // default scale of one.
    if (_setUp) PrepareBlankPicture();
}

void ColoringControllerFillAnimation::PrepareBlankPicture() {
    // Stopped first, so that an old routine cannot draw its fills into the new picture's textures.
    StopReplay();
    if (!_replayPattern) {
        _prepared = false;
        return;
    }
    // The material may still name a fill of the replay before: the first bake of the blank
    // picture commits none of it.
    ClearPendingFill();
    // The preparation scales the quad to the picture's shape, so it has to start from the scene's
    // scale; otherwise the factors would multiply with each restart.
    if (Engine::MeshRenderer* quad = _quad.Get()) quad->GameObject().GetTransform().scale = _quadScale;
    // Fresh, blank progress textures over the picture's key texture (see RestoresSavedProgress).
    _prepared = ColoringController::Init(_replayPattern);
}

void ColoringControllerFillAnimation::StartAnimation(float duration) {
    if (!_replayPattern || !_setUp) return;
    if (_policy.start == ReplayStart::FreshPictureOnceActive) {
        if (!_prepared) PrepareBlankPicture();
        // Used up by this start, so the next one prepares a blank picture again.
        _prepared = false;
        if (!GameObject().ActiveInHierarchy()) {
            _startOnEnableDuration = duration;
            return;
        }
    } else if (!_prepared) {
        return;
    }
    RunReplay(duration);
}

void ColoringControllerFillAnimation::OnEnable() {
    ColoringController::OnEnable();
    if (!_setUp || _startOnEnableDuration < 0.0f) return;
    const float duration = _startOnEnableDuration;
    // Cleared before the call, because StartAnimation may store a waiting duration again and
    // clearing afterwards would lose it.
    _startOnEnableDuration = -1.0f;
    StartAnimation(duration);
}

// Cancels both things that can still lead to the end callback: the routine and the timed call that
// may follow it.
void ColoringControllerFillAnimation::StopReplay() {
    if (_replay.IsValid()) StopRoutine(_replay);
    _replay = {};
    if (_endCall != Engine::TimedCalls::NoCall) OwnerLoop().Timers().Cancel(_endCall);
    _endCall = Engine::TimedCalls::NoCall;
    _replaying = false;
}

void ColoringControllerFillAnimation::RunReplay(float duration) {
    if (_replay.IsValid()) StopRoutine(_replay);
    _ended = false;
    // Reset before the routine starts: FillReplay holds a reference to this flag, and a value left
    // from a forced end would make the new replay run without pauses.
    _forceEnded = false;
    _replaying = true;
    const float perSegment = ReplayTimePerSegment(duration, HistoryCount(), ColoringAnimationTime());
    FillReplayCallbacks callbacks;
    callbacks.start = _callbackStartRecording;
    callbacks.progress = _callbackProgressRecording;
    callbacks.end = [this] { OnReplayEnd(); };
    _replay = StartRoutine(FillReplay(*this, perSegment, OwnerLoop().FrameTime().TargetFrameRate(), std::move(callbacks),
                                      _forceEnded));
}

void ColoringControllerFillAnimation::OnReplayEnd() {
    // No further fill follows to commit the last one, so it is committed here, before the end
    // callback can look at the picture.
    CommitReplayFill();
    _ended = true;
    if (_policy.end == ReplayEnd::WithLastFill) {
        CallEnd();
        return;
    }
    Engine::TimedCalls& timers = OwnerLoop().Timers();
    if (_endCall != Engine::TimedCalls::NoCall) timers.Cancel(_endCall);
    _endCall = timers.Schedule(*this, 0.0, Engine::TimeMode::Real, [this] {
        // Forgotten before CallEnd, since the end callback may start a new replay, whose
        // StopReplay would otherwise try to cancel the call that is running now.
        _endCall = Engine::TimedCalls::NoCall;
        CallEnd();
    });
}

void ColoringControllerFillAnimation::CallEnd() {
    // Cleared before the callback: a replay started from it sets the flag to true again, and that
    // value must remain.
    _replaying = false;
    if (_callbackEndRecording) _callbackEndRecording();
}

void ColoringControllerFillAnimation::StopAnimation(bool rewindToEnd) {
    if (rewindToEnd) {
        // Only the flag changes here. The routine reads it after its current wait, fills the
        // remaining entries without pausing and still calls the end callback.
        _forceEnded = true;
        return;
    }
    if (_replay.IsValid()) StopRoutine(_replay);
    _replay = {};
    _replaying = false;
}

size_t ColoringControllerFillAnimation::HistoryCount() const {
    return _replayPattern ? _replayPattern->ProgressMetaData().SegmentsColoredHistory().size() : 0;
}

// Needs a picture and a position below HistoryCount(); FillReplay checks the count before every
// entry, and it is 0 without a picture.
int ColoringControllerFillAnimation::HistoryEntry(size_t position) const {
    return _replayPattern->ProgressMetaData().SegmentsColoredHistory()[position];
}

bool ColoringControllerFillAnimation::ReplaySegment(int segmentIndex, float fillTime) {
    if (!_replayPattern || !_replayPattern->IsInited()) return false;
    const auto flat = _replayPattern->MetaData().SegmentsFlatList();
    // An index outside the segment list is refused; FillReplay ignores the result and goes on with
    // the next entry.
    if (segmentIndex < 0 || static_cast<size_t>(segmentIndex) >= flat.size()) return false;
    const SegmentModel& segment = *flat[static_cast<size_t>(segmentIndex)];
    // The fill before becomes part of the progress; the picture's own progress is not touched.
    const Engine::Vector2 size = TextureSize();
    const Engine::Vector2 place = segment.NumberPlace();
    // The fill starts at the segment's number, given as a fraction of the texture: (512, 256) in a
    // 1024 by 1024 texture becomes (0.5, 0.25). The check avoids a division by zero while there is
    // no texture size.
    const Engine::Vector2 start = size.x > 0.0f && size.y > 0.0f ? Engine::Vector2{place.x / size.x, place.y / size.y}
                                                                 : Engine::Vector2{};
    // Channels go from 0..255 to 0..1, so 51 becomes 0.2; the palette's own alpha is ignored and
    // the fill is opaque.
    const Engine::Color32 palette = _replayPattern->GetColorByIndex(segment.ColorIndex());
    StartReplayFill(segment, start, {palette.r / 255.0f, palette.g / 255.0f, palette.b / 255.0f, 1.0f}, fillTime);
    return true;
}

}  // namespace Tintora::Coloring
