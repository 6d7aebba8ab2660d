/*
 * Converts outline bytes into sprites, decides whether those sprites are drawn, and builds the
 * view that shows them. The conversion result carries both the sprites and the vertex count, so
 * the count stays available when the pixel outline suppresses drawing.
 */
#include "tools/editor/EditSceneOutline.h"

#include <vector>

#include "coloring/ColoringUtils.h"
#include "coloring/outline/Outline.h"
#include "coloring/outline/SvgImage.h"
#include "engine/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Clipping.h"
#include "ui/UiBuild.h"

namespace Tintora::Tools::Editor {
namespace {

Engine::SceneObject& BuildOutlinePiece(Engine::SceneObject& parent) {
    Engine::SceneObject& piece = UI::Build::Filling(parent, "Outline Piece");
    piece.SetActive(false);
    piece.AddComponent<Coloring::SvgImage>().SetRaycastTarget(false);
    return piece;
}

}  // namespace

PreparedOutline ConvertPreparedOutline(const std::optional<Core::Files::FileBytes>& bytes,
                                       const std::function<void(const std::string&)>& onError) {
    PreparedOutline outline;
    // Missing bytes are not an error: the result has no sprites, a count of 0, and onError is not
    // called.
    if (!bytes) return outline;
    outline.sprites = Coloring::ColoringUtils::BytesToSvgSprites(
        *bytes, [&outline](size_t count) { outline.vertexCount = count; },
        [&onError](const std::string& error) {
            // Calling an empty std::function throws, so a caller that passes no handler just loses
            // the message.
            if (onError) onError(error);
        });
    return outline;
}

Coloring::OutlineSprites OutlineToDraw(const PreparedOutline& outline, bool pixelOutline) {
    if (pixelOutline || !outline.sprites) return {};
    for (const std::shared_ptr<Coloring::OutlineSprite>& sprite : *outline.sprites) {
        if (!sprite) continue;
        Engine::Mesh& mesh = *sprite->GetMesh();
        // SetColors gets one entry per vertex. The sprites are shared pointers, so this repaints
        // the meshes held by the prepared outline too, not private copies.
        mesh.SetColors(std::vector<Engine::Color>(mesh.Vertices().size(), OutlineColor));
    }
    return *outline.sprites;
}

Coloring::Outline& AddOutlineView(Engine::SceneObject& imageView) {
    Engine::SceneObject& object = UI::Build::Filling(imageView, "Outline");
    // What the drawing has beyond its frame stays off the rest of the scene.
    object.AddComponent<Engine::UI::RectMask2D>();
    auto& outline = object.AddComponent<Coloring::Outline>();
    // The view is given the builder function, not a finished object; each call makes a new
    // inactive piece under the parent it receives.
    outline._svgImageTemplate = BuildOutlinePiece;
    return outline;
}

}  // namespace Tintora::Tools::Editor
