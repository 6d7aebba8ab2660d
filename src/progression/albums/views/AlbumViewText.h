#pragma once
// What the album views share: the translation of a text key (the key itself when it has no
// text), and a UI atlas sprite put on an image.

#include <string>

namespace Engine::UI {
class Image;
}

namespace Tintora::Progression::AlbumViewText {

// The sprite shown for a hidden album while it is locked.
inline constexpr const char* HiddenCoverSprite = "album_cover_hidden";

std::string Translated(const std::string& key);
// Puts the atlas sprite on the image; keeps what it shows when the atlas has no such sprite.
void ShowSprite(Engine::UI::Image* image, const std::string& spriteName);

}  // namespace Tintora::Progression::AlbumViewText
