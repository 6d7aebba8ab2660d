#pragma once
// Gives a page tab button a theme colour. The colour comes from a carrier image dressed by a
// colour-themed object; it becomes the tab's focused or its default colour (and, while the tab
// shows that state, its title's colour), and the carrier is made invisible. It runs when the
// object starts, when it is enabled and at every theme activation while it is enabled (the
// engine dresses the carrier before it raises the activation).

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"

namespace Engine::UI {
class Image;
}
namespace Tintora::UI {
class UniversalText;
}
namespace Tintora::Lobby {
class PagesScrollTabButton;
}

namespace Tintora::Themes {

class TabButtonSetColorBySkin final : public Engine::Component {
public:
    // Scene settings.
    bool _focusedColor = false;
    Engine::Ref<Lobby::PagesScrollTabButton> _button;
    Engine::Ref<Engine::SceneObject> _buttonFocus;
    Engine::Ref<UI::UniversalText> _buttonText;
    Engine::Ref<Engine::UI::Image> _image;

    void ChangeColor();

    void OnEnable() override;
    void Start() override { ChangeColor(); }
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    Engine::Color _imageColor;
    Engine::SubscriptionId _subscription = 0;
};

}  // namespace Tintora::Themes
