#pragma once
// What the completion popup uses of other subsystems' views: the catalogue cell that shows one
// picture (the lobby's), and the sticker panel that decorates the finished picture (stickers).
// Each is a scene component implementing its interface here.

#include <functional>
#include <string>
#include <vector>

#include "coloring/StickersData.h"
#include "content/catalog/ContentInfo.h"
#include "engine/tasks/Task.h"

namespace Engine {
class SceneObject;
}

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
    virtual Engine::Task<void> LoadStickers(const std::vector<StickersData>& stickers) = 0;
    // Moves the placed stickers onto the sticker layer and reports them.
    virtual void ApplyStickersToPattern() = 0;
    // What the sticker layer holds now.
    virtual std::vector<StickersData> GetStickersData() const = 0;
};

// The template of the completion popup's sticker panel, registered by the stickers feature: its
// root carries an IStickerPanel, an IStickersAnimation and an IStickerPanelTemplate. Without it
// the popup offers no stickers.
inline constexpr const char* StickerPanelAddress = "Stickers/Panel";
// The side of the completion popup's picture in canvas units: the unit of a sticker's place and
// size in its record, wherever else the picture's stickers are shown.
inline constexpr float StickersPictureSide = 600.0f;

// What of the completion popup a sticker panel works on, handed over by the popup's builder.
struct StickerPanelPlaces {
    // The finished picture's rectangle: where stickers may be dropped and where they stay.
    Engine::SceneObject& picture;
    // Over the whole popup panel, drawn last: the stickers being placed.
    Engine::SceneObject& overlay;
    // The replay's picture quad in its world, and the world layer its camera sees: a screenshot or
    // a video of the replay shows the stickers there.
    Engine::SceneObject& replayPicture;
    int replayLayer = 0;
};

class IStickerPanelTemplate {
public:
    virtual ~IStickerPanelTemplate() = default;
    // Once, while the popup is built.
    virtual void FitInto(const StickerPanelPlaces& places) = 0;
};

}  // namespace Tintora::Coloring
