// Raycasts against the rules of a hit: a graphic is hit when it is an enabled raycast target on
// an active object, the point is in its rect (through every anchor, pivot, scale and rotation
// above) and in the clip rectangle of the masks above it, and the canvas groups above let
// raycasts through; it is reported with the sorting order of its nearest canvas, by the one
// raycaster whose canvas it belongs to. The raycasters walk their trees once from the top; the
// rules are asked object by object, up the parent chain. The two must agree everywhere, and go on
// agreeing after any rect transform above a graphic changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "UiScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/RectMath.h"

using namespace UiTests;

namespace {

constexpr float GridStep = 20.0f;
constexpr float GridEnd = 1000.0f;

using Hit = std::tuple<const SceneObject*, const Graphic*, int>;

void CollectGraphics(const SceneObject& object, std::vector<const Graphic*>& graphics) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(object.ComponentAt(i))) graphics.push_back(graphic);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectGraphics(*object.Child(i), graphics);
}

bool HitByTheRules(const Graphic& graphic, Vector2 point) {
    const SceneObject& object = graphic.GameObject();
    if (!object.ActiveInHierarchy() || !graphic.IsActiveAndEnabled() || !graphic.RaycastTarget()) return false;
    if (!RectangleContainsScreenPoint(object, point)) return false;
    Rect clip;
    if (ClipRectFor(object, clip) && !clip.Contains(point)) return false;
    return CanvasGroup::CombinedState(object).blocksRaycasts;
}

class GraphicRaycasterTest : public ::testing::Test {
protected:
    std::vector<Hit> ByTheRules(Vector2 point) const {
        std::vector<const Graphic*> graphics;
        for (const SceneObject* root : roots) CollectGraphics(*root, graphics);
        std::vector<Hit> hits;
        for (const Graphic* graphic : graphics) {
            if (!HitByTheRules(*graphic, point)) continue;
            const Canvas* canvas = graphic->GetCanvas();
            hits.emplace_back(&graphic->GameObject(), graphic, canvas ? canvas->EffectiveSortingOrder() : 0);
        }
        std::sort(hits.begin(), hits.end());
        return hits;
    }

    std::vector<Hit> ByTheRaycasters(Vector2 point) {
        std::vector<RaycastResult> results;
        ui.Events().RaycastAll(point, results);
        std::vector<Hit> hits;
        for (const RaycastResult& result : results) {
            hits.emplace_back(result.object.Get(), result.graphic.Get(), result.sortingOrder);
        }
        std::sort(hits.begin(), hits.end());
        return hits;
    }

    // Compares the two over a grid of points covering the screen; the number of points where
    // something is hit.
    int ExpectAgreementOverTheScreen(const std::string& when) {
        int pointsWithHits = 0;
        for (float y = GridStep / 2; y < GridEnd; y += GridStep) {
            for (float x = GridStep / 2; x < GridEnd; x += GridStep) {
                const std::vector<Hit> expected = ByTheRules({x, y});
                EXPECT_EQ(ByTheRaycasters({x, y}), expected) << when << ": at (" << x << ", " << y << ")";
                pointsWithHits += expected.empty() ? 0 : 1;
                if (HasFailure()) return pointsWithHits;
            }
        }
        return pointsWithHits;
    }

    SceneObject& Stretched(const std::string& name, SceneObject& parent, Vector2 insetMin, Vector2 insetMax) {
        SceneObject& object = parent.CreateChild(name);
        object.AddComponent<Graphic>();
        object.GetRectTransform() = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
        SetOffsetMin(object, insetMin);
        SetOffsetMax(object, insetMax);
        return object;
    }

    UiScene ui;
    std::vector<const SceneObject*> roots{ui.canvasObject};
};

// Transforms at every level, masks, canvas groups that block and one that ignores its parents,
// nested canvases with and without raycasters, a second root canvas under a moved parent, and
// graphics that never count: disabled, not raycast targets, inactive.
class BusyTree : public GraphicRaycasterTest {
protected:
    void SetUp() override {
        SceneObject& turned = ui.Box("Turned", {250, 200, 400, 300});
        turned.GetRectTransform().pivot = {0.25f, 0.75f};
        turned.GetTransform().rotationZ = 30;
        turned.GetTransform().scale = {1.5f, 0.8f, 1};
        turned.AddComponent<RectMask2D>();
        Stretched("Inset", turned, {20, 10}, {-60, -30});
        SceneObject& spilling = ui.Box("Spilling", turned, {300, 100, 300, 80});
        spilling.GetTransform().rotationZ = -15;

        SceneObject& quiet = ui.Box("Quiet", {50, 600, 300, 300});
        quiet.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
        ui.Box("QuietChild", quiet, {10, 10, 100, 100});
        SceneObject& loud = ui.Box("Loud", quiet, {150, 150, 120, 120});
        loud.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
        Stretched("LoudChild", loud, {10, 10}, {-10, -10}).GetTransform().rotationZ = 45;

        SceneObject& badge = ui.Box("Badge", {500, 550, 300, 250});
        auto& badgeCanvas = badge.AddComponent<Canvas>();
        badgeCanvas.SetOverrideSorting(true);
        badgeCanvas.SetSortingOrder(5);
        badge.AddComponent<GraphicRaycaster>();
        badge.AddComponent<Mask>();
        ui.Box("BadgeChild", badge, {-50, 100, 200, 100});
        ui.Box("BadgeCorner", badge, {250, 200, 100, 100});

        SceneObject& plain = ui.Box("PlainCanvas", {700, 50, 250, 250});
        plain.AddComponent<Canvas>();  // no raycaster: part of the root canvas's
        plain.GetTransform().scale = {0.5f, 2, 1};
        ui.Box("PlainChild", plain, {10, 10, 60, 60});

        ui.Box("NotATarget", {0, 0, 1000, 1000}).GetComponent<Graphic>()->SetRaycastTarget(false);
        ui.Box("Disabled", {0, 0, 1000, 1000}).GetComponent<Graphic>()->SetEnabled(false);
        SceneObject& hidden = ui.Box("Hidden", {0, 0, 1000, 1000});
        ui.Box("UnderHidden", hidden, {0, 0, 1000, 1000});
        hidden.SetActive(false);

        // A root canvas ignores where its parent is.
        SceneObject& holder = ui.frames.Create("Holder");
        holder.GetRectTransform().anchoredPosition = {300, 300};
        holder.GetTransform().scale = {3, 3, 1};
        SceneObject& overlay = holder.CreateChild("Overlay");
        overlay.AddComponent<Canvas>().SetSortingOrder(2);
        overlay.AddComponent<GraphicRaycaster>();
        ui.Box("OverlayStrip", overlay, {0, 900, 1000, 40});
        roots.push_back(&holder);
        ui.frames.Step();
    }
};

}  // namespace

TEST_F(BusyTree, RaycastsAgreeWithTheRulesEverywhere) {
    EXPECT_GT(ExpectAgreementOverTheScreen("as built"), 100);
}

// Nothing is kept from one raycast to the next: each of these changes, made between two
// raycasts, moves what is hit, and the next raycast agrees with the rules again.
struct Change {
    const char* what;
    void (*make)(UiScene&);
    // False where the same graphics are hit, by another raycaster.
    bool movesAHit = true;

    friend void PrintTo(const Change& change, std::ostream* out) { *out << change.what; }
};

class BusyTreeChange : public BusyTree, public ::testing::WithParamInterface<Change> {
protected:
    std::vector<std::vector<Hit>> HitsOverTheScreen() {
        std::vector<std::vector<Hit>> hits;
        for (float y = GridStep / 2; y < GridEnd; y += GridStep) {
            for (float x = GridStep / 2; x < GridEnd; x += GridStep) hits.push_back(ByTheRaycasters({x, y}));
        }
        return hits;
    }
};

SceneObject& Named(UiScene& ui, const char* name) {
    for (size_t i = 0; i < ui.canvasObject->ChildCount(); ++i) {
        if (ui.canvasObject->Child(i)->Name() == name) return *ui.canvasObject->Child(i);
    }
    ADD_FAILURE() << "no " << name;
    return *ui.canvasObject;
}

TEST_P(BusyTreeChange, IsSeenByTheNextRaycast) {
    const std::vector<std::vector<Hit>> before = HitsOverTheScreen();
    GetParam().make(ui);
    ExpectAgreementOverTheScreen(GetParam().what);
    if (GetParam().movesAHit) {
        EXPECT_NE(HitsOverTheScreen(), before) << "the change moved no hit";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, BusyTreeChange,
    ::testing::Values(
        Change{"AParentMoved", [](UiScene& ui) { Named(ui, "Turned").GetRectTransform().anchoredPosition.x += 120; }},
        Change{"AParentResized", [](UiScene& ui) { Named(ui, "Turned").GetRectTransform().sizeDelta = {200, 500}; }},
        Change{"AParentsPivot", [](UiScene& ui) { Named(ui, "Turned").GetRectTransform().pivot = {1, 0}; }},
        Change{"AParentTurned", [](UiScene& ui) { Named(ui, "Turned").GetTransform().rotationZ = -70; }},
        Change{"AParentScaled", [](UiScene& ui) { Named(ui, "Badge").GetTransform().scale = {0.5f, 1.5f, 1}; }},
        Change{"AParentsAnchors",
               [](UiScene& ui) {
                   RectTransform& rect = Named(ui, "Quiet").GetRectTransform();
                   rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
               }},
        Change{"AGroupLetsRaycastsThrough",
               [](UiScene& ui) { Named(ui, "Quiet").GetComponent<CanvasGroup>()->SetBlocksRaycasts(true); }},
        Change{"AMaskTurnedOff",
               [](UiScene& ui) { Named(ui, "Turned").GetComponent<RectMask2D>()->SetEnabled(false); }},
        Change{"ANestedRaycasterTurnedOff",
               [](UiScene& ui) { Named(ui, "Badge").GetComponent<GraphicRaycaster>()->SetEnabled(false); }, false},
        Change{"ANestedCanvasTurnedOff", [](UiScene& ui) { Named(ui, "Badge").GetComponent<Canvas>()->SetEnabled(false); }},
        Change{"TheCanvasScaled", [](UiScene& ui) { ui.canvasObject->GetTransform().scale = {0.75f, 1.25f, 1}; }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.what); });
