#pragma once
// The outline drawing of a picture, made from its "outline.svg": the meshes of its strokes and
// fills, in key-texture texels (y up), drawn over the picture.

#include <memory>
#include <string_view>
#include <vector>

#include "content/Content.h"
#include "engine/render/Mesh.h"

namespace Tintora::Coloring {

struct PatternOutline {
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
