/*
 * Builds the frame that the shop's categories share and the plain card that goes in it. Category
 * makes a title stacked over a grid and returns references to the parts, which the caller wires to
 * a category component of its own. CardsCategory is the ready-made case, wired to the component
 * that creates cards from template addresses. CardFrame gives such a card its size and background
 * and leaves the content to its builder.
 */
#include "economy/build/ShopLook.h"

#include "economy/build/EconomyLook.h"
#include "economy/shop/ShopCategoryIapByCoinsGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/UiBuild.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy::ShopLook {
namespace {

namespace Build = UI::Build;
using Fit = Engine::UI::ContentSizeFitter::FitMode;

// Three cards and two gaps take 3 * 280 + 2 * 30 = 900 of the list's 920. A wider gap or a fourth
// column would not fit.
constexpr Engine::Vector2 CardGap{30.0f, 30.0f};
constexpr int CardsInRow = 3;
constexpr float CategoryTitleHeight = 90.0f;

}  // namespace

CategoryFrame Category(Engine::SceneObject& parent, std::string name) {
    Engine::SceneObject& category =
        Build::Placed(parent, std::move(name), UI::Anchors::Top, {0.0f, 0.0f}, {ListWidth, CategoryTitleHeight});
    Look::Stack<Engine::UI::VerticalLayoutGroup>(category, 10.0f, Engine::UI::TextAnchor::UpperCenter);
    // Both this fitter and the grid's own are needed: the grid grows with its rows, and the
    // category then grows with the grid. Two rows make the grid 2 * 430 + 30 = 890 high.
    category.AddComponent<Engine::UI::ContentSizeFitter>().SetVerticalFit(Fit::PreferredSize);
    Engine::SceneObject& title =
        Build::Placed(category, "Title", UI::Anchors::Top, {0.0f, 0.0f}, {ListWidth, CategoryTitleHeight});
    Build::Label(title, "", Look::BodySize, UI::Palette::InkSoft, Engine::TextAnchor::MiddleCenter, true);
    auto& titleText = title.AddComponent<UI::UniversalText>();
    Engine::SceneObject& grid = Build::Placed(category, "Content", UI::Anchors::Top, {0.0f, 0.0f}, {ListWidth, Card.y});
    auto& cells = grid.AddComponent<Engine::UI::GridLayoutGroup>();
    cells.SetCellSize(Card);
    cells.SetSpacing(CardGap);
    cells.SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
    cells.SetConstraint(Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount);
    cells.SetConstraintCount(CardsInRow);
    grid.AddComponent<Engine::UI::ContentSizeFitter>().SetVerticalFit(Fit::PreferredSize);
    return {category, titleText, grid};
}

Engine::SceneObject& CardsCategory(Engine::SceneObject& parent, std::string name, const char* cardAddress) {
    const CategoryFrame frame = Category(parent, std::move(name));
    auto& group = frame.root.AddComponent<ShopCategoryIapByCoinsGroup>();
    group._titleText = &frame.title;
    group.ContentContainer = &frame.grid;
    // Only addresses are stored, so the card and the spacer must be registered by the time the
    // group asks for them.
    group.DefaultElementTemplate = cardAddress;
    group._templateSpace = SpaceAddress;
    return frame.root;
}

Engine::SceneObject& CardFrame(Engine::SceneObject& parent, std::string name) {
    Engine::SceneObject& card = Build::Placed(parent, std::move(name), UI::Anchors::Top, {0.0f, 0.0f}, Card);
    Build::Sprite(card, "panel_rounded", UI::Palette::Groove);
    return card;
}

}  // namespace Tintora::Economy::ShopLook
