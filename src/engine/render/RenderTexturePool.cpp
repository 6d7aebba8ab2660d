/*
 * Keeps returned render textures in a list, stamped with a frame counter that EndFrame advances,
 * so that Take can hand them out again before they expire.
 */
#include "engine/render/RenderTexturePool.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<RenderTexture> RenderTexturePool::Take(int width, int height, TextureFilter filter, TextureWrap wrap,
                                                       std::string name) {
    const auto found = std::find_if(_kept.begin(), _kept.end(), [&](const Kept& kept) {
        const RenderTexture& texture = *kept.texture;
        return texture.Width() == width && texture.Height() == height && texture.Filter() == filter &&
               texture.Wrap() == wrap;
    });
    if (found == _kept.end()) return nullptr;
    std::shared_ptr<RenderTexture> texture = std::move(found->texture);
    _kept.erase(found);
    texture->SetName(std::move(name));
    return texture;
}

void RenderTexturePool::Give(std::shared_ptr<RenderTexture> texture) {
    // The parameter is itself one owner, so callers must move their reference in: a copy they kept
    // would make the count 2.
    if (!texture || texture.use_count() > 1 || texture->Width() == 0) return;
    _kept.push_back({std::move(texture), _frame});
}

void RenderTexturePool::EndFrame() {
    if (!_kept.empty()) {
        std::erase_if(_kept, [this](const Kept& kept) {
            // Given in frame 5, a texture survives the end of 5 (5 >= 5) and is released at the
            // end of 6.
            if (kept.givenInFrame >= _frame) return false;
            kept.texture->Release();
            return true;
        });
    }
    ++_frame;
}

}  // namespace Engine
