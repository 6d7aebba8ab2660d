/*
 * Colours a quad by replacing the vertex colours of the mesh its renderer holds. Awake looks up
 * the renderer and then applies the configured colours; later calls to UpdateColor reuse that
 * reference and do nothing without a renderer or mesh.
 */
#include "presentation/graphics/GradientQuad.h"

#include <vector>

#include "engine/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Tintora::Presentation {

void GradientQuad::Awake() {
    _meshHolder = GameObject().GetComponent<Engine::MeshRenderer>();
    ResetToBaseColor();
}

void GradientQuad::UpdateColor(Engine::Color topLeft, Engine::Color topRight, Engine::Color bottomLeft,
                               Engine::Color bottomRight) {
    Engine::MeshRenderer* holder = _meshHolder.Get();
    const auto& mesh = holder ? holder->GetMesh() : nullptr;
    if (!mesh) return;
    std::vector<Engine::Color> colors(mesh->Vertices().size(), Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    // Listed in vertex order, which differs from the parameter order.
    const Engine::Color corners[] = {bottomLeft, topRight, bottomRight, topLeft};
    for (size_t i = 0; i < colors.size() && i < std::size(corners); ++i) colors[i] = corners[i];
    mesh->SetColors(std::move(colors));
}

}  // namespace Tintora::Presentation
