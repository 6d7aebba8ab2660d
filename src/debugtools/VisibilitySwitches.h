#pragma once
// Switches that keep debug objects only where testers and developers are: in a debug build or an
// editor run (see DebugBuild.h; this build has no scene editor, so an editor run is rare).

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace Tintora::DebugTools {

// When created: its object stays active in a debug build or an editor run, else it is deactivated.
class EnableInDebugBuild : public Engine::Component {
public:
    void Awake() override;
};

// When started: its object is active only in an editor run.
class ActiveOnlyInEditor : public Engine::Component {
public:
    void Start() override;
};

// When started: disables every listed renderer and behaviour, which show only while a scene is
// edited.
class ActiveOnlyInEditorList : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Component>> _hiddenRenderers;
    std::vector<Engine::Ref<Engine::Component>> _hiddenBehaviors;

    void Start() override;
};

// An editor aid: rays from its object's position along its axes, scaled by the six lengths
// (right and left in red, up and down in green, forward and back in yellow). In a run of the
// game it removes itself at once.
class AxisDrawer : public Engine::Component {
public:
    struct Ray {
        Engine::Vector3 from;
        Engine::Vector3 to;
        Engine::Color color;
    };

    float _forward = 1.0f;
    float _back = 0.0f;
    float _right = 1.0f;
    float _left = 0.0f;
    float _up = 1.0f;
    float _down = 0.0f;

    void Awake() override;
    // The six rays, for an editor to draw.
    std::vector<Ray> Rays() const;
};

}  // namespace Tintora::DebugTools
