#pragma once
// The outline drawing of a picture, made from its "outline.svg" (see ColoringUtils): pieces of
// its strokes and fills, each a mesh under 65000 vertices in world units around the centre of
// the SVG's view box (100 SVG pixels a unit, y up), drawn over the picture by the Outline view.

#include <memory>
#include <string_view>
#include <vector>

#include "coloring/outline/OutlineSprite.h"
#include "content/Content.h"
#include "engine/render/Mesh.h"

namespace Tintora::Coloring {

struct PatternOutline {
    // The pieces in order, all with the view box as their frame.
    OutlineSprites sprites;
    // The pieces' meshes, in the same order.
    std::vector<std::shared_ptr<Engine::Mesh>> meshes;
};

// The outline of the SVG text; null when the text gives no drawing (the reason is logged).
std::shared_ptr<PatternOutline> MakePatternOutline(const ContentApp::FileBytes& svg, std::string_view pictureId);

}  // namespace Tintora::Coloring

namespace Tintora::Coloring {

// The view that draws a picture's outline over it (optional on the game field).
class IPatternOutlineView {
public:
    virtual ~IPatternOutlineView() = default;
    // Null: the picture has no outline.
    virtual void SetOutline(const std::shared_ptr<PatternOutline>& outline) = 0;
};

}  // namespace Tintora::Coloring
