/*
 * Collects the ten digit sprites of an atlas as one set, all or nothing: the lookup stops with
 * null at the first digit that does not fit.
 */
#include "coloring/numbers/DigitSprites.h"

#include "engine/render/SpriteAtlas.h"

namespace Tintora::Coloring {

std::shared_ptr<const DigitSprites> DigitSprites::FromAtlas(Engine::SpriteAtlases& atlases,
                                                            const std::string& atlasName, std::string_view prefix) {
    auto sprites = std::make_shared<DigitSprites>();
    for (size_t digit = 0; digit < sprites->digits.size(); ++digit) {
        std::shared_ptr<Engine::Sprite> sprite = atlases.FindSprite(atlasName, std::string(prefix) + std::to_string(digit));
        if (!sprite || !sprite->GetTexture()) return nullptr;
        // Digit 0 sets the texture that digits 1 to 9 must match.
        if (digit > 0 && sprite->GetTexture() != sprites->digits[0]->GetTexture()) return nullptr;
        sprites->digits[digit] = std::move(sprite);
    }
    return sprites;
}

}  // namespace Tintora::Coloring
