/*
 * Gives a sticker its name, size and copies through its scene object, and holds the placing and
 * rotation helpers that the other sticker code shares.
 */
#include "stickers/StickerObject.h"

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"

namespace Tintora::Stickers {

// Folder Stickers and name cat give Stickers/cat/cat.
std::string StickerAddress(const std::string& folder, const std::string& name) {
    return folder + "/" + name + "/" + name;
}

Engine::SceneObject& StickerObject::Rect() const {
    Engine::SceneObject* rect = _rect.Get();
    return rect ? *rect : GameObject();
}

const std::string& StickerObject::Name() const { return GameObject().Name(); }

Engine::Vector2 StickerObject::Size() const { return Rect().GetRectTransform().sizeDelta; }

void StickerObject::Resize(Engine::Vector2 newSize) { Rect().GetRectTransform().sizeDelta = newSize; }

// Builds from _address, not from this object, so changes made to this instance, such as a Resize,
// are not carried over; UpdateSticker therefore sets the size afterwards.
IStickerObject* StickerObject::Copy(Engine::SceneObject& parent) const {
    const Engine::Ref<Engine::SceneObject> copy = OwnerLoop().PrefabRegistry().Instantiate(_address, &parent);
    IStickerObject* sticker = copy ? copy->GetComponent<IStickerObject>() : nullptr;
    if (!sticker) {
        Engine::Log::Error("StickerObject: the sticker " + Name() + " can't be copied from " + _address, this);
        return nullptr;
    }
    // Name() reads the object's name, and UpdateSticker compares names to recognise the same
    // sticker.
    copy->SetName(Name());
    PlaceAtCentre(*copy);
    return sticker;
}

// Leaves sizeDelta alone, so the size survives the move to the centre.
void PlaceAtCentre(Engine::SceneObject& object) {
    Engine::RectTransform& rect = object.GetRectTransform();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {0.0f, 0.0f};
    object.GetTransform() = Engine::Transform{};
}

float WorldRotationZ(const Engine::SceneObject& object) {
    float degrees = 0.0f;
    // Adds up the local angles to the root without wrapping: 350 under a parent at 20 gives 370,
    // not 10.
    for (const Engine::SceneObject* at = &object; at; at = at->Parent()) degrees += at->GetTransform().rotationZ;
    return degrees;
}

}  // namespace Tintora::Stickers
