#pragma once
// What the completion popup uses of other subsystems' views: the catalogue cell that shows one
// picture (the lobby's), and the sticker panel that decorates the finished picture (stickers).
// Each is a scene component implementing its interface here.

#include <functional>
#include <string>
#include <vector>

#include "coloring/StickerRecord.h"
#include "content/catalog/ContentInfo.h"
#include "engine/tasks/Task.h"

namespace Tintora::Coloring {

class ICatalogItemView {
public:
    virtual ~ICatalogItemView() = default;
    // Shows the picture as a cell of the category.
    virtual void Init(const ContentApp::ContentInfo& info, const std::string& category) = 0;
};

class IStickerPanel {
public:
    virtual ~IStickerPanel() = default;
    // Hidden; its add button hidden when not enabled. Default sticker names replace the panel's
    // own when given.
    virtual void Init(bool enabled, std::function<void()> onClickAddButton, const std::vector<std::string>& defaultStickers) = 0;
    virtual void SetActive(bool show) = 0;
    // Places the stickers on the picture's sticker layer.
    virtual Engine::Task<void> LoadStickers(const std::vector<StickerRecord>& stickers) = 0;
    // Moves the placed stickers onto the sticker layer and reports them.
    virtual void ApplyStickersToPattern() = 0;
    // What the sticker layer holds now.
    virtual std::vector<StickerRecord> GetStickersData() const = 0;
};

}  // namespace Tintora::Coloring
