/*
 * Enters a renderer in its owner loop's render service while enabled, and falls back to that
 * service's default sprite material.
 */
#include "engine/render/Renderer.h"

#include "engine/LoopServices.h"
#include "engine/render/RenderService.h"

namespace Engine {

const std::shared_ptr<Material>& Renderer::DrawMaterial() const {
    return _material ? _material : OwnerLoop().Render().DefaultSpriteMaterial();
}

void Renderer::OnEnable() { OwnerLoop().Render().AddRenderer(*this); }

void Renderer::OnDisable() { OwnerLoop().Render().RemoveRenderer(*this); }

}  // namespace Engine
