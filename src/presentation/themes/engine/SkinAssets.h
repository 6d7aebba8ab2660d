#pragma once
// Assets of theme slots by address. A sprite address is "UI/<sprite>.png", a sprite of the UI
// atlas; any other asset is the bytes of the built-in asset at that path. A load answers the
// asset, or null when it failed (no log: the callers decide).

#include <memory>
#include <string_view>

namespace Engine {
class Sprite;
}

namespace Tintora::Themes::SkinAssets {

inline constexpr std::string_view SpritePrefix = "UI/";
inline constexpr std::string_view SpriteExtension = ".png";

std::shared_ptr<Engine::Sprite> LoadSprite(std::string_view address);
std::shared_ptr<void> LoadAny(std::string_view address);

}  // namespace Tintora::Themes::SkinAssets
