#pragma once
// A sticker: the root component of a sticker template, one template per sticker name at
// StickerAddress(folder, name). Its rectangle is the sticker's size, in its parent's units. A
// copy is the template built again under another parent, named after the sticker, so the Name of
// any copy is the sticker's name.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace Tintora::Stickers {

inline constexpr const char* StickersFolder = "Stickers";
inline constexpr const char* StickersAtlasName = "StickersAtlas";
inline constexpr const char* StickersAtlasAddress = "Stickers/StickersAtlas";

// folder + "/" + name + "/" + name.
std::string StickerAddress(const std::string& folder, const std::string& name);

class IStickerObject {
public:
    virtual ~IStickerObject() = default;
    // The name of the sticker's scene object: the sticker's name.
    virtual const std::string& Name() const = 0;
    virtual Engine::SceneObject& Object() const = 0;
    virtual Engine::Vector2 Size() const = 0;
    virtual void Resize(Engine::Vector2 newSize) = 0;
    // A copy under parent, named after the sticker, at local position (0, 0, 0) and scale 1; null
    // (logged) when its template can't be built.
    virtual IStickerObject* Copy(Engine::SceneObject& parent) const = 0;
};

class StickerObject : public Engine::Component, public IStickerObject {
public:
    // The sticker's rectangle; unset, its own object's.
    Engine::Ref<Engine::SceneObject> _rect;
    // The template's address, which copies are built from.
    std::string _address;

    const std::string& Name() const override;
    Engine::SceneObject& Object() const override { return GameObject(); }
    Engine::Vector2 Size() const override;
    void Resize(Engine::Vector2 newSize) override;
    IStickerObject* Copy(Engine::SceneObject& parent) const override;

private:
    Engine::SceneObject& Rect() const;
};

// Puts a UI object at the centre of its parent's rectangle, unturned and at scale 1.
void PlaceAtCentre(Engine::SceneObject& object);
// The object's turn about the axis facing the viewer, its parents' included, in degrees.
float WorldRotationZ(const Engine::SceneObject& object);

}  // namespace Tintora::Stickers
