#pragma once
// A relay of the pointer events of its object: other components add entries for the press and
// the three drag steps and hear them, without being on that object themselves.

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/ui/EventInterfaces.h"

namespace Tintora::UI {

class PointerEventRelay : public Engine::Component,
                          public Engine::UI::IPointerDownHandler,
                          public Engine::UI::IBeginDragHandler,
                          public Engine::UI::IDragHandler,
                          public Engine::UI::IEndDragHandler {
public:
    using Entry = Engine::EventSource<Engine::UI::PointerEventData&>;

    Entry PointerDown;
    Entry BeginDrag;
    Entry Drag;
    Entry EndDrag;

    // The object's relay, added when it has none.
    static PointerEventRelay& Of(Engine::SceneObject& object);

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override { PointerDown.Raise(eventData); }
    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override { BeginDrag.Raise(eventData); }
    void OnDrag(Engine::UI::PointerEventData& eventData) override { Drag.Raise(eventData); }
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override { EndDrag.Raise(eventData); }
};

}  // namespace Tintora::UI
