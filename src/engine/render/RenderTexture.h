#pragma once
// A texture that cameras and blits draw into: RGBA (ARGB32), no depth, transparent black when
// made. It is made on the current device when constructed and remade, empty again, if it is
// used on another device later.

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace Engine {

class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, std::string name = {}, TextureFilter filter = TextureFilter::Bilinear,
                  TextureWrap wrap = TextureWrap::Clamp);
    ~RenderTexture() override;

    // The target ReadPixels reads from (and Blit leaves bound): a render texture, or null for the
    // screen. Kept alive while active. Both are the current loop's (RenderService).
    static RenderTexture* Active();
    static void SetActive(std::shared_ptr<RenderTexture> target);

    // Made on the current device; false (logged) when it can't be.
    bool Create();
    void Release();
    bool IsCreated() const { return _target.id != 0 && !_target.device.expired(); }

    // Its target on this device, made on first use there; 0 (logged) when it can't be made.
    RenderTargetId TargetOn(IRenderDevice& device) const;
    DeviceTextureId DeviceTexture(IRenderDevice& device) const override;

private:
    mutable DeviceResource _target;
};

}  // namespace Engine
