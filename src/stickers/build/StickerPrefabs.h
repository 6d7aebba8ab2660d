#pragma once
// The stickers' templates, registered at their addresses:
// - one per sticker drawn in content-src/stickers, at "Stickers/<name>/<name>": a square UI image
//   of its sprite in the stickers' atlas, with its StickerObject;
// - the completion popup's sticker panel at Coloring::StickerPanelAddress: a hint, the strip of
//   stickers and the "Done" button that applies them, fitted into the popup by its builder
//   (the drop zone over the picture, the anchor of the applied stickers under the picture's
//   cover, the placed stickers over the whole panel, the recording layer beside the replay).
//
// Finding the parts from the popup: the panel root carries the StickerPanelController (also the
// popup's _stickersPanel); its _panelView is the strip, whose cells (StickerViewItem) are the
// shown stickers; the placed stickers are the StickerDragObject children of
// _stickerDragObjectsParent; the add button is _addStikersButton.

#include <array>

namespace Engine {
class Prefabs;
}

namespace Tintora::Stickers {

inline constexpr std::array<const char*, 12> StickerNames{"star",  "heart", "sun",     "flower",  "rainbow", "cloud",
                                                          "moon",  "balloon", "crown", "cupcake", "leaf",    "rocket"};

void RegisterStickerPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Stickers
