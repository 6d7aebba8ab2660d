/*
 * Connects buttons to the sound and music services and builds the two settings switches. Each
 * component resolves its service through the locator before using it. A switch copies the
 * service's state into its own flag when it starts; from then on a click flips the flag, passes it
 * to the service and redraws. The flag is not read back from the service after a click.
 */
#include "presentation/sound/SoundButtons.h"

#include "core/services/ServiceLocator.h"
#include "engine/Prefabs.h"

namespace Tintora::Presentation {
namespace {

// A settings switch driven by the toggle component.
template <class Toggle>
Engine::SceneObject& BuildSwitch(Engine::SceneObject& parent, const char* name) {
    SettingsSwitch built = BuildSettingsSwitch(parent, name);
    auto& toggle = built.root.AddComponent<Toggle>();
    // The look must be in place before Render, which draws through it. The switch first shows its
    // default state, on, and Start replaces that with the service's state.
    toggle.look = built.look;
    toggle.Render();
    return built.root;
}

}  // namespace

void ButtonSound::Awake() { Core::ServiceLocator::ResolveServicesInComponent(*this, false); }

void ButtonSound::OnButtonClick() {
    if (ISoundService* sound = _soundManager.Get()) sound->Play(soundId);
}

void SoundToggleButton::Start() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    if (!_soundService) {
        // A switch without its service hides its object and leaves before the base Start.
        GameObject().SetActive(false);
        return;
    }
    _isEnabled = _soundService->IsSoundToogle();
    Render();
    UI::ButtonClickListener::Start();
}

void SoundToggleButton::OnToggle() {
    // The flag flips first, because UpdateToggleSetting sends its current value to the service and
    // Render draws it.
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
    // SetIsEnabled also redraws the switch, so Start needs no Render of its own.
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
