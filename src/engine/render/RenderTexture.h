#pragma once
// A texture that cameras and blits draw into: RGBA (ARGB32), no depth, transparent black when
// made. It is made on the current device when constructed and remade, empty again, if it is
// used on another device later.
//
// A large one can instead be made in the background (Creation::InBackground): the current device
// makes its target where no frame waits for it (IRenderDevice::PrepareRenderTarget) and the
// texture takes it at its first use after it arrived (IsPrepared says when). A use before that
// makes the target at once, as a texture made now would be, and the one that arrives later is
// destroyed; so is one that arrives after the texture went.
//
// GetTemporary and ReleaseTemporary go through the current loop's RenderTexturePool: a texture
// one user gives back serves the next that asks for the same size, filter and wrap.

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace Engine {

class RenderTexture final : public Texture {
public:
    enum class Creation { Now, InBackground };

    RenderTexture(int width, int height, std::string name = {}, TextureFilter filter = TextureFilter::Bilinear,
                  TextureWrap wrap = TextureWrap::Clamp, Creation creation = Creation::Now);
    ~RenderTexture() override;

    // The target ReadPixels reads from (and Blit leaves bound): a render texture, or null for the
    // screen. Kept alive while active. Both are the current loop's (RenderService).
    static RenderTexture* Active();
    static void SetActive(std::shared_ptr<RenderTexture> target);

    // One given back to the current loop's pool of that size, filter and wrap (holding what its
    // last user left in it), else a new one made as the constructor makes it.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, std::string name, TextureFilter filter,
                                                       TextureWrap wrap, Creation creation);
    // Gives the texture back to the current loop's pool (released without a running loop).
    static void ReleaseTemporary(std::shared_ptr<RenderTexture> texture);

    // Made on the current device; false (logged) when it can't be.
    bool Create();
    void Release();
    bool IsCreated() const { return _target.id != 0 && !_target.device.expired(); }
    // Nothing of it is still being made in the background: made, arrived, or never asked of the
    // background (a use then makes its target at once, as for a texture made now).
    bool IsPrepared() const;

    // Its target on this device, made on first use there; 0 (logged) when it can't be made.
    RenderTargetId TargetOn(IRenderDevice& device) const;
    DeviceTextureId DeviceTexture(IRenderDevice& device) const override;

private:
    // A target being made in the background, shared with the task that waits for it.
    struct PendingTarget;
    void StartInBackground();
    // Waits for the background target and leaves it for the texture, or destroys it when the
    // texture no longer wants it.
    static Task<void> AwaitTarget(Task<RenderTargetId> made, std::shared_ptr<PendingTarget> pending);
    // Takes the background target in when it has arrived on this device.
    void TakePrepared(IRenderDevice& device) const;

    mutable DeviceResource _target;
    mutable std::shared_ptr<PendingTarget> _pending;
};

}  // namespace Engine
