#pragma once
// A picture of every sprite for people to look at: the sprites in manifest order on a
// mid-grey background, each with its index under it, and the nine-slice ones also drawn
// stretched beside themselves so their borders can be checked. The legend maps the indexes to
// the names.

#include <span>
#include <string>

#include "engine/image/Image.h"
#include "tools/atlas/AtlasDescription.h"

namespace Tintora::Atlas {

struct ContactSprite {
    std::string name;
    const Engine::Image* image = nullptr;
    SpriteBorder border;  // in the image's pixels
};

Engine::Image RenderContactSheet(std::span<const ContactSprite> sprites);

// "0 panel_rounded\n1 panel_shadow\n..."
std::string ContactSheetLegend(std::span<const ContactSprite> sprites);

}  // namespace Tintora::Atlas
