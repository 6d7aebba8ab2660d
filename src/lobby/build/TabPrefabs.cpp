// The tab buttons: the lobby's bottom tabs with their animated icons, the category chips of the
// catalogue's strip and the progress pages' chips.

#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "lobby/build/LobbyLook.h"
#include "lobby/build/LobbyPrefabs.h"
#include "lobby/tabs/PagesScrollTabButton.h"
#include "ui/IconLoader.h"
#include "ui/ThemedParts.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Lobby {
namespace {

namespace Palette = UI::Palette;
namespace Build = UI::Build;
using Engine::TextAnchor;

// Registers builders for the tab buttons, each of which makes a new child of the given parent and
// returns it. A lobby tab is a touch area with an empty icon holder, and the icons are separate
// prefabs under the icons path. The chips share BuildChip, which fills the fields common to their
// tab components; their builders then add or override what differs. A tab icon changes its look
// through the enter hooks of a two-state animator driven by one bool.
constexpr float ChipHeight = 84.0f;
constexpr float ChipTextInset = 40.0f;
constexpr Engine::Color ChipText = UI::Palette::Hex(0x6E6A85);
constexpr float IconSize = 76.0f;
// A lobby tab's title: its height and place above the tab's bottom, its inset from the tab's
// sides, and its font size, down to the smallest it shrinks to.
constexpr float TabTitleHeight = 56.0f;
constexpr float TabTitleBottom = 26.0f;
constexpr float TabTitleInset = 6.0f;
constexpr int TabTitleSize = 36;
constexpr int TabTitleSmallest = 26;
constexpr const char* InactiveState = "Inactive";
constexpr const char* ActiveState = "Active";

// ---- the lobby's bottom tabs ----

Engine::SceneObject& BuildLobbyTab(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("LobbyTab");
    // Fully transparent, the image draws nothing but gives the button its area to be touched.
    Build::Sprite(root, "", {1.0f, 1.0f, 1.0f, 0.0f}, true);
    root.AddComponent<Engine::UI::Button>();
    // Equal flexible widths make a layout group share the spare width evenly between the tabs.
    root.AddComponent<Engine::UI::LayoutElement>().SetFlexibleWidth(1.0f);
    auto& tab = root.AddComponent<LobbyTabButton>();
    Engine::SceneObject& holder = Build::Filling(root, "Icon");
    tab._tabIconLoader = &holder.AddComponent<UI::IconLoader>();
    return root;
}

// A lobby tab icon: the sprite above its title; the animator's "Active" turns both violet and
// lifts the icon a little.
Engine::SceneObject& BuildTabIcon(Engine::SceneObject& parent, std::string_view sprite) {
    Engine::SceneObject& root = Build::Filling(parent, "TabIcon");
    // Its centre lies 18 + 46 = 64 below the top, the same as the icon's, so the two must be moved
    // together. Made before the icon, it is drawn behind it.
    Engine::SceneObject& pill = Look::Pinned(root, "Highlight", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -18.0f}, {150.0f, 92.0f});
    Build::Sprite(pill, "tab_selected", Palette::VioletMist);
    pill.SetActive(false);
    Engine::SceneObject& iconObject =
        Look::Pinned(root, "Image", {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -64.0f}, {IconSize, IconSize});
    auto& icon = Build::Sprite(iconObject, sprite, ChipText);
    icon.SetPreserveAspect(true);
    // The title spans its tab's width, kept clear of the next tab's, on one line that shrinks
    // to fit when the bar holds many tabs.
    Engine::SceneObject& labelObject = Build::Filling(root, "Title");
    // Pulls the top anchors down to the bottom edge, so that both offsets below are measured from
    // there: the title's band runs from 26 to 82 above the tab's bottom. The anchors have to be
    // set before the offsets.
    labelObject.GetRectTransform().anchorMax = {1.0f, 0.0f};
    Engine::UI::SetOffsetMin(labelObject, {TabTitleInset, TabTitleBottom});
    Engine::UI::SetOffsetMax(labelObject, {-TabTitleInset, TabTitleBottom + TabTitleHeight});
    auto& label = Build::Label(labelObject, "", TabTitleSize, ChipText, TextAnchor::MiddleCenter, true);
    label.SetWrap(false);
    label.SetBestFit(true, TabTitleSmallest, TabTitleSize);
    auto& handler = root.AddComponent<LobbyTabButtonIconHandler>();
    handler._tabHeaderTextActive = &labelObject.AddComponent<UI::UniversalText>();

    auto& animator = root.AddComponent<Engine::Animator>();
    // Two states without length, each left once the parameter disagrees with it. A WhenBool
    // applies to the transition just before it, so the pairs have to stay together.
    animator.SetController(Engine::AnimatorBuilder()
                               .Bool(LobbyTabButtonIconHandler::ActiveParameter)
                               .DefaultState(InactiveState)
                               .State(InactiveState, 0.0)
                               .Transition(InactiveState, ActiveState)
                               .WhenBool(LobbyTabButtonIconHandler::ActiveParameter, true)
                               .State(ActiveState, 0.0)
                               .Transition(ActiveState, InactiveState)
                               .WhenBool(LobbyTabButtonIconHandler::ActiveParameter, false)
                               .Build());
    // The hooks outlive this function, so they hold the parts by Ref and look each one up when
    // they run; a part that is destroyed is skipped.
    const Engine::Ref<Engine::UI::Image> iconRef = &icon;
    const Engine::Ref<Engine::UI::Text> labelRef = &label;
    const Engine::Ref<Engine::SceneObject> pillRef = &pill;
    auto look = [iconRef, labelRef, pillRef](bool active) {
        const Engine::Color color = active ? Palette::Violet : ChipText;
        if (auto* image = iconRef.Get()) image->SetColor(color);
        if (auto* text = labelRef.Get()) text->SetColor(color);
        if (auto* background = pillRef.Get()) background->SetActive(active);
    };
    // The parts were built in the inactive look, in ChipText and with the pill hidden, so the icon
    // is right even before a hook has run.
    animator.SetEnterHook(ActiveState, [look] { look(true); });
    animator.SetEnterHook(InactiveState, [look] { look(false); });
    handler._anim = &animator;
    return root;
}

// ---- chips ----

template <class TTab>
TTab& BuildChip(Engine::SceneObject& root, float width) {
    root.GetRectTransform().sizeDelta = {width, ChipHeight};
    // With the pivot on the left edge, a chip that widens grows to the right and its left edge
    // stays put.
    root.GetRectTransform().pivot = {0.0f, 0.5f};
    Build::Sprite(root, "tab_normal", UI::Palette::Hex(0xC9C6D6), true);
    root.AddComponent<Engine::UI::Button>();
    auto& tab = root.AddComponent<TTab>();
    // Lies over the chip's own sprite and under the title, by the order of creation, and starts
    // hidden as the chip starts unfocused.
    Engine::SceneObject& selected = Build::Filling(root, "Selected");
    Build::Sprite(selected, "tab_selected", Palette::Violet);
    selected.SetActive(false);
    tab._focusedElement = &selected;
    Engine::SceneObject& title = Build::Filling(root, "Title");
    // Takes 40 off each side: a chip 200 wide leaves 120 for its title and one 360 wide leaves
    // 280.
    Engine::UI::SetOffsetMin(title, {ChipTextInset, 0.0f});
    Engine::UI::SetOffsetMax(title, {-ChipTextInset, 0.0f});
    auto& label = Build::Label(title, "", 38, ChipText, TextAnchor::MiddleCenter, true);
    label.SetWrap(false);
    tab._tabHeaderText = &title.AddComponent<UI::UniversalText>();
    tab._defaultColor = ChipText;
    tab._focusedColor = Palette::White;
    return tab;
}

Engine::SceneObject& BuildCategoryChip(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("CategoryTab");
    // The 200 is a starting width, since this chip is set to scale its width by its text.
    BuildChip<PagesScrollTabButton>(root, 200.0f)._scaleWidthByTextSize = true;
    // An invisible carrier of the theme's title colour for the unfocused chip.
    Engine::SceneObject& tint = Build::Placed(root, "ThemeTitleColor", UI::Anchors::Centre, {0.0f, 0.0f}, {0.0f, 0.0f});
    Build::Sprite(tint, "", ChipText);
    // The title's own colour changes with focus, so the theme's colour goes on this separate
    // object of no size.
    UI::MarkThemed(tint, UI::ThemeSlots::TabTextColor, UI::ThemedPartKind::TabColor);
    return root;
}

// The daily page's chip in the list of all categories: amber with a white title, like the
// daily button.
Engine::SceneObject& BuildDailyCategoryChip(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("DailyCategoryTab");
    auto& tab = BuildChip<PagesScrollTabButton>(root, 200.0f);
    tab._scaleWidthByTextSize = true;
    // The same white as the focused colour, so focus does not change the title's colour.
    tab._defaultColor = Palette::White;
    // Filled, where the other chips are outlined.
    root.GetComponent<UI::UiAtlasSprite>()->spriteName = "tab_selected";
    // Has to follow BuildChip, which makes the image and gives it the tint replaced here.
    root.GetComponent<Engine::UI::Image>()->SetColor(Look::Amber);
    return root;
}

Engine::SceneObject& BuildProgressChip(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("ProgressTab");
    auto& tab = BuildChip<ProgressPageScrollTabButton>(root, 360.0f);
    auto& element = root.AddComponent<Engine::UI::LayoutElement>();
    // Minimum and preferred width both match the chip's own 360, so a layout group does not
    // squeeze it when space is short.
    element.SetMinWidth(360.0f);
    element.SetPreferredWidth(360.0f);
    tab._layoutElement = &element;
    // Made last, so the badge is drawn over the title, and hidden at first.
    Engine::SceneObject& symbol = Look::RoundBadge(root, "Symbol", {0.5f, 0.5f}, {0.0f, 0.0f}, 64.0f, Palette::Success,
                                                   "checkmark");
    symbol.SetActive(false);
    tab._symbol = &symbol;
    return root;
}

}  // namespace

void RegisterTabPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register(LobbyTabAddress, BuildLobbyTab);
    prefabs.Register(CategoryTabAddress, BuildCategoryChip);
    prefabs.Register(DailyCategoryTabAddress, BuildDailyCategoryChip);
    prefabs.Register(ProgressTabAddress, BuildProgressChip);
    prefabs.Register(std::string(PagesScrollTabButton::ICONS_PATH) + "Catalog",
                     [](Engine::SceneObject& parent) -> Engine::SceneObject& { return BuildTabIcon(parent, "tab_pictures"); });
    prefabs.Register(std::string(PagesScrollTabButton::ICONS_PATH) + "Daily",
                     [](Engine::SceneObject& parent) -> Engine::SceneObject& { return BuildTabIcon(parent, "tab_daily"); });
    prefabs.Register(std::string(PagesScrollTabButton::ICONS_PATH) + "Progress", [](Engine::SceneObject& parent) -> Engine::SceneObject& {
        return BuildTabIcon(parent, "placeholder_picture");
    });
    // The registry is captured by reference and has to outlive this builder. The badge is looked
    // up when the icon is built, so it may be registered after this call.
    prefabs.Register(std::string(PagesScrollTabButton::ICONS_PATH) + "MyFeed", [&prefabs](Engine::SceneObject& parent) -> Engine::SceneObject& {
        Engine::SceneObject& icon = BuildTabIcon(parent, "tab_feed");
        // The badge of things to collect in the feed, at the picture's corner, where the game has one.
        for (size_t i = 0; i < icon.ChildCount() && prefabs.IsRegistered(MyFeedBadgeAddress); ++i) {
            // BuildTabIcon names its children Highlight, Image and Title, so the match comes at
            // index 1, and renaming Image there would drop the badge. The badge goes under the
            // image, not the icon's root, so the loop's child count does not change.
            if (Engine::SceneObject* image = icon.Child(i); image && image->Name() == "Image") {
                prefabs.Instantiate(MyFeedBadgeAddress, image);
            }
        }
        return icon;
    });
    prefabs.Register(std::string(PagesScrollTabButton::ICONS_PATH) + "Albums",
                     [](Engine::SceneObject& parent) -> Engine::SceneObject& { return BuildTabIcon(parent, "tab_albums"); });
    prefabs.Register(std::string(PagesScrollTabButton::ICONS_PATH) + "Stories",
                     [](Engine::SceneObject& parent) -> Engine::SceneObject& { return BuildTabIcon(parent, "tab_stories"); });
}

}  // namespace Tintora::Lobby
