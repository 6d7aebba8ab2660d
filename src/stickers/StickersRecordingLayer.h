#pragma once
// The recording layer of the stickers: a world object beside the replay's picture, on the layer
// its camera sees. While the stickers' anchor (a UI rectangle _pictureSide canvas units square,
// the picture's) is one of its children, every shown sticker under it is drawn here as a sprite
// at the same place of the picture, turned and scaled alike, in world units (_worldSide for the
// whole picture). The sprites follow the stickers on every frame, so a sticker's appearance shows
// in a video; they go when the anchor leaves. Sprites are made once and kept for reuse.

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class SpriteRenderer;
}

namespace Tintora::Stickers {

class StickersRecordingLayer : public Engine::Component {
public:
    static constexpr int StickersSortingOrder = 100;

    float _pictureSide = 1.0f;
    float _worldSide = 1.0f;
    int _layer = 0;

    // Brings the sprites in line with the stickers now.
    void Sync();
    int ShownSprites() const { return _shown; }

    void LateUpdate() override { Sync(); }

private:
    Engine::SpriteRenderer& SpriteAt(size_t index);

    std::vector<Engine::Ref<Engine::SpriteRenderer>> _sprites;
    Engine::Ref<Engine::SceneObject> _spritesRoot;
    int _shown = 0;
};

}  // namespace Tintora::Stickers
