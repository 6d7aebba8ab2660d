#pragma once
// Render textures given back by one user for the next one that asks for the same kind: a large
// texture one screen lets go of is taken by the next instead of a second one being made beside it
// (the finished picture's replay takes the play field's progress textures). A texture given back
// and not taken again by the end of the frame after the one it was given back in is released, so
// that nothing stays held for long; one that someone else still holds is not kept.

#include <memory>
#include <vector>

#include "engine/render/RenderTexture.h"

namespace Engine {

class RenderTexturePool final {
public:
    RenderTexturePool() = default;
    RenderTexturePool(const RenderTexturePool&) = delete;
    RenderTexturePool& operator=(const RenderTexturePool&) = delete;

    // A texture given back of that size, filter and wrap, renamed; null when none is kept. Its
    // pixels are as its last user left them.
    std::shared_ptr<RenderTexture> Take(int width, int height, TextureFilter filter, TextureWrap wrap, std::string name);
    // Kept for the next Take; a texture someone else holds too is only let go of here.
    void Give(std::shared_ptr<RenderTexture> texture);
    // At a frame's end: releases what was given back before this frame and not taken.
    void EndFrame();
    size_t KeptCount() const { return _kept.size(); }

private:
    struct Kept {
        std::shared_ptr<RenderTexture> texture;
        uint64_t givenInFrame;
    };
    std::vector<Kept> _kept;
    uint64_t _frame = 0;
};

}  // namespace Engine
