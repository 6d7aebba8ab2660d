#include "presentation/sound/SoundButtons.h"

#include "core/services/ServiceLocator.h"
#include "engine/Prefabs.h"
#include "engine/ui/Button.h"
#include "ui/UiBuild.h"

namespace Tintora::Presentation {
namespace {

namespace Palette = UI::Palette;

constexpr Engine::Vector2 SwitchSize{150.0f, 84.0f};
constexpr float KnobSide = 68.0f;
constexpr float KnobInset = 8.0f;

// A switch: a tinted track with a white knob, the whole of it the button.
template <class Toggle>
Engine::SceneObject& BuildSwitch(Engine::SceneObject& parent, const char* name) {
    Engine::SceneObject& root = UI::Build::Placed(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, SwitchSize);
    Engine::UI::Image& track = UI::Build::Sprite(root, "progress_bar_bg", Palette::Groove, true);
    root.AddComponent<Engine::UI::Button>();
    Engine::SceneObject& knob = UI::Build::Placed(root, "Knob", {0.0f, 0.5f}, {0.0f, 0.0f}, {KnobSide, KnobSide});
    UI::Build::Sprite(knob, "button_round", Palette::White);
    auto& toggle = root.AddComponent<Toggle>();
    toggle.look = SwitchLook{track, knob};
    toggle.Render();
    return root;
}

}  // namespace

void SwitchLook::Render(bool on) const {
    if (Engine::UI::Image* image = track.Get()) image->SetColor(on ? Palette::Violet : Palette::Groove);
    if (Engine::SceneObject* object = knob.Get()) {
        auto& rect = object->GetRectTransform();
        rect.anchorMin = rect.anchorMax = {on ? 1.0f : 0.0f, 0.5f};
        rect.pivot = {on ? 1.0f : 0.0f, 0.5f};
        rect.anchoredPosition = {on ? -KnobInset : KnobInset, 0.0f};
    }
}

void ButtonSound::Awake() { Core::ServiceLocator::ResolveServicesInComponent(*this, false); }

void ButtonSound::OnButtonClick() {
    if (ISoundService* sound = _soundManager.Get()) sound->Play(soundId);
}

void SoundToggleButton::Start() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    if (!_soundService) {
        GameObject().SetActive(false);
        return;
    }
    _isEnabled = _soundService->IsSoundToogle();
    Render();
    UI::ButtonClickListener::Start();
}

void SoundToggleButton::OnToggle() {
    _isEnabled = !_isEnabled;
    UpdateToggleSetting();
    Render();
}

void SoundToggleButton::UpdateToggleSetting() {
    if (ISoundService* sound = _soundService.Get()) sound->SetSoundToogle(_isEnabled);
}

void MusicToggleButton::Start() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    if (!_musicService) {
        GameObject().SetActive(false);
        return;
    }
    Init();
    UI::ButtonClickListener::Start();
}

void MusicToggleButton::Init() {
    if (IMusicService* music = _musicService.Get()) SetIsEnabled(music->IsMusicToggle());
}

void MusicToggleButton::OnToggle() {
    SetIsEnabled(!_isEnabled);
    UpdateToggleSetting();
    Render();
}

void MusicToggleButton::UpdateToggleSetting() {
    if (IMusicService* music = _musicService.Get()) music->SetMusicToogle(_isEnabled);
}

void RegisterSoundTogglePrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register(SettingsSoundToggleAddress,
                     [](Engine::SceneObject& parent) -> Engine::SceneObject& { return BuildSwitch<SoundToggleButton>(parent, "SoundToggle"); });
    prefabs.Register(SettingsMusicToggleAddress,
                     [](Engine::SceneObject& parent) -> Engine::SceneObject& { return BuildSwitch<MusicToggleButton>(parent, "MusicToggle"); });
}

}  // namespace Tintora::Presentation
