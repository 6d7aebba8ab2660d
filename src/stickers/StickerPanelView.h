#pragma once
// The strip of stickers: a virtualised horizontal list with one cell per name, and the gesture
// that takes a sticker out of it. The strip hears the begin and every step of a drag on it: a
// finger that moves sideways by more than _deltaMoveZone.x from where the drag began clears the
// pressed cell and only scrolls the strip; one that rises more than _deltaMoveZone.y above the
// pressed cell asks the panel for a sticker to place, which takes over the rest of the gesture.
// The tolerances are canvas units (screen pixels once scaled by the strip's canvas).

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/EventInterfaces.h"
#include "stickers/StickerObject.h"

namespace Engine::UI {
class VirtualList;
}

namespace Tintora::Stickers {

class StickerPanelController;
class StickerViewItem;

class StickerPanelView : public Engine::Component,
                         public Engine::UI::IBeginDragHandler,
                         public Engine::UI::IDragHandler {
public:
    static constexpr const char* CellTemplateName = "StickerViewItem";

    // ---- scene values ----
    Engine::Vector2 _deltaMoveZone{40.0f, 110.0f};
    Engine::Ref<Engine::UI::VirtualList> _loopListView;
    // Makes a cell (a "StickerViewItem") under the list's content.
    std::function<StickerViewItem&(Engine::SceneObject& content)> _cellTemplate;

    void Init(StickerPanelController& controller, const std::vector<std::string>& names);
    Engine::Task<Engine::Ref<IStickerObject>> GetSticker(const std::string& name);
    StickerViewItem* SelectedSticker() const;
    void SetSelectedSticker(StickerViewItem* cell);
    const std::vector<std::string>& Names() const { return _stickersNames; }

    // Starts a sticker from the cell: the panel makes it, and it takes the gesture.
    void OnStickerViewDrugUp(Engine::UI::PointerEventData& eventData, StickerViewItem& cell);
    bool PanelSideDrag() const;
    bool DragUp() const;

    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindCell(Engine::SceneObject& view, int index);
    float CanvasScale() const;
    void OnScreenSizeChanged();

    std::vector<std::string> _stickersNames;
    Engine::Ref<StickerPanelController> _stickerController;
    Engine::Ref<StickerViewItem> _selectedSticker;
    Engine::Vector2 _touchStartPosition;
    Engine::Vector2 _touchCurrentPosition;
    Engine::SubscriptionId _screenSubscription = 0;
};

}  // namespace Tintora::Stickers
