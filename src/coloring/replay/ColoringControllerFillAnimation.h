#pragma once
// The replay controller of the picture previews: a colouring controller that starts from a blank
// picture and fills the picture's segments again in the order of its colouring history, each with
// the animated fill of play, at the pacing of FillReplay. It never changes the picture's progress
// and never raises its progress events, and a picture that is wider than high keeps its shape
// however often the replay starts again.
//
// Init takes the picture and prepares a blank picture (fresh progress textures, nothing restored);
// one given before the controller is set up is prepared at the first start. Like every colouring
// controller, it gives the picture's reference back to the content load service once, when it is
// destroyed (or when it is given another picture). A replay still running, or its end still due,
// belongs to the picture prepared before: Init stops it. StartAnimation plays the history over a
// duration (0: the controller's fill time for each segment); StopAnimation leaves the picture as
// far as it got, or with rewindToEnd makes the running replay fill what is left at once, as
// ForceEndAnimation does. The last fill is committed when the replay ends.
//
// How a replay starts and ends is the controller's policy, one for each place that shows one:
// the lobby's picture popups replay the picture Init prepared at once and hear of the end with the
// last fill; the completion popup's preview prepares a blank picture again for every start after
// the first, waits for its object to be active, and hears of the end on the frame after the last
// fill (outside the replay), so that the end callback may start the replay again.

#include <algorithm>
#include <functional>
#include <memory>

#include "coloring/ColoringController.h"
#include "coloring/replay/FillReplay.h"
#include "coloring/replay/IPatternFillAnimation.h"
#include "engine/TimedCalls.h"

namespace Tintora::Coloring {

enum class ReplayStart {
    // A start replays the picture Init prepared, at once.
    PreparedPicture,
    // Every start after the first prepares a blank picture again; a start while the object is
    // inactive plays once the object is enabled.
    FreshPictureOnceActive,
};

enum class ReplayEnd {
    // The end callback runs right after the last fill, inside the replay.
    WithLastFill,
    // The end callback runs on the frame after the last fill, outside the replay.
    NextFrame,
};

struct FillReplayPolicy {
    ReplayStart start = ReplayStart::PreparedPicture;
    ReplayEnd end = ReplayEnd::WithLastFill;
};

// The lobby's picture popups (fill progress, continue colouring).
inline constexpr FillReplayPolicy PicturePopupReplay{ReplayStart::PreparedPicture, ReplayEnd::WithLastFill};
// The completion popup's preview.
inline constexpr FillReplayPolicy CompletionPreviewReplay{ReplayStart::FreshPictureOnceActive, ReplayEnd::NextFrame};

class ColoringControllerFillAnimation : public ColoringController, public IPatternFillAnimation, public IFillReplayTarget {
    TINTORA_LOCATOR_CLASS(Tintora::Coloring::ColoringControllerFillAnimation)
public:
    static constexpr int ReplayProgressSide = 1024;

    ColoringControllerFillAnimation(const ColoringFieldSetup& setup, FillReplayPolicy policy)
        : ColoringController(setup), _policy(policy), _quad(setup.coloringObject) {}

    // ---- IPatternFillAnimation ----
    // Takes the picture, keeps the callbacks (start, progress 0 .. 1, end; any may be empty) and
    // prepares a blank picture. Content that is no picture is logged and replays nothing.
    void Init(std::shared_ptr<ContentApp::Content> pattern, std::function<void()> callbackStartRecording,
              std::function<void(float)> callbackProgressRecording, std::function<void()> callbackEndRecording) override;
    void StartAnimation(float duration) override;
    void StopAnimation(bool rewindToEnd) override;
    void ForceEndAnimation() override { _forceEnded = true; }
    // The last replay ran to its end.
    bool PatternColored() const override { return _ended; }

    // From StartAnimation until the end callback has run (or the replay was stopped).
    bool IsReplaying() const { return _replaying; }
    // The picture this controller holds a reference on; null before it prepared one.
    const std::shared_ptr<Pattern>& HeldPicture() const { return CurrentPattern(); }

    // ---- IFillReplayTarget ----
    size_t HistoryCount() const override;
    int HistoryEntry(size_t position) const override;
    bool ReplaySegment(int segmentIndex, float fillTime) override;
    bool IsReadyToReplay() const override { return IsBackgroundOpeningDone(); }

    void Awake() override;
    void OnEnable() override;

protected:
    bool RestoresSavedProgress() const override { return false; }
    // A replay is shown in a target of ReplayProgressSide at most (the popups' pictures): its
    // progress is made no larger, a quarter of a 2048 key's texels, while the colouring screen
    // under the completion popup still holds its own.
    int ProgressSide(int keyWidth) const override { return std::min(keyWidth, ReplayProgressSide); }

private:
    // Prepares a blank picture; a replay still running (or its end still due) stops first.
    void PrepareBlankPicture();
    void StopReplay();
    void RunReplay(float duration);
    void OnReplayEnd();
    void CallEnd();

    FillReplayPolicy _policy;
    std::shared_ptr<Pattern> _replayPattern;
    std::function<void()> _callbackStartRecording;
    std::function<void(float)> _callbackProgressRecording;
    std::function<void()> _callbackEndRecording;
    bool _forceEnded = false;
    bool _replaying = false;
    bool _ended = false;
    bool _setUp = false;
    // A blank picture is prepared and no start has played it yet.
    bool _prepared = false;
    // The duration of a start that waits for the object to be enabled; below 0 for none.
    float _startOnEnableDuration = -1.0f;
    Engine::RoutineHandle _replay;
    Engine::TimedCallId _endCall = Engine::TimedCalls::NoCall;
    // The picture quad and its scale as the scene made it: every preparation scales it from there.
    Engine::Ref<Engine::MeshRenderer> _quad;
    Engine::Vector3 _quadScale = Engine::Vector3::One();
};

}  // namespace Tintora::Coloring
