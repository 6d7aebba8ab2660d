#pragma once
// The overlay of the first picture's tutorial, one view for its three steps: the screen dims
// around the part the step is about (the palette for picking a colour, the play field for
// filling and zooming), a frame rings that part, a hand points into it and a card says what to
// do, with the skip button. The dim takes no presses, so the player acts on the screen beneath;
// between steps the hole, the frame, the hand and the card glide to their new places.

#include <string>

#include "engine/Math.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "progression/tutorial/views/TutorialContentViewWithMaskObject.h"

namespace Tintora::UI {
class LocalizedText;
}

namespace Tintora::Coloring {
class PalletNumbersColorView;
}

namespace Tintora::Progression {

class FirstPictureTutorialView final : public TutorialContentViewWithMaskObject {
public:
    static constexpr double FadeSeconds = 0.3;
    static constexpr double MoveSeconds = 0.35;
    // The hand taps this many times (down and up) when a step shows, then rests.
    static constexpr int HandTaps = 3;
    static constexpr double HandTapSeconds = 0.4;
    static constexpr float HandTapDepth = 28.0f;
    // The hand leans right (degrees), so its body stays off the number it points at; its tip
    // stands this far from a palette cell's middle.
    static constexpr float HandTilt = -30.0f;
    static constexpr Engine::Vector2 HandOffsetOnCell{16.0f, -16.0f};
    // Room kept around the part of the screen a step is about.
    static constexpr float HolePadding = 12.0f;
    static constexpr float CardHeight = 300.0f;
    static constexpr float CardMargin = 32.0f;
    static constexpr float CardWidth = 960.0f;

    Engine::Ref<UI::LocalizedText> _message;
    Engine::Ref<Engine::SceneObject> _card;

    void Show(int stepId, const std::string& stepTeg, const TutorialViewData& data) override;
    // A screen of another size, or a palette that moved (a banner ad came or went under it),
    // lays the step out again.
    void LateUpdate() override;

private:
    struct Layout {
        Engine::Rect hole;
        Engine::Vector2 hand;
        Engine::Vector2 card;
    };
    Layout LayoutFor(const std::string& stepTeg) const;
    // The centre of the first palette cell on show, in the view's units; the palette's middle
    // third when none is found.
    Engine::Vector2 FirstPaletteCell(Engine::Vector2 canvasSize) const;
    // Where the palette's band starts above the bottom of the view, in its units: 0 at the
    // bottom of the screen, higher while a banner ad stands under it.
    float PaletteBottom() const;
    // A point of the world in the view's units; false while the view has no size.
    bool ToViewUnits(Engine::Vector2 world, Engine::Vector2 canvasSize, Engine::Vector2& out) const;
    void TapHand();
    // A view shown on the frame it was made in has not been fitted to the screen yet.
    void FitToScreen();
    void Place(double moveTime);

    std::string _stepTeg;
    Engine::Vector2 _placedSize;
    float _placedPaletteBottom = 0.0f;
    // A palette cell, whose height tells where the palette stands; any cell does.
    mutable Engine::Ref<const Coloring::PalletNumbersColorView> _paletteCell;
    bool _placed = false;
};

}  // namespace Tintora::Progression
