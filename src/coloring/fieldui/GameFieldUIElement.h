#pragma once
// The base of every element of the play screen's interface (panels, palette, hint, effects): an
// element appears and disappears, with an optional animation driven by the bool "isVisible".
// With an animation a hidden element stays active until its hide animation ends and calls
// OnAnimHideEnd; without one it hides at once. Scene handlers can follow four events.
//
// GameFieldPanel is the plain panel (the top and bottom panels).

#include <any>
#include <vector>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Tintora::Coloring {

class GameFieldUIElement : public Engine::Component {
public:
    static constexpr const char* VisibleParameter = "isVisible";

    // ---- scene values ----
    Engine::Ref<Engine::Animator> _anim;
    Engine::Ref<Engine::SceneObject> _elementBody;
    bool _visible = true;

    Engine::EventSource<>& DoOnShowAnimEnd() { return _doOnShowAnimEnd; }
    Engine::EventSource<>& DoOnHideAnimEnd() { return _doOnHideAnimEnd; }
    Engine::EventSource<>& DoOnHideEvent() { return _doOnHideEvent; }
    Engine::EventSource<>& DoOnShowEvent() { return _doOnShowEvent; }

    virtual bool IsVisible() const { return _visible; }
    virtual void InitElement(const std::any& /*data*/) {}
    virtual void InitElement(const std::vector<std::any>& /*data*/) {}
    // Nothing when visible already, unless rePlay.
    virtual void Show(bool rePlay);
    // Nothing when hidden already.
    virtual void Hide();
    // Called by the end of the show and the hide animations.
    virtual void OnAnimShowEnd();
    virtual void OnAnimHideEnd();
    virtual void HideObject();

private:
    Engine::EventSource<> _doOnShowAnimEnd;
    Engine::EventSource<> _doOnHideAnimEnd;
    Engine::EventSource<> _doOnHideEvent;
    Engine::EventSource<> _doOnShowEvent;
};

class GameFieldPanel : public GameFieldUIElement {};

}  // namespace Tintora::Coloring
