#pragma once
// The completion popup's sticker panel: it loads the stickers (one hidden copy per name, kept
// until the next apply), offers them in the strip, makes a drag object for each sticker taken out
// of it (reusing one that was dropped outside the picture), keeps a dropped sticker only over the
// picture's drop zone, and on apply moves the placed stickers into the picture's sticker layer,
// reports them and names them in one profile event each. It also rebuilds the stickers of the
// picture's records when the popup opens.
//
// Order numbers only grow and start above every key the layer holds, so no two stickers, placed
// in one frame or rebuilt after a restart, share a key.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "coloring/StickersData.h"
#include "coloring/complete/CompletionParts.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEvent.h"
#include "stickers/StickerObject.h"

namespace Engine::UI {
class Button;
}

namespace Tintora::Stickers {

class StickerDragObject;
class StickerPanelView;
class StickersPatternLayer;

class StickerPanelController : public Engine::Component, public Coloring::IStickerPanel, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(StickerPanelController, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_analyticsManager))
public:
    // Records beyond this many are not rebuilt (a damaged progress could list any number).
    static constexpr size_t MaxRecords = 64;
    static constexpr float MaxRecordSize = 4000.0f;
    static constexpr float MaxRecordScale = 100.0f;
    static constexpr float MaxRecordOffset = 10000.0f;

    // ---- scene values ----
    Engine::Ref<StickersPatternLayer> PatternLayer;
    std::string _stikersFolder = StickersFolder;
    Engine::Ref<StickerPanelView> _panelView;
    // The strip's object (with the add button), shown and hidden with the panel.
    Engine::Ref<Engine::SceneObject> _stripObject;
    Engine::Ref<Engine::SceneObject> _stickerDragObjectsParent;
    Engine::Ref<Engine::SceneObject> _loadedStickerParent;
    std::function<StickerDragObject&(Engine::SceneObject& parent)> _dragObjectTemplate;
    Engine::Ref<Engine::SceneObject> _stikerDropZone;
    std::vector<std::string> _defaultStickers;
    Engine::Ref<Engine::UI::Button> _addStikersButton;

    bool ElementEnabled() const { return _enabled; }
    void SetElementEnabled(bool enabled) { _enabled = enabled; }
    bool Visible() const;

    // ---- Coloring::IStickerPanel ----
    void Init(bool enabled, std::function<void()> onClickAddButton, const std::vector<std::string>& defaultStickers) override;
    void SetActive(bool show) override;
    Engine::Task<void> LoadStickers(const std::vector<Coloring::StickersData>& stickers) override;
    void ApplyStickersToPattern() override;
    std::vector<Coloring::StickersData> GetStickersData() const override;

    // By value: the name must outlive the load.
    Engine::Task<Engine::Ref<IStickerObject>> GetLoadedSticker(std::string name);
    StickerDragObject* MakeNewStickerDragObject(Engine::UI::PointerEventData& eventData, const IStickerObject& sticker,
                                                Engine::Vector2 size);
    void OnDropStickerDropObject(StickerDragObject& dragObject);
    void RemoveStickerDragObject(StickerDragObject& dragObject);
    void UpdateDropZoneSize();
    void RemoveLoadedStickers();
    void StickersToPattern(Engine::SceneObject& anchor);
    void OnClickAddButton();

    const std::vector<Engine::Ref<StickerDragObject>>& DragObjects() const { return _loadedDragStikers; }
    size_t LoadedStickerCount() const { return _loadedStikers ? _loadedStikers->size() : 0; }
    Engine::Rect DropRect() const { return _dropRect; }

    void OnDestroy() override;

private:
    void ShowPanel();
    void HidePanel();
    StickerDragObject* TakeHiddenDragObject();
    StickerDragObject* MakeDragObject(const IStickerObject& sticker, Engine::Vector2 size);
    int32_t NextOrderId();
    IStickerObject* LoadedCopy(const std::string& name) const;
    bool RecordFits(const Coloring::StickersData& record) const;

    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
    bool _enabled = true;
    std::shared_ptr<std::map<std::string, Engine::Ref<IStickerObject>>> _loadedStikers;
    std::vector<Engine::Ref<StickerDragObject>> _loadedDragStikers;
    // The drag objects applied to the layer: they belong to the picture now.
    std::vector<Engine::Ref<StickerDragObject>> _appliedDragStikers;
    std::map<const StickerDragObject*, Engine::SubscriptionId> _dropSubscriptions;
    Engine::Rect _dropRect;
    Engine::Vector2 _stickerDropZoneSize;
    int32_t _stickerOrderId = 1;
    std::vector<Engine::Vector3> _stickerDropZonePoints;
    std::function<void()> _onClickAddButtonAction;
    Engine::UI::ListenerId _addListener = 0;
};

}  // namespace Tintora::Stickers
