#pragma once
// The stickers' appearance on the finished picture once its replay has coloured it: one after
// another in the layer's showing order, with a pause of _animDelay scaled game seconds after
// each, reporting its progress from 0 to 1; or all at once when the one-by-one appearance is off.
// It shares the layer's stickers and keys (Init, which the layer's SetupAnimation calls).

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "coloring/complete/IStickersAnimation.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tintora::Stickers {

using StickersMap = std::map<int32_t, Engine::Ref<Engine::SceneObject>>;
using StickersKeys = std::vector<int32_t>;

class StickersPatternLayerAnimation : public Engine::Component, public Coloring::IStickersAnimation {
public:
    bool _animatedShow = true;
    std::function<void()> OnAnimationEndAction;
    std::function<void(float)> OnAnimationProcess;
    std::function<void(bool)> SetupForRecordAction;

    void Init(std::shared_ptr<const StickersMap> stickers, std::shared_ptr<const StickersKeys> keys,
              std::function<void(bool)> setupForRecord);
    int StickersCount() const { return static_cast<int>(_stickers->size()); }
    // A delay of exactly 0 turns the one-by-one appearance off.
    void SetStickersAnimDelay(float delay);
    float AnimDelay() const { return _animDelay; }
    // count x videoDelay, or count x _animDelay for videoDelay -1.
    float GetAnimTime(float videoDelay) const;
    bool IsPlaying() const { return _animIsPlaying; }
    void StickersVisible(bool visible);

    // ---- IStickersAnimation ----
    void SetAnimDelay(float seconds) override { _animDelay = seconds; }
    void SetOnAnimationEnd(std::function<void()> action) override { OnAnimationEndAction = std::move(action); }
    void SetOnAnimationProcess(std::function<void(float)> action) override { OnAnimationProcess = std::move(action); }
    void RestartAnimation() override { StickersVisible(false); }
    void PlayAnimation(bool replay) override;
    void StopAnimation(bool rewindToEnd) override;
    void SetupForRecord(bool record) override;

private:
    Engine::Routine Appearance(float delay);
    void ReportProgress(float progress) const;
    void End();

    std::shared_ptr<const StickersMap> _stickers = std::make_shared<StickersMap>();
    std::shared_ptr<const StickersKeys> _stickersKeys = std::make_shared<StickersKeys>();
    float _animDelay = 0.0f;
    bool _animIsPlaying = false;
    Engine::RoutineHandle _routine;
};

}  // namespace Tintora::Stickers
