#include "engine/render/RenderTexture.h"

#include "engine/Format.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/render/RenderService.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height, std::string name, TextureFilter filter, TextureWrap wrap)
    : Texture(std::move(name), filter, wrap) {
    std::string error;
    if (!Image::IsValidSize(width, height, &error)) {
        Log::Error(Format("RenderTexture: can't make '{0}' of {1} x {2}: {3}", _name, width, height, error));
        return;
    }
    _width = width;
    _height = height;
    Create();
}

RenderTexture::~RenderTexture() { Release(); }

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

bool RenderTexture::Create() {
    RenderService* render = CurrentRenderService();
    return render && TargetOn(render->Device()) != 0;
}

void RenderTexture::Release() {
    _target.Reset([](IRenderDevice& device, uint32_t id) { device.DestroyRenderTarget(id); });
}

RenderTargetId RenderTexture::TargetOn(IRenderDevice& device) const {
    if (_width == 0) return 0;
    if (_target.IsOn(device)) return _target.id;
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
