#pragma once
// The edit scene's vector outline: the prepared picture's "outline.svg" tessellated into outline
// sprites, reporting its vertex count (the scene's figure) and a part too large for one mesh
// (the error popup), and drawn over the key texture only when the packager keeps no pixel
// outline (otherwise the outline is part of the key texture already).

#include <functional>
#include <optional>
#include <string>

#include "coloring/outline/OutlineSprite.h"
#include "engine/Color.h"
#include "core/files/IFilesLoader.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Coloring {
class Outline;
}

namespace Tintora::Tools::Editor {

// Magenta: clear on the key texture (dark without the pixel outline) and on the pastel source.
inline constexpr Engine::Color OutlineColor{1.0f, 0.0f, 1.0f, 1.0f};

struct PreparedOutline {
    // None without outline bytes and after a failed conversion.
    std::optional<Coloring::OutlineSprites> sprites;
    size_t vertexCount = 0;
};

// Converts the outline bytes; a failure's message goes to onError.
PreparedOutline ConvertPreparedOutline(const std::optional<Core::Files::FileBytes>& bytes,
                                       const std::function<void(const std::string&)>& onError);
// The sprites the outline view draws: the converted ones only without the pixel outline, their
// meshes painted in OutlineColor (the drawing's own black would vanish on the dark key texture).
Coloring::OutlineSprites OutlineToDraw(const PreparedOutline& outline, bool pixelOutline);
// The outline view over the image view: each piece stretched over the view's rect and clipped
// to it, taking no presses.
Coloring::Outline& AddOutlineView(Engine::SceneObject& imageView);

}  // namespace Tintora::Tools::Editor
