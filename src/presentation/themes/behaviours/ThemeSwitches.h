#pragma once
// Controls that switch the active theme:
// - DefaultSkinSetup: a while after its object starts, makes each listed theme the active one of
//   its group (when it is not already) and requests a save when anything changed;
// - SkinSwitchTumbler: a two-state toggle between an "on" and an "off" theme of a group; its
//   animator's "BtnState" shows which is active; each toggle switches and requests a save;
// - ButtonSkinSwitch: a button that makes one theme the active one (also in a group nothing has
//   read yet) and requests a save, so the choice is kept without waiting for another part of the
//   game to save.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "presentation/themes/engine/SkinsTypes.h"
#include "ui/ButtonClickListener.h"

namespace Engine {
class Animator;
}
namespace Tintora::UI {
class UniversalText;
}

namespace Tintora::Themes {

class DefaultSkinSetup final : public Engine::Component {
public:
    static constexpr float DefaultWaitSeconds = 2.0f;

    // Scene settings.
    bool _autoChangeSkin = false;
    float _waitTimeBeforeChange = DefaultWaitSeconds;
    std::vector<SkinId> Skins;

    void Start() override;
    // Makes the theme the active one of its group; false when it already was.
    static bool ChangeSkin(const SkinId& skin);

private:
    Engine::Routine SetupAfterWait();
};

class SkinSwitchTumbler final : public Engine::Component {
public:
    static constexpr const char* StateParameter = "BtnState";

    // Scene settings.
    bool _enabled = false;
    SkinId _onModeSkin;
    SkinId _offModeSkin;
    std::string _tumblerLabelText;
    Engine::Ref<UI::UniversalText> _tumblerLabel;
    Engine::Ref<Engine::Animator> _animator;

    bool IsEnabled() const { return _isToggleEnabled; }
    void SetEnabled(bool enabled);

    void Start() override;
    void OnToggle();

private:
    void Redraw();

    bool _isToggleEnabled = false;
};

class ButtonSkinSwitch final : public UI::ButtonClickListener {
public:
    // Scene settings.
    SkinId skinId;

    void OnButtonClick() override;
};

}  // namespace Tintora::Themes
