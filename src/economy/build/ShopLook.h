#pragma once
// The shared look of the coin shop's templates: the list's width, the category frame (a title
// over a grid of cards, three a row) and the card.

#include <string>

#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace Tintora::UI {
class UniversalText;
}

namespace Tintora::Economy::ShopLook {

inline constexpr const char* SpaceAddress = "ShopElement/Space";
inline constexpr float ListWidth = 920.0f;
inline constexpr Engine::Vector2 Card{280.0f, 430.0f};
inline constexpr Engine::Vector2 PriceButton{240.0f, 96.0f};
// Three goods lines fit between a card's icon and its price button.
inline constexpr Engine::Vector2 GoodsLine{240.0f, 46.0f};
inline constexpr float CardIconTop = -24.0f;
inline constexpr float CardIconSide = 140.0f;

struct CategoryFrame {
    Engine::SceneObject& root;
    UI::UniversalText& title;
    // Lays the cards out.
    Engine::SceneObject& grid;
};

// A category of the list: its title, then its cards, growing with them.
CategoryFrame Category(Engine::SceneObject& parent, std::string name);
// A category whose cards are made from its config's elements, cardAddress by default, with
// card-sized spacers.
Engine::SceneObject& CardsCategory(Engine::SceneObject& parent, std::string name, const char* cardAddress);
// A card of the grid on its soft background.
Engine::SceneObject& CardFrame(Engine::SceneObject& parent, std::string name);

}  // namespace Tintora::Economy::ShopLook
