/*
 * Helpers through which the album views turn text keys into display text and put UI atlas sprites
 * on images.
 */
#include "progression/albums/views/AlbumViewText.h"

#include "engine/Loop.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "ui/UiBuild.h"
#include "ui/text/Translated.h"

namespace Tintora::Progression::AlbumViewText {

std::string Translated(const std::string& key) { return UI::TranslatedOrKey(key); }

void ShowSprite(Engine::UI::Image* image, const std::string& spriteName) {
    // An empty name leaves the image as it is and logs no warning, unlike a name the atlas lacks.
    if (!image || spriteName.empty()) return;
    std::shared_ptr<Engine::Sprite> sprite = image->OwnerLoop().Atlases().FindSprite(UI::UiAtlasName, spriteName);
    if (!sprite) {
        Engine::Log::Warning("AlbumViews: the UI atlas has no sprite " + spriteName);
        return;
    }
    image->SetSprite(std::move(sprite));
}

}  // namespace Tintora::Progression::AlbumViewText
