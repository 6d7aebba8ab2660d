/*
 * Turns a list of outline sprites into scene objects and keeps references to them. Init first
 * clears the previous pieces, then picks one of two builders for the whole list; each builder
 * makes an object from its template, finds the component that draws, and hands it the sprite. A
 * builder returns null when that component is missing, and Init then goes on with the next sprite.
 */
#include "coloring/outline/Outline.h"

#include "coloring/outline/SvgImage.h"
#include "engine/Log.h"
#include "engine/render/MeshRenderer.h"

namespace Tintora::Coloring {
namespace {

// The sprite renderer piece is scaled so that the outline is this many world units wide.
constexpr float PieceWorldWidth = 1.0f;

}  // namespace

void Outline::Init(const OutlineSprites& sprites) {
    Clear();
    if (!_spriteRendererTemplate && !_svgImageTemplate) {
        Engine::Log::Error("Outline: no template for sprites (neither a sprite renderer nor a vector image)", this);
        return;
    }
    for (const std::shared_ptr<OutlineSprite>& sprite : sprites) {
        // Null sprites and failed builds leave no gap, so a piece's index can be lower than its
        // sprite's.
        if (!sprite) continue;
        Engine::SceneObject* piece = _spriteRendererTemplate ? MakeWorldPiece(sprite) : MakeImagePiece(sprite);
        if (!piece) continue;
        piece->SetActive(true);
        _sprites.emplace_back(piece);
    }
}

void Outline::Clear() {
    for (const Engine::Ref<Engine::SceneObject>& piece : _sprites) {
        // A reference may be empty by now, for instance when the object was destroyed elsewhere.
        if (!piece) continue;
        piece->SetActive(false);
        Engine::Destroy(*piece);
    }
    _sprites.clear();
}

Engine::SceneObject* Outline::MakeWorldPiece(const std::shared_ptr<OutlineSprite>& sprite) {
    Engine::SceneObject& piece = _spriteRendererTemplate(GameObject());
    auto* renderer = piece.GetComponentInChildren<Engine::MeshRenderer>(true);
    if (!renderer) {
        Engine::Log::Error("Outline: the sprite renderer template has no MeshRenderer", this);
        Engine::Destroy(piece);
        return nullptr;
    }
    renderer->SetMesh(sprite->GetMesh());
    const float halfWidth = sprite->Bounds().width * 0.5f;
    if (halfWidth > 0.0f) {
        // A frame 4 units wide has a half width of 2, so the scale is 0.5 / 2 = 0.25. The same
        // factor on each axis keeps the proportions; a frame without width keeps the template's
        // scale.
        const float scale = PieceWorldWidth * 0.5f / halfWidth;
        piece.GetTransform().scale = {scale, scale, scale};
    }
    return &piece;
}

Engine::SceneObject* Outline::MakeImagePiece(const std::shared_ptr<OutlineSprite>& sprite) {
    Engine::SceneObject& piece = _svgImageTemplate(GameObject());
    auto* image = piece.GetComponentInChildren<SvgImage>(true);
    if (!image) {
        Engine::Log::Error("Outline: the vector image template has no SvgImage", this);
        Engine::Destroy(piece);
        return nullptr;
    }
    image->SetSprite(sprite);
    return &piece;
}

}  // namespace Tintora::Coloring
