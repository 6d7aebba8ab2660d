/*
 * Puts a named sprite of the UI atlas on an image; a null image or an empty name ends the call
 * before any lookup, and a missing sprite is logged while the image keeps what it showed.
 */
#include "progression/stories/views/StoryArt.h"

#include <string>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/SceneObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "ui/UiBuild.h"

namespace Tintora::Progression {

void ShowStoryArt(Engine::UI::Image* image, std::string_view spriteName) {
    if (!image || spriteName.empty()) return;
    std::shared_ptr<Engine::Sprite> sprite = image->OwnerLoop().Atlases().FindSprite(UI::UiAtlasName, std::string(spriteName));
    if (!sprite) {
        Engine::Log::Warning("StoryArt: the atlas has no sprite " + std::string(spriteName), image);
        return;
    }
    image->SetSprite(std::move(sprite));
}

}  // namespace Tintora::Progression
