/*
 * Shows the stickers by switching their objects on, either all at once or from a routine that
 * walks the keys. PlayAnimation picks the way, and both ways finish in End, which tells the
 * listener; StopAnimation cuts the show short without telling it. The stickers and keys are the
 * layer's own containers, only read here, so stickers added after Init are seen too.
 */
#include "stickers/StickersPatternLayerAnimation.h"

#include "engine/SceneObject.h"

namespace Tintora::Stickers {

void StickersPatternLayerAnimation::Init(std::shared_ptr<const StickersMap> stickers,
                                         std::shared_ptr<const StickersKeys> keys,
                                         std::function<void(bool)> setupForRecord) {
    _stickers = std::move(stickers);
    _stickersKeys = std::move(keys);
    SetupForRecordAction = std::move(setupForRecord);
}

// Only switches off: a later non-zero delay changes the pause but leaves _animatedShow as it is.
void StickersPatternLayerAnimation::SetStickersAnimDelay(float delay) {
    if (delay == 0.0f) _animatedShow = false;
    _animDelay = delay;
}

float StickersPatternLayerAnimation::GetAnimTime(float videoDelay) const {
    constexpr float UseOwnDelay = -1.0f;
    const auto count = static_cast<float>(StickersCount());
    return videoDelay != UseOwnDelay ? count * videoDelay : _animDelay * count;
}

void StickersPatternLayerAnimation::StickersVisible(bool visible) {
    for (const auto& [key, sticker] : *_stickers) {
        if (Engine::SceneObject* object = sticker.Get()) object->SetActive(visible);
    }
}

void StickersPatternLayerAnimation::PlayAnimation(bool replay) {
    if (_animIsPlaying) {
        if (!replay) return;
        StopAnimation(false);
    }
    _animIsPlaying = true;
    if (StickersCount() > 0 && _animatedShow) {
        StickersVisible(false);
        StopAllRoutines();
        _routine = StartRoutine(Appearance(_animDelay));
        return;
    }
    // Here End runs before PlayAnimation returns, so the end callback must be set beforehand.
    StickersVisible(true);
    End();
}

Engine::Routine StickersPatternLayerAnimation::Appearance(float delay) {
    ReportProgress(0.0f);
    // The keys as they are now: a sticker applied meanwhile waits for the next appearance.
    const StickersKeys keys = *_stickersKeys;
    // One step more than there are keys keeps 1 for the end of the last pause: 3 keys report 0,
    // 0.25, 0.5, 0.75, then 1.
    const auto steps = static_cast<float>(keys.size() + 1);
    for (size_t i = 0; i < keys.size(); ++i) {
        if (auto found = _stickers->find(keys[i]); found != _stickers->end()) {
            if (Engine::SceneObject* object = found->second.Get()) object->SetActive(true);
        }
        ReportProgress(static_cast<float>(i + 1) / steps);
        co_await Engine::WaitForGameSeconds{delay};
    }
    ReportProgress(1.0f);
    End();
}

void StickersPatternLayerAnimation::ReportProgress(float progress) const {
    if (OnAnimationProcess) OnAnimationProcess(progress);
}

void StickersPatternLayerAnimation::End() {
    // Cleared before the callback, so a listener that asks IsPlaying or calls PlayAnimation finds
    // the show finished.
    _animIsPlaying = false;
    if (OnAnimationEndAction) OnAnimationEndAction();
}

void StickersPatternLayerAnimation::StopAnimation(bool rewindToEnd) {
    StickersVisible(rewindToEnd || !_animatedShow);
    StopAllRoutines();
    _routine = {};
    _animIsPlaying = false;
}

void StickersPatternLayerAnimation::SetupForRecord(bool record) {
    if (SetupForRecordAction) SetupForRecordAction(record);
}

}  // namespace Tintora::Stickers
