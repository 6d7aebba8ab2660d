/*
 * Default preparation of textures and targets, done at once and returned as finished tasks.
 */
#include "engine/render/RenderDevice.h"

#include <utility>

namespace Engine {

Task<PreparedTexture> IRenderDevice::PrepareTexture(const TextureDescription& description, Image pixels) {
    const DeviceTextureId texture = CreateTexture(description);
    // Must come before the pixels are moved into the result. When creation failed, the pixels are
    // still handed back, with id 0.
    if (texture != 0 && !pixels.IsEmpty()) UploadTexture(texture, pixels, description.mipmaps);
    return Tasks::FromResult(PreparedTexture{texture, std::move(pixels)});
}

Task<RenderTargetId> IRenderDevice::PrepareRenderTarget(int width, int height, TextureFilter filter, TextureWrap wrap) {
    return Tasks::FromResult(CreateRenderTarget(width, height, filter, wrap));
}

}  // namespace Engine
