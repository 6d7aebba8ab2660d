#pragma once
// The stickers on the finished picture, under _stickersAnchor, by key in ascending order: the
// order number of a sticker applied from the panel (StickersToLayer) or of one rebuilt from the
// picture's records (AddStikersObject). Keys never repeat: NextKey is above every key held, and a
// sticker handed in under a key already taken gets the next free one (logged). The layer writes
// one record per sticker, rebuilt ones included, and between SetupForRecord(true) and (false) its
// stickers sit on the recording layer, which the replay's camera sees, so a screenshot or a video
// of the replay shows them.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "coloring/StickersData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "stickers/StickerObject.h"
#include "stickers/StickersPatternLayerAnimation.h"

namespace Tintora::Stickers {

class StickersPatternLayer : public Engine::Component {
public:
    // ---- scene values ----
    // The recording layer is made under this object's parent.
    Engine::Ref<Engine::SceneObject> _popupTransform;
    // Makes the recording layer under its parent (the template of the camera layer).
    std::function<Engine::SceneObject&(Engine::SceneObject& parent)> _camLayerTemplate;
    Engine::Ref<Engine::SceneObject> _stickersAnchor;
    Engine::Ref<StickersPatternLayerAnimation> _animation;

    // Moves the objects (the panel's drag objects) under the anchor, keeping where they are on the
    // screen, each under its drag object's order number.
    void StickersToLayer(const std::vector<Engine::SceneObject*>& objects);
    void SetupAnimation();
    int StickersCount() const { return static_cast<int>(_stickers->size()); }
    // The first key above every key held; 0 for an empty layer.
    int32_t NextKey() const;
    // A copy of the sticker placed as the record says, under the key (or the next free one).
    void AddStikersObject(int32_t key, const IStickerObject& sticker, const Coloring::StickersData& record);
    void UpdateStickersSiblingIndex();
    // Nothing for an empty layer; else one record per sticker in ascending key order.
    std::optional<std::vector<Coloring::StickersData>> GetStickersData() const;
    void MakeCamLayer();
    void SetupForRecord(bool record);
    bool ReadyToRecord() const { return _readyToRecord; }
    Engine::SceneObject* CamLayer() const { return _camLayer.Get(); }
    const StickersMap& Stickers() const { return *_stickers; }
    const StickersKeys& Keys() const { return *_stickersKeys; }

    void OnDestroy() override;

private:
    // The key itself when free, else NextKey (logged).
    int32_t FreeKey(int32_t key) const;
    Coloring::StickersData RecordOf(const Engine::SceneObject& sticker) const;

    std::shared_ptr<StickersMap> _stickers = std::make_shared<StickersMap>();
    std::shared_ptr<StickersKeys> _stickersKeys = std::make_shared<StickersKeys>();
    std::vector<std::pair<int32_t, int32_t>> _stickersSiblingIndex;
    Engine::Ref<Engine::SceneObject> _camLayer;
    bool _readyToRecord = false;
    // Where the anchor stands while the stickers are not recorded.
    Engine::Ref<Engine::SceneObject> _anchorHome;
    size_t _anchorIndex = 0;
};

}  // namespace Tintora::Stickers
