#include "presentation/vibration/VibrationTogglePrefab.h"

#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/vibration/VibrationToggleButton.h"
#include "ui/UiBuild.h"

namespace Tintora::Presentation {
namespace {

namespace Palette = UI::Palette;
namespace Build = UI::Build;

constexpr Engine::Vector2 TrackSize{168.0f, 92.0f};
constexpr float KnobInset = 8.0f;
constexpr float KnobSide = TrackSize.y - 2.0f * KnobInset;
constexpr float KnobTravel = (TrackSize.x - TrackSize.y) * 0.5f;
// The animator only keeps the state; the knob and the track's colour show it.
constexpr const char* StateController = R"({"defaultState": "Shown", "bools": {"BtnState": false},
    "states": [{"name": "Shown", "length": 0}]})";

}  // namespace

Engine::SceneObject& BuildVibrationToggle(Engine::SceneObject& parent) {
    Engine::SceneObject& track = Build::Placed(parent, "VibrationToggle", {1.0f, 0.5f}, {0.0f, 0.0f}, TrackSize);
    track.GetRectTransform().pivot = {1.0f, 0.5f};
    Engine::UI::Image& trackImage = Build::Sprite(track, "tab_selected", Palette::Groove, true);
    Engine::SceneObject& knob = Build::Placed(track, "Knob", UI::Anchors::Centre, {0.0f, 0.0f}, {KnobSide, KnobSide});
    Build::Sprite(knob, "button_round", Palette::White);
    auto& animator = track.AddComponent<Engine::Animator>();
    animator.LoadController(StateController);
    auto& toggle = track.AddComponent<VibrationToggleButton>();
    toggle._animator = &animator;
    toggle._knob = &knob;
    toggle._track = &trackImage;
    toggle._onColor = Palette::Success;
    toggle._offColor = Palette::Groove;
    toggle._knobOnX = KnobTravel;
    toggle._knobOffX = -KnobTravel;
    const Engine::Ref<VibrationToggleButton> shown = toggle;
    track.AddComponent<Engine::UI::Button>().OnClick().AddListener([shown] {
        if (VibrationToggleButton* button = shown.Get()) button->OnToggle();
    });
    return track;
}

}  // namespace Tintora::Presentation
