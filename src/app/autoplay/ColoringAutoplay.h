#pragma once
// The colouring part of an autoplay run: on the open colouring screen it plays the picture to
// its last segment the way a player does. Colour by colour, in the palette's order, it taps the
// colour's cell on the palette (dragging the strip when the cell is out of view), then taps each
// segment of that colour at a point inside it, through the engine's touch events. A segment too
// small to hit at the current zoom, or outside the open part of the play field, is brought
// within reach with the camera first: drags and pinches, one gesture at a time, looking again
// after each once the camera has come to rest.
//
// Before a tap it asks the colouring controller's own ray which key texel lies under the point,
// so a tap is only made where it would land on its segment; taps closer together than a double
// tap are spaced out in time.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/autoplay/AutoplayInput.h"
#include "app/autoplay/CameraPlan.h"
#include "app/autoplay/PictureOnScreen.h"
#include "app/autoplay/ReachMap.h"
#include "app/autoplay/RewardPopupAutoplay.h"
#include "app/autoplay/SegmentSpots.h"
#include "engine/Math.h"
#include "engine/Rect.h"
#include "engine/Ref.h"

namespace Engine {
class Loop;
class SceneObject;
}  // namespace Engine

namespace Engine::UI {
class EventSystem;
}  // namespace Engine::UI

namespace Tintora::Coloring {
class CameraController;
class ColoringController;
class PalletNumbersView;
class Pattern;
}  // namespace Tintora::Coloring

namespace Tintora::App {

class ColoringAutoplay final {
public:
    enum class Status {
        // The field is not ready for a player yet (loading, an animation, touch locked), or a
        // gesture is playing.
        Waiting,
        Playing,
        // Every segment of the picture is coloured.
        Finished
    };

    // A segment shows at least this many screen pixels from its inner point to its edge before
    // it is tapped: the ring of points a tap samples around a finger.
    static constexpr float ReachablePixels = 20.0f;
    // A segment tapped this often without being coloured is given up.
    static constexpr int MostTapsOfASegment = 3;
    // The camera is at rest once it has not moved for this many frames.
    static constexpr int RestFrames = 2;
    // A popup over the field is closed with the back key once it has stood this many frames.
    static constexpr int PopupPatienceFrames = 30;
    // Taps closer than a double tap wait this much longer than its time.
    static constexpr double DoubleTapSpareSeconds = 0.05;
    // The fingers of a pinch stay at least this far from its centre.
    static constexpr float PinchLeastPixels = 8.0f;

    // Reward popups on the way (the chests of the picture's progress) are collected through `rewards`.
    ColoringAutoplay(AutoplayInput& input, RewardPopupAutoplay& rewards) : _input(input), _rewards(rewards) {}

    // One look at the field and, when it is ready, one gesture. Call once a frame.
    Status Step(Engine::Loop& loop);

    // The picture being coloured; null before the screen is up.
    const Coloring::Pattern* Picture() const;
    int SegmentsFilled() const { return _coloredNow - _coloredAtStart; }
    // Segments coloured now, by this run or before it.
    int SegmentsColored() const { return _coloredNow; }
    int SegmentsTotal() const { return static_cast<int>(_spots.spots.size()); }
    int Taps() const { return _taps; }
    int CameraGestures() const { return _cameraGestures; }
    // Segments given up after MostTapsOfASegment taps.
    int SegmentsGivenUp() const { return _givenUp; }

private:
    void Reset();
    bool Bind(Engine::Loop& loop);
    bool CameraAtRest();
    // True while a popup covers the field; a reward popup is collected, another that stays is
    // closed with the back key.
    bool PopupInTheWay(Engine::Loop& loop);
    // After a popup: true while the popups' dim overlay still fades out over the field (it takes
    // the presses there); once it has gone, what was learnt of the field's reach starts over.
    bool PopupGoing(Engine::Loop& loop);
    // Measures where presses reach the field, noting where the palette stood.
    void FindPlayArea(Engine::Loop& loop);
    // The palette moved since the play area was measured (a banner ad came or went under it).
    bool PaletteMoved() const;
    int ColorToPlay() const;
    bool IsPending(int flatIndex) const;
    SpotOnScreen SpotOf(int flatIndex) const;
    FieldView CurrentView() const;
    // True when a gesture was started.
    bool PickColor(Engine::Loop& loop, int colorIndex);
    enum class TapOutcome { Tapped, Wait, NoneInReach };
    TapOutcome TapSegmentOf(Engine::Loop& loop, int colorIndex);
    // A gesture of the camera toward the colour's nearest pending segment; a gesture that moved
    // nothing last time counts as a try at that segment, so a camera held in place gives it up.
    bool MoveCameraToward(const Engine::UI::EventSystem& events, int colorIndex);
    bool FingersReachField(const Engine::UI::EventSystem& events, const CameraMove& move) const;
    // Brings the pinch's fingers toward its centre until each lands on the field; false when
    // they would end closer together than PinchLeastPixels.
    bool KeepPinchOnField(const Engine::UI::EventSystem& events, CameraMove& move) const;
    // Counts a try at the segment; the last try gives it up, saying how it went.
    void CountTapOf(int flatIndex, const char* how);
    bool LandsOn(Engine::Vector2 point, int flatIndex) const;
    bool TooSoonAfterLastTap(Engine::Vector2 point, double now) const;
    void CountColored();

    AutoplayInput& _input;
    RewardPopupAutoplay& _rewards;
    Engine::Ref<Coloring::ColoringController> _controller;
    Engine::Ref<Coloring::CameraController> _camera;
    Engine::Ref<Coloring::PalletNumbersView> _palette;
    PictureOnScreen _onScreen;
    std::shared_ptr<Coloring::Pattern> _pattern;
    SegmentSpots _spots;
    std::vector<uint8_t> _tapsOfSegment;
    Engine::Rect _playArea;
    Engine::Rect _paletteAtPlayArea;
    ReachMap _reach;
    Engine::Vector3 _lastCameraPosition;
    float _lastCameraSize = 0.0f;
    int _restFrames = 0;
    int _pickedColor = -1;
    // Where the cell of the colour to pick was last frame; it is tapped once it stays put.
    Engine::Rect _pickCellRect;
    // The camera when the last camera gesture was planned, to notice gestures that move nothing.
    Engine::Vector3 _gestureCameraPosition;
    float _gestureCameraSize = -1.0f;
    Engine::Vector2 _lastTap{-1.0e6f, -1.0e6f};
    double _lastTapTime = -1.0e9;
    int _coloredAtStart = 0;
    int _coloredNow = 0;
    int _taps = 0;
    int _cameraGestures = 0;
    int _givenUp = 0;
    int _popupFrames = 0;
    bool _popupWasInTheWay = false;
};

}  // namespace Tintora::App
