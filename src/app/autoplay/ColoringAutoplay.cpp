/*
 * Colours one picture through queued gestures, starting at most one per call of Step. Each call
 * binds to the picture on show, waits while a gesture, a popup, a moving camera or blocked touches
 * are in the way, then picks the colour, taps one of its segments, or moves the camera when none
 * is in reach. No gesture is taken to have worked: the next look reads the progress, the active
 * colour and the camera again. A segment's flat index links its spot, its count of tries and its
 * entry in the pattern; one that used up its tries is no longer pending.
 */
#include "app/autoplay/ColoringAutoplay.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/ReachMap.h"
#include "app/autoplay/ScreenReach.h"
#include "coloring/ColoringController.h"
#include "coloring/Pattern.h"
#include "coloring/camera/CameraController.h"
#include "coloring/format/ColoringConstants.h"
#include "coloring/palette/PalletNumbersColorView.h"
#include "coloring/palette/PalletNumbersView.h"
#include "core/screen/UITouchBlockerHandler.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupOverlay.h"

namespace Tintora::App {
namespace {

using Coloring::CameraController;
using Coloring::ColoringController;
using Coloring::SegmentModel;
using Engine::Vector2;
using Engine::Vector3;

// Probes along each axis of the screen when looking for the open part of the play field.
constexpr int PlayAreaProbes = 48;
// Taps keep this far inside the open part of the field.
constexpr float PlayAreaMarginPixels = 16.0f;
// A palette cell is tapped where a press reaches it at its centre and at these fractions of its
// size in from its corners.
constexpr float CellCornerFraction = 0.25f;
// A drag of the palette strip covers this fraction of the strip's width.
constexpr float PaletteDragFraction = 0.6f;

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
float Length(Vector2 v) { return std::hypot(v.x, v.y); }

// The longest run of probes from `from` to `to` (inclusive ends) where the field is reached;
// false when there is none.
bool LongestReachedRun(const Engine::UI::EventSystem& events, Vector2 from, Vector2 to, Vector2& runStart,
                       Vector2& runEnd) {
    // Counts reached probes in a row; a gap starts the count again. The start follows from the
    // length: a run of 5 that ends at probe 20 began at probe 16. Of two equally long runs the
    // first is kept.
    int bestLength = 0, length = 0;
    for (int i = 0; i <= PlayAreaProbes; ++i) {
        const Vector2 point = from + (to - from) * (static_cast<float>(i) / PlayAreaProbes);
        length = ReachesField(events, point) ? length + 1 : 0;
        if (length > bestLength) {
            bestLength = length;
            runEnd = point;
            runStart = from + (to - from) * (static_cast<float>(i - length + 1) / PlayAreaProbes);
        }
    }
    // A single reached probe has no extent, so it takes two in a row.
    return bestLength > 1;
}

}  // namespace

const Coloring::Pattern* ColoringAutoplay::Picture() const { return _pattern.get(); }

// Some start values matter. A last tap far away and long ago lets the first tap past
// TooSoonAfterLastTap (and draws it toward the lower left of the screen), and a camera size of -1
// keeps the first camera gesture from being taken for one that moved nothing.
void ColoringAutoplay::Reset() {
    _controller = {};
    _camera = {};
    _palette = {};
    _pattern.reset();
    _spots = {};
    _tapsOfSegment.clear();
    _onScreen = {};
    _playArea = {};
    _restFrames = 0;
    _pickedColor = -1;
    _pickCellRect = {};
    _gestureCameraSize = -1.0f;
    _lastTap = {-1.0e6f, -1.0e6f};
    _lastTapTime = -1.0e9;
    _coloredAtStart = _coloredNow = 0;
    _taps = _cameraGestures = _givenUp = 0;
    _popupFrames = 0;
    _popupWasInTheWay = false;
}

bool ColoringAutoplay::Bind(Engine::Loop& loop) {
    ColoringController* controller = Core::ServiceLocator::Get<ColoringController>(true);
    if (!controller || !controller->IsShown() || !controller->CurrentPattern()) return false;
    // Flat indices hold for one pattern only, so another controller or pattern drops the spots and
    // the tries before they could be read with it.
    if (controller != _controller.Get() || controller->CurrentPattern() != _pattern) {
        Reset();
        _controller = controller;
        _pattern = controller->CurrentPattern();
        if (!_pattern->IsInited() || !_pattern->SegmentKeys()) return false;
        _spots = FindSegmentSpots(_pattern->MetaData(), *_pattern->SegmentKeys());
        _tapsOfSegment.assign(_spots.spots.size(), 0);
        if (_spots.moved > 0) {
            Engine::Log::Info(Engine::Format("Autoplay: {0}: {1} segments have their number outside them; each is "
                                             "tapped at its innermost texel",
                                             _pattern->ID(), _spots.moved));
        }
        CountColored();
        _coloredAtStart = _coloredNow;
    }
    if (!_camera) _camera = Core::ServiceLocator::Get<CameraController>(true);
    if (!_camera || !_camera->TargetCamera()) return false;
    if (!_palette) {
        Coloring::PalletNumbersView* palette = Engine::FindObjectOfType<Coloring::PalletNumbersView>();
        if (!palette) return false;
        _palette = palette;
    }
    (void)loop;
    return true;
}

void ColoringAutoplay::CountColored() {
    const auto& progress = _pattern->ProgressMetaData();
    int colored = 0;
    for (int color = 0; color < _pattern->MetaData().ColorsCount(); ++color) colored += progress.GetSegmentsColoredCount(color);
    _coloredNow = colored;
}

// Compares exactly with the camera of the previous call; any change sets the count back to 0. It
// has to run while a gesture plays too, or the comparison would be with an older camera.
bool ColoringAutoplay::CameraAtRest() {
    const Engine::Camera* camera = _camera->TargetCamera();
    const Vector3 position = camera->GameObject().GetTransform().position;
    const float size = camera->OrthographicSize();
    const bool still = position == _lastCameraPosition && size == _lastCameraSize;
    _restFrames = still ? _restFrames + 1 : 0;
    _lastCameraPosition = position;
    _lastCameraSize = size;
    return _restFrames >= RestFrames;
}

// Probes a cross: up the middle column of the screen, then along the row halfway up the run found
// there. The corners of the resulting rectangle are not probed, which is why taps and pinches test
// their own points again.
void ColoringAutoplay::FindPlayArea(Engine::Loop& loop) {
    const Engine::UI::EventSystem& events = loop.Ui().Events();
    const Engine::Screen& screen = loop.Render().GetScreen();
    const float width = static_cast<float>(screen.Width()), height = static_cast<float>(screen.Height());
    Vector2 bottom, top, left, right;
    // Emptied first: when either probe finds nothing the width stays 0, and Step waits and probes
    // again on a later look.
    _playArea = {};
    _paletteAtPlayArea = Engine::UI::WorldRect(_palette->GameObject());
    if (!LongestReachedRun(events, {width * 0.5f, 1.0f}, {width * 0.5f, height - 1.0f}, bottom, top)) return;
    const float middle = (bottom.y + top.y) * 0.5f;
    if (!LongestReachedRun(events, {1.0f, middle}, {width - 1.0f, middle}, left, right)) return;
    _playArea = Inset({left.x, bottom.y, right.x - left.x, top.y - bottom.y}, PlayAreaMarginPixels);
    _reach.Reset(_playArea);
}

bool ColoringAutoplay::PaletteMoved() const {
    return !(Engine::UI::WorldRect(_palette->GameObject()) == _paletteAtPlayArea);
}

// A segment that used up its tries is not pending though it is still uncoloured. When only such
// segments are left, ColorToPlay gives -1 and Step keeps answering Waiting.
bool ColoringAutoplay::IsPending(int flatIndex) const {
    if (flatIndex < 0) return false;
    const SegmentModel& segment = *_pattern->MetaData().SegmentsFlatList()[static_cast<size_t>(flatIndex)];
    return !_pattern->ProgressMetaData().IsSegmentColored(segment) &&
           _tapsOfSegment[static_cast<size_t>(flatIndex)] < MostTapsOfASegment;
}

int ColoringAutoplay::ColorToPlay() const {
    const auto& meta = _pattern->MetaData();
    auto hasPending = [&](int color) {
        for (int i = 0; i < meta.GetSegmentsCount(color); ++i) {
            if (IsPending(meta.FlatIndexOf(color, i))) return true;
        }
        return false;
    };
    // The palette's list sets the order; the pattern's sorted colours are asked only when no
    // colour of that list has a pending segment.
    for (const int color : _palette->PalletColorsToUse()) {
        if (hasPending(color)) return color;
    }
    for (const int color : meta.SortedColors()) {
        if (hasPending(color)) return color;
    }
    return -1;
}

// Worked out afresh on every call, as both values change with the camera: a spot of 5 texels at 4
// pixels per texel has a radius of 20 pixels. Step anchors _onScreen before anything here is
// asked.
SpotOnScreen ColoringAutoplay::SpotOf(int flatIndex) const {
    const SegmentSpot& spot = _spots.spots[static_cast<size_t>(flatIndex)];
    const Engine::Camera& camera = *_camera->TargetCamera();
    return {_onScreen.ToScreen(camera, spot.texel), spot.radius * _onScreen.PixelsPerTexel(camera)};
}

FieldView ColoringAutoplay::CurrentView() const {
    FieldView view;
    view.playArea = _playArea;
    view.screenHeight = static_cast<float>(_controller->OwnerLoop().Render().GetScreen().Height());
    view.zoom = _camera->GetEndZoom();
    view.maxZoom = _camera->MaxZoom();
    return view;
}

// Casts the point onto the picture and reads the key map there: a u of 0.5 on a map 2048 wide is
// column 1024. Only red and green are compared, and a point off the picture is no hit.
bool ColoringAutoplay::LandsOn(Vector2 point, int flatIndex) const {
    const std::optional<Vector2> uv = _controller->RaycastUV(point);
    if (!uv) return false;
    const std::shared_ptr<const Coloring::SegmentKeyMap> keys = _pattern->SegmentKeys();
    if (!keys) return false;
    const Engine::Color32 key = keys->KeyAt(static_cast<int>(uv->x * keys->Width()), static_cast<int>(uv->y * keys->Height()));
    const SegmentModel& segment = *_pattern->MetaData().SegmentsFlatList()[static_cast<size_t>(flatIndex)];
    return key.r == segment.KeyR() && key.g == segment.KeyG();
}

// Both have to hold: a tap near the last one and soon after it could count as a double tap, while
// a distant one may follow at once.
bool ColoringAutoplay::TooSoonAfterLastTap(Vector2 point, double now) const {
    return Distance(point, _lastTap) < Engine::Input::MultiTapDistance &&
           now - _lastTapTime < Engine::Input::MultiTapSeconds + DoubleTapSpareSeconds;
}

// Counts tries of every kind, not only taps: a point that lies on another segment or a pinch
// without room uses one up too, so such a segment drops out of play in the end.
void ColoringAutoplay::CountTapOf(int flatIndex, const char* how) {
    uint8_t& taps = _tapsOfSegment[static_cast<size_t>(flatIndex)];
    if (++taps < MostTapsOfASegment) return;
    const SegmentModel& segment = *_pattern->MetaData().SegmentsFlatList()[static_cast<size_t>(flatIndex)];
    if (_pattern->ProgressMetaData().IsSegmentColored(segment)) return;
    ++_givenUp;
    const SpotOnScreen spot = SpotOf(flatIndex);
    Engine::Log::Warning(Engine::Format("Autoplay: {0}: segment {1} of colour {2} is not coloured after {3} tries; it is "
                                        "left (the last: {4}, at {5},{6} on the screen, {7} pixels wide, zoom {8})",
                                        _pattern->ID(), segment.Index(), segment.ColorIndex(), MostTapsOfASegment, how,
                                        spot.point.x, spot.point.y, spot.radius, _camera->GetEndZoom()));
}

// True when a gesture was started, either a tap on the cell or a drag of the strip; false asks for
// another look. While going through the cells it notes the farthest position of the palette's
// order that is in view, which later gives the drag its direction.
bool ColoringAutoplay::PickColor(Engine::Loop& loop, int colorIndex) {
    const Engine::UI::EventSystem& events = loop.Ui().Events();
    const std::vector<int>& order = _palette->PalletColors();
    int lastShown = -1;
    Engine::SceneObject* strip = nullptr;
    std::optional<Engine::Rect> partly;
    for (const auto& cellRef : _palette->Pallets()) {
        const Coloring::PalletNumbersColorView* cell = cellRef.Get();
        if (!cell || !cell->GameObject().ActiveInHierarchy()) continue;
        const Engine::SceneObject& object = cell->GameObject();
        const Engine::Rect rect = ScreenRectOf(object);
        if (!PressReaches(events, rect.Center(), object)) continue;
        if (!strip) strip = object.Parent();
        const int position = static_cast<int>(std::find(order.begin(), order.end(), cell->ColorIndex()) - order.begin());
        lastShown = std::max(lastShown, position);
        if (cell->ColorIndex() != colorIndex) continue;
        const Vector2 inset{rect.width * CellCornerFraction, rect.height * CellCornerFraction};
        const bool whole = PressReaches(events, {rect.x + inset.x, rect.y + inset.y}, object) &&
                           PressReaches(events, {rect.XMax() - inset.x, rect.YMax() - inset.y}, object);
        // The cell has to be found in the same place twice before it is tapped, since a strip that
        // still glides would carry it away from under the finger.
        const bool still = rect == _pickCellRect;
        _pickCellRect = rect;
        if (!whole) {
            partly = rect;
            break;
        }
        if (!still) return false;
        _input.Tap(rect.Center());
        _pickedColor = colorIndex;
        _reach.Reset(_playArea);
        return true;
    }
    const auto* scroll = strip ? strip->GetComponentInParent<Engine::UI::ScrollRect>() : nullptr;
    if (!scroll || lastShown < 0) return false;
    // The cell is out of view: the strip is dragged toward it.
    const int target = static_cast<int>(std::find(order.begin(), order.end(), colorIndex) - order.begin());
    const Engine::Rect stripRect = ScreenRectOf(scroll->ViewRect());
    const Vector2 centre = stripRect.Center();
    // On a strip 1000 pixels wide this is 600: for a colour further on in the order the finger
    // goes from 300 right of the centre to 300 left of it, which pulls later cells into view.
    const float reach = stripRect.width * PaletteDragFraction;
    // A cell partly in view is brought to the middle; one out of view a good way toward it.
    const float shift = partly ? std::clamp(centre.x - partly->Center().x, -reach, reach) : reach * (target > lastShown ? -1.0f : 1.0f);
    _input.Drag({centre.x - shift * 0.5f, centre.y}, {centre.x + shift * 0.5f, centre.y});
    // Forgotten, so the cell has to be seen at rest anew after the drag.
    _pickCellRect = {};
    return true;
}

ColoringAutoplay::TapOutcome ColoringAutoplay::TapSegmentOf(Engine::Loop& loop, int colorIndex) {
    const auto& meta = _pattern->MetaData();
    const double now = loop.FrameTime().GameTime();
    const FieldView view = CurrentView();
    // Within 2 percent of the largest zoom there is nothing left to gain, so spots smaller than
    // ReachablePixels are accepted too: 9.9 of 10 counts, as 9.9 * 1.02 is about 10.1.
    const bool mostZoom = view.zoom * CameraPlanLimits::ZoomTolerance >= view.maxZoom;
    const Engine::Rect reach = _playArea;
    // Set when a segment is held back only by the double tap rule. The answer is then Wait, so the
    // camera does not leave a segment that can be tapped in a moment.
    bool waiting = false;
    // The reachable segment nearest the last tap. One found under a control just now is passed
    // over (and its cell blocked); one whose point would not land on it is passed over and
    // counted as a try.
    constexpr int MostPassedOver = 4;
    int passedOver[MostPassedOver];
    int passed = 0;
    auto isPassedOver = [&](int flat) { return std::find(passedOver, passedOver + passed, flat) != passedOver + passed; };
    const Engine::UI::EventSystem& events = loop.Ui().Events();
    while (passed < MostPassedOver) {
        int best = -1;
        float bestDistance = 0.0f;
        for (int i = 0; i < meta.GetSegmentsCount(colorIndex); ++i) {
            const int flat = meta.FlatIndexOf(colorIndex, i);
            if (!IsPending(flat) || isPassedOver(flat)) continue;
            const SpotOnScreen spot = SpotOf(flat);
            if (!reach.Contains(spot.point) || (spot.radius < ReachablePixels && !mostZoom)) continue;
            if (!_reach.Reaches(events, spot.point)) continue;
            if (TooSoonAfterLastTap(spot.point, now)) {
                waiting = true;
                continue;
            }
            const float distance = Distance(spot.point, _lastTap);
            if (best >= 0 && distance >= bestDistance) continue;
            best = flat;
            bestDistance = distance;
        }
        if (best < 0) break;
        const Vector2 point = SpotOf(best).point;
        // Entered before the checks below, so a segment that fails one cannot be chosen again in
        // this call, and the loop ends after four rounds at the latest.
        passedOver[passed++] = best;
        if (!ReachesField(events, point)) {
            _reach.Block(point);
            continue;
        }
        if (!LandsOn(point, best)) {
            CountTapOf(best, "the point would land on another segment");
            continue;
        }
        _input.Tap(point);
        _lastTap = point;
        _lastTapTime = now;
        ++_taps;
        CountTapOf(best, "a tap that coloured nothing");
        return TapOutcome::Tapped;
    }
    // Every segment in reach was passed over: the next look tries again, the camera stays.
    if (passed >= MostPassedOver) return TapOutcome::Wait;
    return waiting ? TapOutcome::Wait : TapOutcome::NoneInReach;
}

bool ColoringAutoplay::FingersReachField(const Engine::UI::EventSystem& events, const CameraMove& move) const {
    const Vector2 points[4] = {move.centre + move.startOffset, move.centre - move.startOffset, move.centre + move.endOffset,
                               move.centre - move.endOffset};
    return std::all_of(std::begin(points), std::end(points), [&](Vector2 point) { return ReachesField(events, point); });
}

// Halving both offsets also halves the change of distance, which leaves about the square root of
// the zoom factor: a pinch from 60 to 300 pixels becomes 30 to 150, and a factor of 2 would become
// about 1.41. False when the fingers would get closer to the centre than PinchLeastPixels.
bool ColoringAutoplay::KeepPinchOnField(const Engine::UI::EventSystem& events, CameraMove& move) const {
    while (!FingersReachField(events, move)) {
        move.startOffset = move.startOffset * 0.5f;
        move.endOffset = move.endOffset * 0.5f;
        if (std::max(Length(move.startOffset), Length(move.endOffset)) < PinchLeastPixels) return false;
    }
    return true;
}

// Heads for the pending segment nearest the middle of the play area. False means no gesture was
// started; unless there was no target at all, a try has then been counted, so the same target
// cannot hold up the colour for good.
bool ColoringAutoplay::MoveCameraToward(const Engine::UI::EventSystem& events, int colorIndex) {
    const auto& meta = _pattern->MetaData();
    const FieldView view = CurrentView();
    const Vector2 centre = _playArea.Center();
    int target = -1;
    float nearest = 0.0f;
    for (int i = 0; i < meta.GetSegmentsCount(colorIndex); ++i) {
        const int flat = meta.FlatIndexOf(colorIndex, i);
        if (!IsPending(flat)) continue;
        const float distance = Distance(SpotOf(flat).point, centre);
        if (target >= 0 && distance >= nearest) continue;
        target = flat;
        nearest = distance;
    }
    if (target < 0) return false;
    const SpotOnScreen spot = SpotOf(target);
    CameraMove move = PlanCameraMove(view, spot, ReachablePixels);
    const Engine::Camera& camera = *_camera->TargetCamera();
    // The camera stands exactly where it stood before the last camera gesture, so that one changed
    // nothing and the same plan would only repeat it.
    const bool movedNothing = camera.GameObject().GetTransform().position == _gestureCameraPosition &&
                              camera.OrthographicSize() == _gestureCameraSize;
    if (move.gesture == CameraGesture::None || movedNothing) {
        // In the middle and big enough, yet not tappable, or held by the picture's border: more
        // zoom, and in the end the segment is given up.
        CountTapOf(target, "in reach, yet not tappable");
        if (view.zoom * CameraPlanLimits::ZoomTolerance >= view.maxZoom) return false;
        FieldView centred = view;
        // Planned as if the target were at the centre, which rules out a drag, and with twice the
        // radius: a spot of just ReachablePixels is zoomed in by 2 * 1.15 = 2.3, as far as the
        // largest zoom allows.
        move = PlanCameraMove(centred, {centre, spot.radius}, ReachablePixels * 2.0f);
        if (move.gesture == CameraGesture::None) return false;
    }
    // A finger of a pinch that lands on a control, not the field, leaves the pinch a drag of the
    // other finger, or nothing: the fingers come closer to the centre until both are on the field.
    if (move.gesture != CameraGesture::Drag && !KeepPinchOnField(events, move)) {
        CountTapOf(target, "no room on the field for a pinch");
        return false;
    }
    _gestureCameraPosition = camera.GameObject().GetTransform().position;
    _gestureCameraSize = camera.OrthographicSize();
    ++_cameraGestures;
    if (move.gesture == CameraGesture::Drag) {
        _input.Drag(move.from, move.to);
    } else {
        _input.Pinch(move.centre, move.startOffset, move.endOffset);
    }
    return true;
}

// Once the manager has no current popup, an overlay can still catch presses, so the middle of the
// screen is tested until it is free. The reach map then starts over, as what it holds from the
// time of the popup may no longer be true.
bool ColoringAutoplay::PopupGoing(Engine::Loop& loop) {
    const Engine::Screen& screen = loop.Render().GetScreen();
    const Vector2 middle{screen.Width() * 0.5f, screen.Height() * 0.5f};
    if (PressReachesA<UI::PopupOverlay>(loop.Ui().Events(), middle)) return true;
    _popupWasInTheWay = false;
    _reach.Reset(_playArea);
    return false;
}

bool ColoringAutoplay::PopupInTheWay(Engine::Loop& loop) {
    const auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    const UI::Popup* popup = popups ? popups->GetCurrentPopup() : nullptr;
    if (!popup) {
        _popupFrames = 0;
        return _popupWasInTheWay && PopupGoing(loop);
    }
    _popupWasInTheWay = true;
    if (_rewards.Step(loop)) return true;
    // The count comes last in the condition, so only looks at an open popup that the back key may
    // close add to it. It starts again after the key, which is pressed once more if the popup is
    // still there after another wait.
    if (popup->IsShowing() && !popup->IsClosing() && popup->CloseByBackButton && ++_popupFrames >= PopupPatienceFrames) {
        Engine::Log::Info("Autoplay: closing the popup " + popup->GameObject().Name() + " with the back key");
        _input.Back();
        _popupFrames = 0;
    }
    return true;
}

ColoringAutoplay::Status ColoringAutoplay::Step(Engine::Loop& loop) {
    if (!Bind(loop)) return Status::Waiting;
    // Progress is read before the check for a running gesture, so a finished picture is reported
    // even while its last tap is still playing.
    CountColored();
    if (_pattern->ProgressMetaData().IsAllSegmentsColored()) return Status::Finished;
    // Asked ahead of the returns below, to keep the count of still frames right on looks that end
    // there.
    const bool atRest = CameraAtRest();
    if (_input.Playing()) return Status::Playing;
    if (PopupInTheWay(loop)) return _input.Playing() ? Status::Playing : Status::Waiting;
    if (!atRest || loop.Ui().Events().TouchBlocked() || Core::UITouchBlockerHandler::TouchLocked()) {
        return Status::Waiting;
    }
    if (!_onScreen.IsAnchored()) {
        const Engine::Screen& screen = loop.Render().GetScreen();
        const Vector2 middle{screen.Width() * 0.5f, screen.Height() * 0.5f};
        if (!_onScreen.Anchor(*_controller, *_camera->TargetCamera(), middle)) return Status::Waiting;
    }
    if (_playArea.width <= 0.0f || PaletteMoved()) FindPlayArea(loop);
    if (_playArea.width <= 0.0f) return Status::Waiting;
    const int color = ColorToPlay();
    if (color < 0) return Status::Waiting;
    // Two things have to agree: the colour tapped last and the one the controller has active,
    // whose red key is the colour's index plus RedMin. If a tap did not take, the cell is tapped
    // again. A new picture gets a tap even when its colour is active already, as _pickedColor
    // starts at -1.
    if (_pickedColor != color || _controller->ActiveColorRedKey() != color + Coloring::ColoringConstants::RedMin) {
        return PickColor(loop, color) ? Status::Playing : Status::Waiting;
    }
    switch (TapSegmentOf(loop, color)) {
        case TapOutcome::Tapped: return Status::Playing;
        case TapOutcome::Wait: return Status::Waiting;
        case TapOutcome::NoneInReach: break;
    }
    return MoveCameraToward(loop.Ui().Events(), color) ? Status::Playing : Status::Waiting;
}

}  // namespace Tintora::App
