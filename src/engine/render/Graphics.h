#pragma once
// Drawing a texture over a whole render target or a part of one, on the current loop's device.

#include <memory>
#include <optional>

#include "engine/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Engine::Graphics {

// Copies source into destination (null: the screen framebuffer), scaled to fill it, and makes
// destination the active target.
void Blit(const Texture& source, const std::shared_ptr<RenderTexture>& destination);
// Draws a quad over destination with the material, source bound as _MainTex; only inside the
// scissor rectangle (destination pixels, y-up) when one is given. Pass -1 draws every pass.
void Blit(const Texture& source, const std::shared_ptr<RenderTexture>& destination, const Material& material,
          int pass = -1, const std::optional<RectInt>& scissor = std::nullopt);
// Draws the rectangle `from` of source (its pixels, y-up) over the rectangle `to` of destination
// (its pixels, y-up) with the material, source bound as _MainTex; nothing outside `to` changes.
void BlitRect(const Texture& source, RectInt from, const std::shared_ptr<RenderTexture>& destination, RectInt to,
              const Material& material);

}  // namespace Engine::Graphics
