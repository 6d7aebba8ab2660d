#pragma once
// The colouring screen's cheat buttons. Each finds the colouring controller when it starts and
// binds its own button's click. Complete-all switches the controller's cheat mode on (it stays
// on) and colours every segment of the open picture, colour group by colour group in the
// picture's data order, at once; the very last segment follows CompleteDelaySeconds later, so
// that the picture's completion runs after every other fill. Fill-colour colours every segment of
// the active colour (none when no colour is active) with cheat mode on only while it does.
//
// A segment is coloured from the picture point under its number (the ray from the number's
// place on the screen), in its palette colour, with no fill time and saving on.

#include "coloring/ColoringController.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/ButtonClickListener.h"

namespace Tintora::DebugTools {

// Colours one segment of the controller's picture as the cheat buttons do.
void CheatColorSegment(Coloring::ColoringController& controller, const Coloring::SegmentModel& segment);

class TestCompleteButton : public UI::ButtonClickListener {
public:
    static constexpr double CompleteDelaySeconds = 0.5;

    void Start() override;
    void OnButtonClick() override;

private:
    Engine::Routine ColorLastSegment(const Coloring::SegmentModel* segment);

    Engine::Ref<Coloring::ColoringController> _coloringController;
};

class TestFillColorButton : public UI::ButtonClickListener {
public:
    void Start() override;
    void OnButtonClick() override;

private:
    Engine::Ref<Coloring::ColoringController> _coloringController;
};

}  // namespace Tintora::DebugTools
