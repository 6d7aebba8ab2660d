#pragma once
// The ten digit sprites the colouring screen writes numbers with, drawn for the game
// (assets-src/ui/digit_0.svg ... digit_9.svg) and packed into the UI atlas as "digit_0" ...
// "digit_9". All ten lie on one atlas texture, so a number of several digits is one draw.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace Engine {
class SpriteAtlases;
}

namespace Tintora::Coloring {

struct DigitSprites {
    static constexpr const char* DefaultPrefix = "digit_";

    std::array<std::shared_ptr<Engine::Sprite>, 10> digits;

    // The digits of the atlas named prefix + "0" ... prefix + "9"; null when one is missing or
    // they do not share a texture (asking for an atlas not bound yet asks for it to be loaded).
    static std::shared_ptr<const DigitSprites> FromAtlas(Engine::SpriteAtlases& atlases, const std::string& atlasName,
                                                         std::string_view prefix = DefaultPrefix);
    const Engine::Texture2D* Texture() const { return digits[0] ? digits[0]->GetTexture().get() : nullptr; }
};

}  // namespace Tintora::Coloring
