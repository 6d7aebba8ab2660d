#pragma once
// One sticker being placed on the finished picture: a copy of the sticker under its content,
// moved with the finger (UIDragDropScript, its pointer events on DragObject) and turned and
// scaled with a frame of handles (UIRotateScaleScript, whose target is the content). The end of
// each drag raises OnDropObjectEvent, where the panel decides whether it stays.
//
// Init runs once per drag object; a reused one only takes its new sticker (UpdateSticker).

#include <vector>

#include "coloring/StickersData.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Math.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "stickers/StickerObject.h"
#include "ui/widgets/MovableItems.h"

namespace Tintora::Stickers {

class StickerDragObject : public Engine::Component {
public:
    // ---- scene values ----
    Engine::Ref<Engine::SceneObject> _content;
    Engine::Ref<UI::UIDragDropScript> _drag;
    Engine::Ref<UI::UIRotateScaleScript> _resize;

    int OrderId = 0;
    Engine::EventSource<StickerDragObject&> OnDropObjectEvent;

    // The object that receives the sticker's pointer events.
    Engine::SceneObject* DragObject() const;
    IStickerObject* Sticker() const { return _stickerIcon.Get(); }

    void Init(const IStickerObject& sticker, Engine::Vector2 size);
    void UpdateSticker(const IStickerObject& sticker, Engine::Vector2 size);
    void HidePoiners();
    // Whether the sticker is over the drop rectangle (world units): a handle of its frame inside
    // it, or a corner of the zone within the frame's reach of the sticker's centre.
    bool InZone(Engine::Rect dropRect, const std::vector<Engine::Vector3>& corners);
    Coloring::StickersData GetStickerData() const;
    // The rest of the gesture `eventData` is in moves this sticker: it is pressed and its drag
    // begins where the pointer is now, and the pointer's drag target becomes DragObject.
    void TakeGesture(Engine::UI::PointerEventData& eventData);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPointerDownDelegate();
    void OnTakeObject();
    void OnDropObject();

    float _borderRange = 0.0f;
    Engine::Vector3 _dropPosition;
    Engine::Ref<IStickerObject> _stickerIcon;
    bool _inited = false;
    Engine::SubscriptionId _beginSubscription = 0;
    Engine::SubscriptionId _endSubscription = 0;
};

}  // namespace Tintora::Stickers
