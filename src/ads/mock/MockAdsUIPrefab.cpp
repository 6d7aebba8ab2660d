/*
 * Builds the fake ad's object tree in code and registers the builder under its address.
 * BuildMockAdsUI makes a root canvas with a background, a label and a close button under it, and
 * gives the label and the button to a MockAdsUI component on the root, which drives them once a
 * show starts.
 */
#include "ads/mock/MockAdsUIPrefab.h"

#include "ads/mock/MockAdsUI.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UiBuild.h"

namespace Tintora::Ads {
namespace {

namespace Anchors = UI::Anchors;
namespace Build = UI::Build;
namespace Palette = UI::Palette;

// With ordinary alpha blending, 0.94 lets 6 percent of the picture below show through.
constexpr float BackgroundAlpha = 0.94f;
constexpr int LabelSize = 64;
constexpr Engine::Vector2 LabelSizeOnScreen{960.0f, 360.0f};
constexpr Engine::Vector2 CloseButtonPosition{0.0f, 260.0f};
constexpr Engine::Vector2 CloseButtonSize{420.0f, 150.0f};
constexpr const char* CloseText = "Close";

}  // namespace

Engine::SceneObject& BuildMockAdsUI(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("MockAdsUI");
    Build::RootCanvas(root, MockAdsSortingOrder);
    // The background takes every press: nothing below the fake ad reacts while it is up.
    constexpr Engine::Color shade{Palette::Ink.r, Palette::Ink.g, Palette::Ink.b, BackgroundAlpha};
    Build::Sprite(Build::Filling(root, "Background"), "", shade, true);
    Engine::SceneObject& label = Build::Placed(root, "Label", Anchors::Centre, {0.0f, 0.0f}, LabelSizeOnScreen);
    auto& screen = root.AddComponent<MockAdsUI>();
    // The component keeps plain pointers to widgets of its own tree, so these must not be removed
    // while it still uses them. StartShow fills in the text.
    screen._label = &Build::Label(label, "", LabelSize, Palette::White, Engine::TextAnchor::MiddleCenter, true);
    screen._closeButton = &Build::PillButton(root, "CloseButton", Anchors::Bottom, CloseButtonPosition, CloseButtonSize,
                                             Palette::Coral, CloseText);
    return root;
}

void RegisterMockAdsUIPrefab(Engine::Prefabs& prefabs) { prefabs.Register(MockAdsUIAddress, &BuildMockAdsUI); }

}  // namespace Tintora::Ads
