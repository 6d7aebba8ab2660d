#pragma once
// The replay controller of the completion popup's preview: a colouring controller that starts
// from a blank picture and fills its segments again in the order of the picture's colouring
// history, with the pacing of FillReplay, without ever changing the picture's progress. It can
// take its picture before it is set up, and a start while its object is inactive waits for the
// object to become active. Every start after the first prepares a blank picture again.
//
// The end callback runs on the frame after the last fill (outside the replay), so that it may
// start the replay again; the last fill is committed before it. Replayed fills raise none of the
// picture's progress events, and a picture that is wider than high keeps its shape however
// often the replay starts again.

#include <functional>
#include <memory>

#include "coloring/ColoringController.h"
#include "coloring/replay/FillReplay.h"
#include "coloring/replay/IPatternFillAnimation.h"
#include "engine/TimedCalls.h"

namespace Tintora::Coloring {

class TintoraControllerFillAnimation : public ColoringController, public IPatternFillAnimation, public IFillReplayTarget {
    TINTORA_LOCATOR_CLASS(Tintora::Coloring::TintoraControllerFillAnimation)
public:
    explicit TintoraControllerFillAnimation(const ColoringFieldSetup& setup)
        : ColoringController(setup), _quad(setup.coloringObject) {}

    // ---- IPatternFillAnimation ----
    void Init(std::shared_ptr<ContentApp::Content> pattern, std::function<void()> callbackStartRecording,
              std::function<void(float)> callbackProgressRecording, std::function<void()> callbackEndRecording) override;
    void StartAnimation(float duration) override;
    void StopAnimation(bool rewindToEnd) override;
    void ForceEndAnimation() override { _forceEnded = true; }
    bool PatternColored() const override { return _coloringEnd; }

    // ---- IFillReplayTarget ----
    size_t HistoryCount() const override;
    int HistoryEntry(size_t position) const override;
    bool ReplaySegment(int segmentIndex, float fillTime) override;

    using ColoringController::Init;

    void Awake() override;
    void OnEnable() override;

protected:
    bool RestoresSavedProgress() const override { return false; }

private:
    // Prepares a blank picture; a replay still running (or its end still due) stops first.
    void InitAnimation();
    void StopReplay();
    void RunReplay(float duration);
    void OnReplayEnd();

    std::shared_ptr<Pattern> _replayPattern;
    std::function<void()> _callbackStartRecording;
    std::function<void(float)> _callbackProgressRecording;
    std::function<void()> _callbackEndRecording;
    bool _forceEnded = false;
    bool _coloringEnd = false;
    float _autoPlayOnEnableTime = -1.0f;
    bool _inited = false;
    bool _setuped = false;
    Engine::RoutineHandle _replay;
    Engine::TimedCallId _endCall = Engine::TimedCalls::NoCall;
    // The picture quad and its scale as the scene made it: every preparation scales it from there.
    Engine::Ref<Engine::MeshRenderer> _quad;
    Engine::Vector3 _quadScale = Engine::Vector3::One();
};

}  // namespace Tintora::Coloring
