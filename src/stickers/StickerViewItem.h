#pragma once
// One cell of the sticker strip: the sticker of its name fitted to the cell's height, a loading
// icon until it is there. A press makes the cell the strip's selected one; a sticker taken from
// the cell gets StickerSize.
//
// A recycled cell asks for its new sticker at once; an answer that comes back for a name the
// cell no longer shows is dropped, so a cell never shows a sticker it was not last given.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/EventInterfaces.h"
#include "stickers/StickerObject.h"

namespace Tintora::Stickers {

class StickerPanelView;

class StickerViewItem : public Engine::Component, public Engine::UI::IPointerDownHandler {
public:
    static constexpr float TakenScale = 1.5f;

    // ---- scene values ----
    // The cell's rectangle; unset, its own object.
    Engine::Ref<Engine::SceneObject> _item;
    Engine::Ref<Engine::SceneObject> _content;
    Engine::Ref<Engine::SceneObject> _loadingIcon;
    bool _lockedWidth = true;

    IStickerObject* Sticker() const { return _sticker.Get(); }
    Engine::Vector2 StickerSize() const { return _stickerSizeBig; }
    const std::string& RequestedName() const { return _newStickerName; }

    void Init(StickerPanelView& view, const std::string& name);
    Engine::Task<void> UpdateSticker(std::string name);
    void UpdateSticker(IStickerObject& sticker);

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;

private:
    Engine::SceneObject& Item() const;
    void FitToCell(IStickerObject& sticker);

    Engine::Ref<IStickerObject> _sticker;
    Engine::Ref<StickerPanelView> _panelView;
    Engine::Vector2 _stickerSizeBig;
    std::string _newStickerName;
};

}  // namespace Tintora::Stickers
