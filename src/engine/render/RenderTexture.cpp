/*
 * Keeps a device render target behind a texture that cameras and blits draw into. Uses go through
 * TargetOn, which takes in a target that arrived from the background, else returns the bound one,
 * else makes one at once. A background target is handed over through a PendingTarget, shared by
 * the texture and the waiting coroutine, so either may finish first. The static functions reach
 * the current loop's render service and its pool, and have a fallback for when no loop runs.
 */
#include "engine/render/RenderTexture.h"

#include "engine/Log.h"
#include "engine/image/Image.h"
#include "engine/render/RenderService.h"
#include "engine/text/Format.h"

namespace Engine {

// The device is held weakly, so a pending target doesn't keep it alive. An id of 0 after arrival
// means that the device failed to make the target.
struct RenderTexture::PendingTarget {
    std::weak_ptr<IRenderDevice> device;
    RenderTargetId id = 0;
    bool arrived = false;
    // Nobody takes it any more: destroyed when it arrives.
    bool abandoned = false;
};

namespace {

// Does nothing when the device is gone or the id is 0, so callers needn't check for a failed
// target.
void DestroyTarget(const std::weak_ptr<IRenderDevice>& device, RenderTargetId id) {
    if (const std::shared_ptr<IRenderDevice> live = device.lock(); live && id != 0) live->DestroyRenderTarget(id);
}

}  // namespace

// Static, and works on the shared state alone: the texture may be destroyed while this is
// suspended, so it must not touch members.
Task<void> RenderTexture::AwaitTarget(Task<RenderTargetId> made, std::shared_ptr<PendingTarget> pending) {
    const RenderTargetId id = co_await made;
    pending->arrived = true;
    if (pending->abandoned) {
        DestroyTarget(pending->device, id);
        co_return;
    }
    pending->id = id;
}

RenderTexture::RenderTexture(int width, int height, std::string name, TextureFilter filter, TextureWrap wrap,
                             Creation creation)
    : Texture(std::move(name), filter, wrap) {
    std::string error;
    // A refused size leaves width and height unset, and TargetOn takes a width of 0 as a texture
    // that can never have a target.
    if (!Image::IsValidSize(width, height, &error)) {
        Log::Error(Format("RenderTexture: can't make '{0}' of {1} x {2}: {3}", _name, width, height, error));
        return;
    }
    _width = width;
    _height = height;
    if (creation == Creation::InBackground) {
        StartInBackground();
    } else {
        Create();
    }
}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::StartInBackground() {
    RenderService* render = CurrentRenderService();
    // Without a loop nothing is pending, so IsPrepared is true and the first TargetOn makes the
    // target.
    if (!render) return;
    const std::shared_ptr<IRenderDevice>& device = render->SharedDevice();
    auto pending = std::make_shared<PendingTarget>();
    pending->device = device;
    _pending = pending;
    // Named, not built inside the co_await operand (see the g++ 12 note in Task.h).
    Task<RenderTargetId> made = device->PrepareRenderTarget(_width, _height, Filter(), Wrap());
    AwaitTarget(std::move(made), std::move(pending)).Forget();
}

bool RenderTexture::IsPrepared() const { return !_pending || _pending->arrived; }

void RenderTexture::TakePrepared(IRenderDevice& device) const {
    if (!_pending || !_pending->arrived) return;
    // Moved out first, so _pending is empty on every path below and the result is taken only once.
    const std::shared_ptr<PendingTarget> pending = std::move(_pending);
    const std::shared_ptr<IRenderDevice> made = pending->device.lock();
    // A target that arrived for another device can't be bound here; it is destroyed on the device
    // that made it, and TargetOn then makes one for this device.
    if (made.get() != &device || _target.IsOn(device)) {
        DestroyTarget(pending->device, pending->id);
        return;
    }
    if (pending->id == 0) return;  // a failure, logged by the device; made again now
    _target.Bind(device, pending->id);
}

RenderTexture* RenderTexture::Active() {
    RenderService* render = CurrentRenderService();
    return render ? render->ActiveTarget() : nullptr;
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) {
    if (RenderService* render = CurrentRenderService()) {
        render->SetActiveTarget(std::move(target));
    } else if (target) {
        Log::Error(Format("RenderTexture: can't make '{0}' active without a running loop", target->Name()));
    }
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, std::string name, TextureFilter filter,
                                                          TextureWrap wrap, Creation creation) {
    if (RenderService* render = CurrentRenderService()) {
        // The name is copied here because the fallback below still needs it. A kept texture is
        // returned whatever `creation` says.
        if (auto kept = render->TexturePool().Take(width, height, filter, wrap, name)) return kept;
    }
    return std::make_shared<RenderTexture>(width, height, std::move(name), filter, wrap, creation);
}

void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture> texture) {
    if (!texture) return;
    if (RenderService* render = CurrentRenderService()) {
        render->TexturePool().Give(std::move(texture));
    } else if (texture.use_count() == 1) {
        // Only the last holder frees the target; with other owners left, just this reference is
        // dropped.
        texture->Release();
    }
}

bool RenderTexture::Create() {
    RenderService* render = CurrentRenderService();
    return render && TargetOn(render->Device()) != 0;
}

// The texture stays usable: its size is kept, so a later TargetOn makes a new, empty target.
void RenderTexture::Release() {
    if (_pending) {
        if (_pending->arrived) {
            DestroyTarget(_pending->device, _pending->id);
        } else {
            _pending->abandoned = true;
        }
        _pending.reset();
    }
    _target.Reset([](IRenderDevice& device, uint32_t id) { device.DestroyRenderTarget(id); });
}

RenderTargetId RenderTexture::TargetOn(IRenderDevice& device) const {
    if (_width == 0) return 0;
    TakePrepared(device);
    if (_target.IsOn(device)) return _target.id;
    // Needed before the background target arrives: made now, and that one goes when it comes.
    if (_pending) {
        _pending->abandoned = true;
        _pending.reset();
    }
    // The old target is destroyed before Bind records the new device and id.
    _target.Reset([](IRenderDevice& old, uint32_t id) { old.DestroyRenderTarget(id); });
    const RenderTargetId id = device.CreateRenderTarget(_width, _height, Filter(), Wrap());
    if (id == 0) {
        Log::Error(Format("RenderTexture: can't make '{0}' of {1} x {2} on the device", _name, _width, _height));
        return 0;
    }
    _target.Bind(device, id);
    return id;
}

DeviceTextureId RenderTexture::DeviceTexture(IRenderDevice& device) const {
    const RenderTargetId target = TargetOn(device);
    if (target == 0) return 0;
    const DeviceTextureId texture = device.RenderTargetTexture(target);
    SyncSampling(device, texture);
    return texture;
}

}  // namespace Engine
