#pragma once
// A banner of pictures that drifts sideways without end: rows of images move left (Direction
// -1) or right (+1) by a fixed step on every fixed step, and an image that has gone past one
// edge of the banner by the spacing comes back with its centre on the other edge. The wrap
// follows the banner's current width. Rows may start shifted by a number of unit steps.

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tintora::UI {

struct RowDynamicBanner {
    int Direction = 1;
    // Image rects, children of the banner.
    std::vector<Engine::Ref<Engine::SceneObject>> ListImages;
    bool IsMovedImages = false;
};

class DynamicBanner : public Engine::Component {
public:
    std::vector<RowDynamicBanner> _rows;
    // Banner units a moving row travels per fixed step.
    float _movementSpeed = 0.0f;
    // Unit steps every row is moved once at start (rounded up).
    float _startingOffset = 0.0f;
    // The banner's rect; its width sets where images wrap.
    Engine::Ref<Engine::SceneObject> _parentListImages;
    float _spacingetweenPictures = 30.0f;

    void MoveListImages(const std::vector<Engine::Ref<Engine::SceneObject>>& images, int direction, float step) const;
    void StartOffset(const std::vector<Engine::Ref<Engine::SceneObject>>& images, int direction, float step) const;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Tintora::UI
