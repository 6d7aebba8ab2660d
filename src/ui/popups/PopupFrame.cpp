/*
 * Builds the common skeleton of a popup template in two steps, so that the PopupFrame template can
 * add its own popup component in between. The root step makes the canvas, fading group and
 * animator and returns references to them; the panel step needs those references to tie its
 * scaling and the group's fade to the same animator. Title and body are then placed on the
 * finished panel from the shared layout constants.
 */
#include "ui/popups/PopupFrame.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/ThemedParts.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupAnimation.h"

namespace Tintora::UI::Build {
namespace {

// The panel's shadow: how far it spreads beyond the panel, how far it drops, how dark it is.
constexpr float ShadowOutset = 46.0f;
constexpr float ShadowDrop = 14.0f;
constexpr float ShadowAlpha = 0.3f;

}  // namespace

PopupRoot PopupFrameRoot(Engine::SceneObject& parent, std::string name) {
    Engine::SceneObject& root = Filling(parent, std::move(name));
    root.SetActive(false);
    root.AddComponent<Engine::UI::Canvas>();
    auto& group = root.AddComponent<Engine::UI::CanvasGroup>();
    auto& animator = root.AddComponent<Engine::Animator>();
    return {root, group, animator};
}

Engine::SceneObject& PopupFramePanel(const PopupRoot& root, Engine::Vector2 size) {
    Engine::SceneObject& panel = Placed(root.object, "Panel", Anchors::Centre, {0.0f, 0.0f}, size);
    SoftShadow(panel, ShadowOutset, ShadowDrop, ShadowAlpha);
    Engine::SceneObject& background = Filling(panel, "Background");
    Sprite(background, "panel_rounded", Palette::White, true);
    // The colour and the sprite are separate theme slots on one object, so a theme can change
    // either; white and the rounded sprite are the looks it is built with.
    MarkThemed(background, ThemeSlots::PanelColor, ThemedPartKind::Color);
    MarkThemed(background, ThemeSlots::PanelSprite, ThemedPartKind::Image);
    // This can only happen here, since the animation needs the panel as well as the root's group
    // and animator.
    AttachPopupAnimation(root.animator, root.group, panel);
    return panel;
}

namespace {
constexpr int PopupTitleSize = 60;
constexpr int PopupBodySize = 40;
}  // namespace

Engine::UI::Text& PopupTitle(Engine::SceneObject& panel, std::string key, std::string_view english) {
    // The text is 760 wide on a panel of 880, which leaves (880 - 760) / 2 = 60 free on each side;
    // a narrower panel needs another width.
    Engine::SceneObject& title =
        Placed(panel, "Title", Anchors::Top, {0.0f, PopupTitleTop}, {PopupContentWidth, PopupTitleHeight});
    return LocalisedLabel(title, std::move(key), english, PopupTitleSize, Palette::Ink,
                          Engine::TextAnchor::MiddleCenter, true);
}

Engine::UI::Text& PopupBody(Engine::SceneObject& panel, float height, std::string key, std::string_view english) {
    Engine::SceneObject& body =
        Placed(panel, "Description", Anchors::Top, {0.0f, PopupBodyTop}, {PopupContentWidth, height});
    Engine::UI::Text& text = LocalisedLabel(body, std::move(key), english, PopupBodySize, Palette::InkSoft,
                                            Engine::TextAnchor::UpperCenter, false);
    // Only the body wraps, within the width above and the height the caller gives.
    text.SetWrap(true);
    return text;
}

}  // namespace Tintora::UI::Build
