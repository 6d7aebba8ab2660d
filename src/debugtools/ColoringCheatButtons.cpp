/*
 * Two cheat buttons that colour segments of the current picture through the coloring controller.
 * Both look the controller up at start and turn cheat mode on before colouring; one fills the
 * whole picture and delays its last segment, the other fills the segments of the active colour.
 * Each segment goes through the same helper.
 */
#include "debugtools/ColoringCheatButtons.h"

#include <vector>

#include "core/services/ServiceLocator.h"
#include "engine/Color.h"

namespace Tintora::DebugTools {

void CheatColorSegment(Coloring::ColoringController& controller, const Coloring::SegmentModel& segment) {
    const auto& pattern = controller.CurrentPattern();
    if (!pattern) return;
    // The segment's number place is turned into a screen point and raycast back, giving the UV
    // start point that ColorSegment takes.
    const Engine::Vector2 start = controller.RaycastAndGetUVCoords(controller.TexelToScreenPoint(segment.NumberPlace()));
    const Engine::Color color = Engine::Color::FromColor32(pattern->MetaData().GetColorByIndex(segment.ColorIndex()));
    controller.ColorSegment(start, 0.0f, color, segment, true);
}

void TestCompleteButton::Start() {
    _coloringController = Core::ServiceLocator::Get<Coloring::ColoringController>();
    UI::ButtonClickListener::Start();
}

void TestCompleteButton::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    Coloring::ColoringController* controller = _coloringController.Get();
    if (!controller || !controller->CurrentPattern()) return;
    controller->EnableCheatMode();
    const Coloring::SegmentModel* last = nullptr;
    for (const auto& group : controller->CurrentPattern()->MetaData().AllSegments()) {
        for (const Coloring::SegmentModel& segment : group.Segments) {
            // Colouring runs one segment behind the loop, so the final one is left over: with A, B
            // and C, A is coloured on reaching B, B on reaching C, and C after the delay.
            if (last) CheatColorSegment(*controller, *last);
            last = &segment;
        }
    }
    if (last) StartRoutine(ColorLastSegment(last));
}

// The picture (and its segment) lives as long as the controller holds it; a new picture in the
// meantime ends the wait without colouring.
Engine::Routine TestCompleteButton::ColorLastSegment(const Coloring::SegmentModel* segment) {
    const auto pattern = _coloringController ? _coloringController->CurrentPattern() : nullptr;
    co_await Engine::WaitForGameSeconds{CompleteDelaySeconds};
    Coloring::ColoringController* controller = _coloringController.Get();
    // The picture is compared before the segment is dereferenced, since the pointer may no longer
    // be valid once another picture has replaced it.
    if (controller && controller->CurrentPattern() == pattern) CheatColorSegment(*controller, *segment);
}

void TestFillColorButton::Start() {
    _coloringController = Core::ServiceLocator::Get<Coloring::ColoringController>();
    UI::ButtonClickListener::Start();
}

void TestFillColorButton::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    Coloring::ColoringController* controller = _coloringController.Get();
    if (!controller) return;
    controller->EnableCheatMode();
    const auto& pattern = controller->CurrentPattern();
    const int activeKey = controller->ActiveColorKey();
    // A negative active key colours nothing, but cheat mode is still switched off below.
    if (pattern && activeKey >= 0) {
        if (const auto* segments = pattern->MetaData().GetSegmentsByColorKey(activeKey)) {
            for (const Coloring::SegmentModel& segment : *segments) CheatColorSegment(*controller, segment);
        }
    }
    controller->DisableCheatMode();
}

}  // namespace Tintora::DebugTools
