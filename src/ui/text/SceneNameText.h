#pragma once
// Writes the name of the active scene into the UniversalText of its object when it starts.

#include "engine/Component.h"

namespace Tintora::UI {

class SceneNameText : public Engine::Component {
public:
    void Start() override;
};

}  // namespace Tintora::UI
