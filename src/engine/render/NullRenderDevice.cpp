/*
 * Imitates a device with bookkeeping alone: a list of targets, the bound one and some counters. A
 * target's id is its index in the list, so a destroyed target is marked dead rather than erased,
 * which would shift the ids after it. Index 0, pushed by the constructor, is the screen.
 */
#include "engine/render/NullRenderDevice.h"

namespace Engine {

NullRenderDevice::NullRenderDevice(int screenWidth, int screenHeight) {
    _targets.push_back({{screenWidth, screenHeight}, Color32{0, 0, 0, 255}, 0, true});
}

DeviceTextureId NullRenderDevice::CreateTexture(const TextureDescription&) { return ++_lastTexture; }

RenderTargetId NullRenderDevice::CreateRenderTarget(int width, int height, TextureFilter, TextureWrap) {
    _targets.push_back({{width, height}, Color32{0, 0, 0, 0}, ++_lastTexture, true});
    return static_cast<RenderTargetId>(_targets.size() - 1);
}

const NullRenderDevice::Target* NullRenderDevice::Find(RenderTargetId target) const {
    return target < _targets.size() && _targets[target].live ? &_targets[target] : nullptr;
}

DeviceTextureId NullRenderDevice::RenderTargetTexture(RenderTargetId target) const {
    const Target* found = Find(target);
    return found ? found->texture : 0;
}

TargetSize NullRenderDevice::RenderTargetSize(RenderTargetId target) const {
    const Target* found = Find(target);
    return found ? found->size : TargetSize{};
}

void NullRenderDevice::DestroyRenderTarget(RenderTargetId target) {
    if (target != ScreenTarget && Find(target)) _targets[target].live = false;
    // The bound id must name a live target, since Clear and ReadPixels index the list with it
    // unchecked; the screen can't be destroyed, so it is the fallback here and in
    // BindRenderTarget.
    if (_bound == target) _bound = ScreenTarget;
}

void NullRenderDevice::BindRenderTarget(RenderTargetId target) { _bound = Find(target) ? target : ScreenTarget; }

void NullRenderDevice::Clear(Color color) { _targets[_bound].clearColor = color.ToColor32(); }

bool NullRenderDevice::ReadPixels(RectInt source, Image& destination, int destX, int destY) {
    const Color32 color = _targets[_bound].clearColor;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) destination.SetPixel32(destX + x, destY + y, color);
    }
    return true;
}

void NullRenderDevice::Draw(const DrawCall& call) {
    // A call without a program or without indices would draw nothing, so it is not counted.
    if (call.program != 0 && !call.indices.empty()) ++_drawCount;
}

}  // namespace Engine
