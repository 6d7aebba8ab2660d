#pragma once
// The sound service's small components: ButtonSound plays an effect when its button is clicked;
// SoundToggleButton and MusicToggleButton are the settings switches for effects and for music
// (a click flips them; Render redraws the switch, knob right and tinted when on).

#include <string>

#include "core/contracts/IMusicService.h"
#include "core/contracts/ISoundService.h"
#include "core/services/LocatorMarks.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "presentation/SettingsSwitch.h"
#include "ui/ButtonClickListener.h"

namespace Engine {
class Prefabs;
}

namespace Tintora::Presentation {

class ButtonSound final : public UI::ButtonClickListener, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ButtonSound, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_soundManager))
public:
    std::string soundId;

    void Awake() override;
    void OnButtonClick() override;

private:
    Engine::Ref<ISoundService> _soundManager;
};

class SoundToggleButton final : public UI::ButtonClickListener, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(SoundToggleButton, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_soundService))
public:
    SwitchLook look;

    void Start() override;
    void OnButtonClick() override { OnToggle(); }
    bool IsEnabled() const { return _isEnabled; }
    void OnToggle();
    void UpdateToggleSetting();
    void Render() { look.Render(_isEnabled); }

private:
    Engine::Ref<ISoundService> _soundService;
    bool _isEnabled = true;
};

class MusicToggleButton final : public UI::ButtonClickListener, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(MusicToggleButton, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_musicService))
public:
    SwitchLook look;

    void Start() override;
    void OnButtonClick() override { OnToggle(); }
    void Init();
    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool enabled) {
        _isEnabled = enabled;
        Render();
    }
    void OnToggle();
    void UpdateToggleSetting();
    void Render() { look.Render(_isEnabled); }

private:
    Engine::Ref<IMusicService> _musicService;
    bool _isEnabled = true;
};

// Registers the two settings switches at SettingsSoundToggleAddress and SettingsMusicToggleAddress.
void RegisterSoundTogglePrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Presentation
