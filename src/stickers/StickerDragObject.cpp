/*
 * Runs one sticker from the moment it is taken until it is dropped. Init hooks the press event
 * once and passes the sticker to UpdateSticker, which resizes the copy under _content or replaces
 * it. Drag events from _drag lead to OnTakeObject and OnDropObject, and the latter hands the
 * decision to the listeners of OnDropObjectEvent. The frame in _resize is optional, so each use of
 * it sits behind a null check. Event handlers hold a Ref to the object and do nothing once that
 * Ref is empty.
 */
#include "stickers/StickerDragObject.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/ExecuteEvents.h"
#include "ui/layout/RectPositions.h"
#include "ui/widgets/PointerEventRelay.h"

namespace Tintora::Stickers {
namespace {

Engine::Vector2 Flat(Engine::Vector3 v) { return {v.x, v.y}; }

// Lower edges inside, upper edges outside.
bool Inside(Engine::Rect rect, Engine::Vector2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y && point.y < rect.y + rect.height;
}

}  // namespace

// Null without a drag script, so callers must check. A script with no TriggerObject set receives
// the events on its own object.
Engine::SceneObject* StickerDragObject::DragObject() const {
    const UI::UIDragDropScript* drag = _drag.Get();
    if (!drag) return nullptr;
    Engine::SceneObject* trigger = drag->TriggerObject.Get();
    return trigger ? trigger : &drag->GameObject();
}

void StickerDragObject::Init(const IStickerObject& sticker, Engine::Vector2 size) {
    // The flag keeps a repeated Init from subscribing again, which would run OnPointerDownDelegate
    // twice for one press.
    if (!_inited) {
        _inited = true;
        if (Engine::SceneObject* trigger = DragObject()) {
            const Engine::Ref<StickerDragObject> self(*this);
            UI::PointerEventRelay::Of(*trigger).PointerDown.Subscribe([self](Engine::UI::PointerEventData&) {
                if (StickerDragObject* object = self.Get()) object->OnPointerDownDelegate();
            });
        }
    }
    UpdateSticker(sticker, size);
}

void StickerDragObject::OnPointerDownDelegate() {
    if (UI::UIRotateScaleScript* frame = _resize.Get()) {
        frame->SetCanHide(true);
        frame->SetPointerVisible(true);
    }
    // Moves the pressed sticker behind its last sibling in the child order: with 4 children it
    // gets index 3. Without a parent the index is 0.
    GameObject().SetSiblingIndex(GameObject().Parent() ? GameObject().Parent()->ChildCount() - 1 : 0);
}

void StickerDragObject::UpdateSticker(const IStickerObject& sticker, Engine::Vector2 size) {
    UI::UIRotateScaleScript* frame = _resize.Get();
    if (IStickerObject* shown = _stickerIcon.Get()) {
        // Done before the names are compared, so a sticker that is only resized and one that is
        // replaced both start from a reset frame.
        if (frame) frame->ResetObject();
        if (shown->Name() == sticker.Name()) {
            shown->Resize(size);
            if (frame) {
                frame->SetBorderSize(size);
                frame->SetPointerVisible(true);
            }
            return;
        }
        shown->Object().SetActive(false);
        Engine::Destroy(shown->Object());
        // Cleared before the new copy is attempted: if the content is unset or Copy fails,
        // Sticker() gives null instead of the destroyed sticker.
        _stickerIcon.Reset();
    }
    Engine::SceneObject* content = _content.Get();
    IStickerObject* copy = content ? sticker.Copy(*content) : nullptr;
    if (!copy) return;
    copy->Object().SetActive(true);
    copy->Resize(size);
    _stickerIcon = copy;
    if (frame) {
        frame->SetBorderSize(copy->Size());
        frame->SetPointerVisible(true);
    }
}

void StickerDragObject::HidePoiners() {
    if (UI::UIRotateScaleScript* frame = _resize.Get()) frame->SetPointerVisible(false);
}

bool StickerDragObject::InZone(Engine::Rect dropRect, const std::vector<Engine::Vector3>& corners) {
    const UI::UIRotateScaleScript* frame = _resize.Get();
    if (frame) {
        // One handle inside is enough. A hit returns before _borderRange and _dropPosition are
        // updated, so those fields keep the values of the last corner test.
        for (const Engine::Ref<Engine::SceneObject>& handle : frame->TriggerObjects) {
            if (const Engine::SceneObject* object = handle.Get(); object && Inside(dropRect, Flat(UI::RectWorldPosition(*object)))) {
                return true;
            }
        }
    }
    _borderRange = frame ? frame->BorderRange() : 0.0f;
    _dropPosition = UI::RectWorldPosition(GameObject());
    for (const Engine::Vector3& corner : corners) {
        // Distance in the plane, z ignored. With a range of 50, a corner 30 across and 40 up lies
        // at exactly 50 and still counts. Without a frame the range is 0, so just a corner at the
        // very position matches.
        if (std::hypot(corner.x - _dropPosition.x, corner.y - _dropPosition.y) <= _borderRange) return true;
    }
    return false;
}

// The position comes from this object, which the drag moves, while scale and turn come from the
// content, which the frame changes. Missing parts fall back to an empty name, size 1 by 1, scale 1
// and no turn; the panel's RecordFits refuses a record with an empty name.
Coloring::StickersData StickerDragObject::GetStickerData() const {
    const IStickerObject* sticker = _stickerIcon.Get();
    const Engine::SceneObject* content = _content.Get();
    const Engine::Vector2 at = GameObject().GetRectTransform().anchoredPosition;
    const Engine::Vector3 scale = content ? content->GetTransform().scale : Engine::Vector3::One();
    return {sticker ? sticker->Name() : std::string(),
            static_cast<int32_t>(GameObject().SiblingIndex()),
            sticker ? sticker->Size() : Engine::Vector2{1.0f, 1.0f},
            {at.x, at.y, 0.0f},
            scale,
            {0.0f, 0.0f, content ? WorldRotationZ(*content) : 0.0f}};
}

void StickerDragObject::TakeGesture(Engine::UI::PointerEventData& eventData) {
    Engine::SceneObject* trigger = DragObject();
    if (!trigger) return;
    using namespace Engine::UI;
    // The press goes out before the drag begins, the order a handler sees in an ordinary gesture.
    // The pointer's targets are switched last, after both handlers have run.
    ExecuteEvents::Execute<IPointerDownHandler>(trigger, [&eventData](IPointerDownHandler& handler) {
        handler.OnPointerDown(eventData);
    });
    ExecuteEvents::Execute<IBeginDragHandler>(trigger, [&eventData](IBeginDragHandler& handler) {
        handler.OnBeginDrag(eventData);
    });
    eventData.pointerDrag = trigger;
    eventData.pointerPress = trigger;
}

void StickerDragObject::OnEnable() {
    UI::UIDragDropScript* drag = _drag.Get();
    // A nonzero id means the events are already connected, so enabling twice does not double the
    // handlers.
    if (!drag || _beginSubscription != 0) return;
    const Engine::Ref<StickerDragObject> self(*this);
    _beginSubscription = drag->OnBeginDragEvent.Subscribe([self](UI::UIDragDropScript&, Engine::UI::PointerEventData&) {
        if (StickerDragObject* object = self.Get()) object->OnTakeObject();
    });
    _endSubscription = drag->OnEndDragEvent.Subscribe([self](UI::UIDragDropScript&, Engine::UI::PointerEventData&) {
        if (StickerDragObject* object = self.Get()) object->OnDropObject();
    });
}

void StickerDragObject::OnDisable() {
    if (UI::UIDragDropScript* drag = _drag.Get()) {
        drag->OnBeginDragEvent.Unsubscribe(_beginSubscription);
        drag->OnEndDragEvent.Unsubscribe(_endSubscription);
    }
    // Zero lets the next OnEnable subscribe again.
    _beginSubscription = _endSubscription = 0;
}

void StickerDragObject::OnTakeObject() {
    if (UI::UIRotateScaleScript* frame = _resize.Get()) {
        frame->SetCanHide(false);
        frame->SetPointerVisible(true);
    }
}

void StickerDragObject::OnDropObject() {
    if (UI::UIRotateScaleScript* frame = _resize.Get()) frame->SetCanHide(true);
    // Raised last, because a listener may hide this object, as the panel does for a drop outside
    // the zone.
    OnDropObjectEvent.Raise(*this);
}

}  // namespace Tintora::Stickers
