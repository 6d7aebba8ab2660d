#pragma once
// Shows or hides its own object for scene buttons and animations, and tells OnChangeVisible the
// new visibility after a change (nothing when the object already was so).

#include <functional>

#include "engine/Component.h"

namespace Tintora::Core {

class ShowHideObjectScript : public Engine::Component {
public:
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    std::function<void(bool visible)> OnChangeVisible;

private:
    void SetVisible(bool visible);
};

}  // namespace Tintora::Core
