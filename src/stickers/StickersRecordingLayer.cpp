/*
 * Mirrors UI stickers as world sprites, worked out anew on every Sync. Sync finds the anchor among
 * the children, walks its tree, maps each sticker's rectangle into the anchor's space and writes
 * place, turn and size to the next sprite from SpriteAt. Sprites are handed out in the order of
 * the walk, so a sticker may get another sprite when one before it goes.
 */
#include "stickers/StickersRecordingLayer.h"

#include <cmath>
#include <numbers>

#include "engine/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "stickers/StickerObject.h"

namespace Tintora::Stickers {
namespace {

constexpr float RadiansToDegrees = 180.0f / std::numbers::pi_v<float>;

// From the object's local space to the local space of its ancestor.
Engine::UI::Affine2D LocalToAncestor(const Engine::SceneObject& object, const Engine::SceneObject& ancestor) {
    Engine::UI::Affine2D matrix;
    for (const Engine::SceneObject* at = &object; at && at != &ancestor; at = at->Parent()) {
        // The parent's matrix goes on the left, so the object's own turn and scale act first. The
        // ancestor's matrix is left out, which keeps the result in its local space.
        matrix = Engine::UI::LocalToParentMatrix(*at) * matrix;
    }
    return matrix;
}

}  // namespace

Engine::SpriteRenderer& StickersRecordingLayer::SpriteAt(size_t index) {
    if (!_spritesRoot) {
        Engine::SceneObject& root = GameObject().CreateChild("StickerSprites");
        root.SetLayer(_layer);
        _spritesRoot = &root;
    }
    while (_sprites.size() <= index) {
        Engine::SceneObject& object = _spritesRoot->CreateChild("Sticker" + std::to_string(_sprites.size()));
        object.SetLayer(_layer);
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        // The order grows with the index, so a sticker met later in the walk is drawn over the
        // earlier ones: 100, 101, 102.
        renderer.SetSortingOrder(StickersSortingOrder + static_cast<int>(_sprites.size()));
        _sprites.emplace_back(renderer);
    }
    return *_sprites[index].Get();
}

void StickersRecordingLayer::Sync() {
    const Engine::SceneObject* anchor = nullptr;
    for (size_t i = 0; i < GameObject().ChildCount(); ++i) {
        const Engine::SceneObject* child = GameObject().Child(i);
        // The sprites' root is a child of this object too and must not be taken for the anchor; of
        // several other children the last one counts.
        if (child != _spritesRoot.Get()) anchor = child;
    }
    // With 8 world units for a picture of 800 this is 0.01, so a centre at (100, -50) lands at (1,
    // -0.5). A picture side of 0 gives 0, and nothing is drawn.
    const float worldPerUnit = _pictureSide > 0.0f ? _worldSide / _pictureSide : 0.0f;
    size_t used = 0;
    if (anchor && worldPerUnit > 0.0f) {
        anchor->VisitTree(
            [&](const Engine::SceneObject& object) {
                const auto* image = object.GetComponent<Engine::UI::Image>();
                if (!object.GetComponent<IStickerObject>() || !image || !image->GetSprite()) return true;
                const Engine::Vector2 spriteSize = image->GetSprite()->Size();
                if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f) return true;
                const Engine::Rect local = Engine::UI::LocalRect(object);
                const Engine::UI::Affine2D matrix = LocalToAncestor(object, *anchor);
                const Engine::Vector2 centre = matrix.Apply({local.x + local.width / 2.0f, local.y + local.height / 2.0f});
                Engine::SpriteRenderer& sprite = SpriteAt(used++);
                sprite.SetSprite(image->GetSprite());
                sprite.SetColor(image->GetColor());
                Engine::SceneObject& mirror = sprite.GameObject();
                mirror.SetActive(true);
                Engine::Transform& transform = mirror.GetTransform();
                transform.position = {centre.x * worldPerUnit, centre.y * worldPerUnit, 0.0f};
                transform.rotationZ = std::atan2(matrix.b, matrix.a) * RadiansToDegrees;
                // A rectangle 200 wide under a scale of 1.5, at 0.01 world units each, covers 3
                // world units, so a sprite 2 wide gets the scale 1.5.
                transform.scale = {local.width * std::hypot(matrix.a, matrix.b) * worldPerUnit / spriteSize.x,
                                   local.height * std::hypot(matrix.c, matrix.d) * worldPerUnit / spriteSize.y, 1.0f};
                return true;
            },
            false);
    }
    for (size_t i = used; i < _sprites.size(); ++i) {
        if (Engine::SpriteRenderer* sprite = _sprites[i].Get()) sprite->GameObject().SetActive(false);
    }
    _shown = static_cast<int>(used);
}

}  // namespace Tintora::Stickers
