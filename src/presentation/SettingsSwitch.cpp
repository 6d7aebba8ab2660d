/*
 * Draws and builds the settings switches. BuildSettingsSwitch assembles track, button and knob,
 * then passes through SwitchLook::Render, which later state changes can call again.
 */
#include "presentation/SettingsSwitch.h"

#include "engine/ui/Button.h"
#include "ui/UiBuild.h"

namespace Tintora::Presentation {
namespace {

namespace Palette = UI::Palette;

constexpr Engine::Vector2 SwitchSize{150.0f, 84.0f};
constexpr float KnobSide = 68.0f;
constexpr float KnobInset = 8.0f;

}  // namespace

void SwitchLook::Render(bool on) const {
    if (Engine::UI::Image* image = track.Get()) image->SetColor(on ? Palette::Violet : Palette::Groove);
    if (Engine::SceneObject* object = knob.Get()) {
        auto& rect = object->GetRectTransform();
        // Anchor and pivot share the same x, so the offset is the gap between the knob's edge and
        // the track's edge. When on, the knob's right edge sits 8 units inside the 150-wide track,
        // so it spans 74 to 142.
        rect.anchorMin = rect.anchorMax = {on ? 1.0f : 0.0f, 0.5f};
        rect.pivot = {on ? 1.0f : 0.0f, 0.5f};
        rect.anchoredPosition = {on ? -KnobInset : KnobInset, 0.0f};
    }
}

SettingsSwitch BuildSettingsSwitch(Engine::SceneObject& parent, std::string name) {
    Engine::SceneObject& root = UI::Build::Placed(parent, std::move(name), {0.5f, 0.5f}, {0.0f, 0.0f}, SwitchSize);
    Engine::UI::Image& track = UI::Build::Sprite(root, "progress_bar_bg", Palette::Groove, true);
    root.AddComponent<Engine::UI::Button>();
    Engine::SceneObject& knob = UI::Build::Placed(root, "Knob", {0.0f, 0.5f}, {0.0f, 0.0f}, {KnobSide, KnobSide});
    UI::Build::Sprite(knob, "button_round", Palette::White);
    SettingsSwitch built{root, SwitchLook{track, knob}};
    // The knob was placed with no offset; this first Render gives it its inset.
    built.look.Render(false);
    return built;
}

}  // namespace Tintora::Presentation
