/*
 * Builds the ellipse in the kept _circle from the current rectangle and pivot, then appends its
 * triangles to the graphic's mesh. The 8-bit colour is refreshed first, so both match the latest
 * rebuild.
 */
#include "presentation/graphics/CircleGraphic.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectMath.h"
#include "presentation/graphics/GraphicColor.h"
#include "presentation/graphics/TriangleQuads.h"

namespace Tintora::Presentation {

void CircleGraphic::FillMesh(Engine::UI::GraphicMesh& mesh) {
    color32 = GraphicColor32(GetColor());
    const Engine::SceneObject& object = GameObject();
    BuildCircleMesh({detail, mode, edgeThickness}, Engine::UI::LocalRect(object), object.GetRectTransform().pivot,
                    _circle);
    const Engine::Vector2 uvs[1] = {uv};
    AddTriangleQuads(mesh, _circle.vertices, uvs, _circle.triangles);
}

}  // namespace Tintora::Presentation
