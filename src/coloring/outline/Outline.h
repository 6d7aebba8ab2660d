#pragma once
// Outline: shows a picture's outline pieces over the picture quad, as children of its object.
// Each piece is built from a template: the sprite renderer template (an object with a
// MeshRenderer, drawn in the world and scaled so the outline is one unit wide, as the picture
// quad is) when there is one, else the vector image template (an object with an SvgImage, drawn
// in the UI over its rect). The pieces stay until the next Init or the outline's destruction.

#include <vector>

#include "coloring/outline/OutlineSprite.h"
#include "engine/Component.h"
#include "engine/Prefabs.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Tintora::Coloring {

class Outline : public Engine::Component {
public:
    // Configured; either may be empty.
    Engine::PrefabBuilder _spriteRendererTemplate;
    Engine::PrefabBuilder _svgImageTemplate;

    // Replaces the shown pieces by one piece per sprite.
    void Init(const OutlineSprites& sprites);
    // The pieces shown, in sprite order.
    const std::vector<Engine::Ref<Engine::SceneObject>>& Pieces() const { return _sprites; }

private:
    void Clear();
    Engine::SceneObject* MakeWorldPiece(const std::shared_ptr<OutlineSprite>& sprite);
    Engine::SceneObject* MakeImagePiece(const std::shared_ptr<OutlineSprite>& sprite);

    std::vector<Engine::Ref<Engine::SceneObject>> _sprites;
};

}  // namespace Tintora::Coloring
