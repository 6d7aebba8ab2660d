#pragma once
// Keeps an area's top edge under a band that may hide itself (an optional template that finds
// nothing to show): the area starts _bandHeight below _top while the band is shown, and at _top
// once it is hidden or gone. It looks once a frame and moves the edge only when that changes.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tintora::UI {

class BelowOptionalBand : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> _band;
    // The area's top edge without the band, from its parent's top.
    float _top = 0.0f;
    float _bandHeight = 0.0f;

    void LateUpdate() override;
    // Places the edge for the band as it is now.
    void Apply();

private:
    bool _placed = false;
    bool _bandShown = false;
};

}  // namespace Tintora::UI
