// The frame popup templates start from: an inactive full-screen root with its canvas, fading
// group, animator and popup, and the centred panel on its shadow that takes presses and grows in
// as the popup shows.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/SteppedLoop.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupFrame.h"

namespace {

using namespace Tintora::UI;

TEST(PopupFrame, TheRootHoldsThePopupAndThePanelStandsCentredOnItsShadow) {
    TestSupport::SteppedLoop frames;
    Engine::SceneObject& parent = frames.Create("Popups");
    // The size belongs to the panel. The root ignores it and stretches over its parent, with
    // anchors from (0, 0) to (1, 1).
    auto frame = Build::PopupFrame<Popup>(parent, "SomePopup", {880.0f, 560.0f});

    // Addresses are compared, which proves that the frame refers to the objects in the scene and
    // not to copies.
    EXPECT_EQ(&frame.root, parent.Child(0));
    EXPECT_EQ(frame.root.Name(), "SomePopup");
    EXPECT_FALSE(frame.root.ActiveSelf()) << "shown by its popup";
    EXPECT_EQ(frame.root.GetRectTransform().anchorMin, (Engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(frame.root.GetRectTransform().anchorMax, (Engine::Vector2{1.0f, 1.0f}));
    EXPECT_NE(frame.root.GetComponent<Engine::UI::Canvas>(), nullptr);
    EXPECT_NE(frame.root.GetComponent<Engine::UI::CanvasGroup>(), nullptr);
    EXPECT_NE(frame.root.GetComponent<Engine::Animator>(), nullptr);
    // The typed popup in the result is the very component found on the root, so a template can
    // fill it in directly.
    EXPECT_EQ(frame.root.GetComponent<Popup>(), &frame.popup);

    const Engine::RectTransform& panel = frame.panel.GetRectTransform();
    EXPECT_EQ(frame.panel.Name(), "Panel");
    EXPECT_EQ(frame.panel.Parent(), &frame.root);
    // An anchor at the middle of the parent with a zero offset keeps the panel centred whatever
    // the size of the screen.
    EXPECT_EQ(panel.anchorMin, (Engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(panel.anchoredPosition, (Engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(panel.sizeDelta, (Engine::Vector2{880.0f, 560.0f}));
    // Asserted, not just expected, because the lines below dereference both children. Their order
    // matters too: the shadow has to come before the card.
    ASSERT_EQ(frame.panel.ChildCount(), 2u);
    EXPECT_EQ(frame.panel.Child(0)->Name(), "Shadow") << "drawn first, under the card";
    const auto* background = frame.panel.Child(1)->GetComponent<Engine::UI::Image>();
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->RaycastTarget()) << "a press on the panel stops there";
}

}  // namespace
