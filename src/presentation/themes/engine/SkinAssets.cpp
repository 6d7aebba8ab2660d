/*
 * Turns a slot's address into a sprite of the UI atlas or into shared raw bytes.
 */
#include "presentation/themes/engine/SkinAssets.h"

#include <string>
#include <vector>

#include "engine/LoopServices.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "ui/UiBuild.h"

namespace Tintora::Themes::SkinAssets {

std::shared_ptr<Engine::Sprite> LoadSprite(std::string_view address) {
    if (!address.starts_with(SpritePrefix) || !address.ends_with(SpriteExtension)) return nullptr;
    Engine::Loop* loop = Engine::Loop::Current();
    if (!loop) return nullptr;
    // With UI/coin.png, 11 characters less 3 in front and 4 behind leave coin.
    const std::string_view name = address.substr(SpritePrefix.size(), address.size() - SpritePrefix.size() - SpriteExtension.size());
    return loop->Atlases().FindSprite(UI::UiAtlasName, std::string(name));
}

std::shared_ptr<void> LoadAny(std::string_view address) {
    if (address.empty()) return nullptr;
    std::shared_ptr<const std::vector<uint8_t>> bytes = Engine::Resources::LoadBytes(address);
    // A shared_ptr to void cannot take const data, hence the cast; the bytes are still shared, so
    // callers must not write to them.
    return std::const_pointer_cast<std::vector<uint8_t>>(bytes);
}

}  // namespace Tintora::Themes::SkinAssets
