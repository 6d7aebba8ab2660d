#pragma once
// The base of textures a material or a blit can sample: Texture2D and RenderTexture. Textures are
// held by shared_ptr; each makes its device texture on the device that first draws it.

#include <string>

#include "engine/render/RenderDevice.h"

namespace Engine {

class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Width() const { return _width; }
    int Height() const { return _height; }

    TextureFilter Filter() const { return _filter; }
    void SetFilter(TextureFilter filter);
    TextureWrap Wrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap);

    // The texture to sample on this device, made (and filled) on first use there; 0 when there is
    // nothing to sample.
    virtual DeviceTextureId DeviceTexture(IRenderDevice& device) const = 0;

protected:
    Texture(std::string name, TextureFilter filter, TextureWrap wrap)
        : _name(std::move(name)), _filter(filter), _wrap(wrap) {}
    // Sends a changed filter or wrap to the device texture.
    void SyncSampling(IRenderDevice& device, DeviceTextureId texture) const;

    std::string _name;
    int _width = 0;
    int _height = 0;

private:
    TextureFilter _filter;
    TextureWrap _wrap;
    mutable bool _samplingChanged = false;
};

}  // namespace Engine
