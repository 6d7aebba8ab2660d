#pragma once
// The replay controller of the picture popups in the lobby: a colouring controller that starts
// from a blank picture and fills the picture's segments again in the order of its colouring
// history, each with the animated fill of play, at the pacing of FillReplay. It never changes
// the picture's progress and never raises its progress events.
//
// Init prepares a blank picture (fresh progress textures, nothing restored) and takes the
// picture as its own: like every colouring controller, it gives the picture's reference back to
// the content load service once, when it is destroyed (or when it is given another picture).
// StartAnimation plays the history over a duration (0: the controller's fill time for each
// segment); StopAnimation leaves the picture as far as it got; ForceEndAnimation makes the
// running replay fill what is left at once. The last fill is committed when the replay ends.

#include <functional>
#include <memory>

#include "coloring/ColoringController.h"
#include "coloring/replay/FillReplay.h"

namespace Tintora::Coloring {

class ColoringControllerFillAnimation : public ColoringController, public IFillReplayTarget {
    TINTORA_LOCATOR_CLASS(Tintora::Coloring::ColoringControllerFillAnimation)
public:
    explicit ColoringControllerFillAnimation(const ColoringFieldSetup& setup)
        : ColoringController(setup), _quad(setup.coloringObject) {}

    // Takes the picture, keeps the callbacks (start, progress 0 .. 1, end; any may be empty) and
    // prepares a blank picture. A picture that can't be shown is logged and replays nothing.
    void Init(const std::shared_ptr<Pattern>& pattern, std::function<void()> callbackStartRecording,
              std::function<void(float)> callbackProgressRecording, std::function<void()> callbackEndRecording);
    void StartAnimation(float duration);
    void StopAnimation();
    void ForceEndAnimation() { _forceEnded = true; }

    // From StartAnimation until the end callback has run (or the replay was stopped).
    bool IsReplaying() const { return _replaying; }
    // The picture this controller holds a reference on; null before Init.
    const std::shared_ptr<Pattern>& HeldPicture() const { return CurrentPattern(); }

    // ---- IFillReplayTarget ----
    size_t HistoryCount() const override;
    int HistoryEntry(size_t position) const override;
    bool ReplaySegment(int segmentIndex, float fillTime) override;

    void Awake() override;

protected:
    bool RestoresSavedProgress() const override { return false; }

private:
    void OnReplayEnd();

    std::function<void()> _callbackStartRecording;
    std::function<void()> _callbackEndRecording;
    std::function<void(float)> _callbackProgressRecording;
    bool _forceEnded = false;
    bool _replaying = false;
    bool _prepared = false;
    // The picture quad and its scale as the scene made it: every Init scales it from there.
    Engine::Ref<Engine::MeshRenderer> _quad;
    Engine::Vector3 _quadScale = Engine::Vector3::One();
    Engine::RoutineHandle _replay;
};

}  // namespace Tintora::Coloring
