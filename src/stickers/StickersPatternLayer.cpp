/*
 * Keeps the finished picture's stickers in a map by key, with a list of keys that gives the order
 * of appearance; both are shared with the animation. Stickers enter as drag objects through
 * StickersToLayer or as copies rebuilt from records through AddStikersObject, and GetStickersData
 * turns both kinds back into records. For a recording, SetupForRecord moves the anchor, with the
 * stickers under it, to the recording layer and later back to its old place.
 */
#include "stickers/StickersPatternLayer.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "stickers/StickerDragObject.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::Stickers {

// Gaps are not filled: with keys 0 and 3 held, the next is 4.
int32_t StickersPatternLayer::NextKey() const { return _stickers->empty() ? 0 : _stickers->rbegin()->first + 1; }

int32_t StickersPatternLayer::FreeKey(int32_t key) const {
    if (!_stickers->contains(key)) return key;
    const int32_t next = NextKey();
    Engine::Log::Warning("StickersPatternLayer: the key " + std::to_string(key) + " is taken, the sticker gets " +
                             std::to_string(next),
                         this);
    return next;
}

void StickersPatternLayer::StickersToLayer(const std::vector<Engine::SceneObject*>& objects) {
    Engine::SceneObject* anchor = _stickersAnchor.Get();
    for (Engine::SceneObject* object : objects) {
        const StickerDragObject* drag = object ? object->GetComponent<StickerDragObject>() : nullptr;
        if (!drag || !anchor) continue;
        (*_stickers)[FreeKey(drag->OrderId)] = object;
        // The world position is read before the change of parent and written back after it, so the
        // new parent does not shift the sticker.
        const Engine::Vector3 at = UI::RectWorldPosition(*object);
        object->SetParent(anchor);
        UI::SetRectWorldPosition(*object, at);
    }
    // Refilled in place, not replaced, because the animation holds the same vector. The map's
    // order makes the keys ascending again where AddStikersObject has appended them in call order.
    _stickersKeys->clear();
    for (const auto& [key, sticker] : *_stickers) _stickersKeys->push_back(key);
}

void StickersPatternLayer::SetupAnimation() {
    StickersPatternLayerAnimation* animation = _animation.Get();
    if (!animation) return;
    const Engine::Ref<StickersPatternLayer> self(*this);
    animation->Init(_stickers, _stickersKeys, [self](bool record) {
        if (StickersPatternLayer* layer = self.Get()) layer->SetupForRecord(record);
    });
}

void StickersPatternLayer::AddStikersObject(int32_t key, const IStickerObject& sticker, const Coloring::StickersData& record) {
    Engine::SceneObject* anchor = _stickersAnchor.Get();
    IStickerObject* copy = anchor ? sticker.Copy(*anchor) : nullptr;
    if (!copy) return;
    Engine::SceneObject& object = copy->Object();
    object.SetActive(true);
    copy->Resize(record.Size.Get());
    Engine::Transform& transform = object.GetTransform();
    transform.scale = record.Scale.Get();
    object.GetRectTransform().anchoredPosition = {record.Position.x, record.Position.y};
    // The record holds a world angle, as RecordOf writes it, so the anchor's own turn is taken
    // off: 30 in the record under an anchor turned by 10 gives 20.
    transform.rotationZ = record.Rotate.z - WorldRotationZ(*anchor);
    const int32_t free = FreeKey(key);
    (*_stickers)[free] = &object;
    _stickersKeys->push_back(free);
    _stickersSiblingIndex.emplace_back(free, record.SiblingIndex);
}

// Call it after the records' stickers have been added, since an index has its meaning only among
// the full set of siblings. A negative index leaves the sticker where it is.
void StickersPatternLayer::UpdateStickersSiblingIndex() {
    for (const auto& [key, index] : _stickersSiblingIndex) {
        auto found = _stickers->find(key);
        Engine::SceneObject* object = found != _stickers->end() ? found->second.Get() : nullptr;
        if (object && index >= 0) object->SetSiblingIndex(static_cast<size_t>(index));
    }
}

Coloring::StickersData StickersPatternLayer::RecordOf(const Engine::SceneObject& sticker) const {
    if (const auto* drag = sticker.GetComponent<StickerDragObject>()) return drag->GetStickerData();
    // Rebuilt from a record: the sticker copy itself, with no drag object around it.
    const auto* copy = sticker.GetComponent<IStickerObject>();
    const Engine::Vector2 at = sticker.GetRectTransform().anchoredPosition;
    return {copy ? copy->Name() : sticker.Name(),
            static_cast<int32_t>(sticker.SiblingIndex()),
            copy ? copy->Size() : Engine::Vector2{1.0f, 1.0f},
            {at.x, at.y, 0.0f},
            sticker.GetTransform().scale,
            {0.0f, 0.0f, WorldRotationZ(sticker)}};
}

std::optional<std::vector<Coloring::StickersData>> StickersPatternLayer::GetStickersData() const {
    if (_stickers->empty()) return std::nullopt;
    std::vector<Coloring::StickersData> records;
    records.reserve(_stickers->size());
    for (const auto& [key, sticker] : *_stickers) {
        // An object that is gone is skipped, so the result can be shorter than the map, or even
        // empty.
        if (const Engine::SceneObject* object = sticker.Get()) records.push_back(RecordOf(*object));
    }
    return records;
}

void StickersPatternLayer::MakeCamLayer() {
    // Made once and reused by later recordings. Without a template or a parent nothing is made,
    // and SetupForRecord then leaves the anchor where it is.
    if (_camLayer || !_camLayerTemplate) return;
    Engine::SceneObject* popup = _popupTransform.Get();
    Engine::SceneObject* parent = popup ? popup->Parent() : nullptr;
    if (!parent) return;
    _camLayer = &_camLayerTemplate(*parent);
}

void StickersPatternLayer::SetupForRecord(bool record) {
    if (_stickers->empty()) return;
    Engine::SceneObject* anchor = _stickersAnchor.Get();
    if (!anchor) return;
    if (record && !_readyToRecord) {
        MakeCamLayer();
        Engine::SceneObject* layer = _camLayer.Get();
        if (!layer) return;
        _readyToRecord = true;
        // Home and index are read before SetParent changes them; the _readyToRecord test keeps a
        // repeated call from storing the recording layer as the home.
        _anchorHome = anchor->Parent();
        _anchorIndex = anchor->SiblingIndex();
        anchor->SetParent(layer);
    } else if (!record && _readyToRecord) {
        _readyToRecord = false;
        Engine::SceneObject* home = _anchorHome.Get();
        // If the old parent is gone, the anchor goes under this object, and the stored index,
        // which counted among the old siblings, is not used.
        anchor->SetParent(home ? home : &GameObject());
        if (home) anchor->SetSiblingIndex(_anchorIndex);
    }
}

void StickersPatternLayer::OnDestroy() {
    if (Engine::SceneObject* layer = _camLayer.Get()) Engine::Destroy(*layer);
}

}  // namespace Tintora::Stickers
