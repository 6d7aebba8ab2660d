/*
 * Filter and wrap changes set a flag; SyncSampling sends both settings once the flag is set and a
 * device texture exists, then clears it.
 */
#include "engine/render/Texture.h"

namespace Engine {

void Texture::SetFilter(TextureFilter filter) {
    _samplingChanged |= filter != _filter;
    _filter = filter;
}

void Texture::SetWrap(TextureWrap wrap) {
    _samplingChanged |= wrap != _wrap;
    _wrap = wrap;
}

void Texture::SyncSampling(IRenderDevice& device, DeviceTextureId texture) const {
    if (!_samplingChanged || texture == 0) return;
    device.SetTextureSampling(texture, _filter, _wrap);
    _samplingChanged = false;
}

}  // namespace Engine
