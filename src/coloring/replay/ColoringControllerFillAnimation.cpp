#include "coloring/replay/ColoringControllerFillAnimation.h"

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace Tintora::Coloring {

void ColoringControllerFillAnimation::Awake() {
    ColoringController::Awake();
    if (Engine::MeshRenderer* quad = _quad.Get()) _quadScale = quad->GameObject().GetTransform().scale;
}

void ColoringControllerFillAnimation::Init(const std::shared_ptr<Pattern>& pattern,
                                           std::function<void()> callbackStartRecording,
                                           std::function<void(float)> callbackProgressRecording,
                                           std::function<void()> callbackEndRecording) {
    // A replay still running belongs to the picture prepared before: it stops here, so that it
    // neither fills the new blank picture nor runs the new callbacks.
    StopAnimation();
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    _callbackStartRecording = std::move(callbackStartRecording);
    _callbackProgressRecording = std::move(callbackProgressRecording);
    _callbackEndRecording = std::move(callbackEndRecording);
    if (!pattern) {
        Engine::Log::Error("ColoringControllerFillAnimation : Init : no picture", this);
        return;
    }
    // The material may still name a fill of the replay before: the first bake of the blank
    // picture commits none of it.
    ClearPendingFill();
    if (Engine::MeshRenderer* quad = _quad.Get()) quad->GameObject().GetTransform().scale = _quadScale;
    _prepared = ColoringController::Init(pattern);
}

void ColoringControllerFillAnimation::StartAnimation(float duration) {
    if (!_prepared || !CurrentPattern()) return;
    if (_replay.IsValid()) StopRoutine(_replay);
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
    CommitReplayFill();
    _replaying = false;
    if (_callbackEndRecording) _callbackEndRecording();
}

void ColoringControllerFillAnimation::StopAnimation() {
    if (_replay.IsValid()) StopRoutine(_replay);
    _replay = {};
    _replaying = false;
}

size_t ColoringControllerFillAnimation::HistoryCount() const {
    const std::shared_ptr<Pattern>& pattern = CurrentPattern();
    return pattern ? pattern->ProgressMetaData().SegmentsColoredHistory().size() : 0;
}

int ColoringControllerFillAnimation::HistoryEntry(size_t position) const {
    return CurrentPattern()->ProgressMetaData().SegmentsColoredHistory()[position];
}

bool ColoringControllerFillAnimation::ReplaySegment(int segmentIndex, float fillTime) {
    const std::shared_ptr<Pattern>& pattern = CurrentPattern();
    if (!pattern || !pattern->IsInited()) return false;
    const auto flat = pattern->MetaData().SegmentsFlatList();
    if (segmentIndex < 0 || static_cast<size_t>(segmentIndex) >= flat.size()) return false;
    const SegmentModel& segment = *flat[static_cast<size_t>(segmentIndex)];
    const Engine::Vector2 size = TextureSize();
    const Engine::Vector2 place = segment.NumberPlace();
    const Engine::Vector2 start = size.x > 0.0f && size.y > 0.0f ? Engine::Vector2{place.x / size.x, place.y / size.y}
                                                                 : Engine::Vector2{};
    const Engine::Color32 palette = pattern->GetColorByIndex(segment.ColorIndex());
    StartReplayFill(segment, start, {palette.r / 255.0f, palette.g / 255.0f, palette.b / 255.0f, 1.0f}, fillTime);
    return true;
}

}  // namespace Tintora::Coloring
