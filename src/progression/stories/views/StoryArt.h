#pragma once
// A story's cover and title art: sprites of the UI atlas, named by the story's configuration.

#include <string_view>

namespace Engine::UI {
class Image;
}

namespace Tintora::Progression {

// The art of a hidden story, whatever it is configured with.
inline constexpr std::string_view HiddenStoryArt = "HiddenAlbumTitle";

// Shows the atlas sprite of that name on the image; a name the atlas lacks leaves the image
// plain, with a warning.
void ShowStoryArt(Engine::UI::Image* image, std::string_view spriteName);

}  // namespace Tintora::Progression
