// Hierarchy searches with their bounds, adding and destroying children, bounds of objects, and
// camera maths on a camera of a known screen.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "core/utils/CameraExtensions.h"
#include "core/utils/ComponentExtension.h"
#include "core/utils/EngineObjectExtensions.h"
#include "core/utils/SceneObjectExtension.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/QuadCollider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformSpace.h"
#include "engine/ui/Image.h"
#include "support/SteppedLoop.h"

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using namespace Tintora::Core::Utils;

namespace {

// The id tells which instance a search returned, since several markers can share one hierarchy or
// even one object.
struct Marker : Engine::Component {
    int id = 0;
};
// A second type, so a search for Marker can start from a component that is not itself a match, and
// a search can also look for a type that no ancestor carries.
struct OtherMarker : Engine::Component {};

struct Woken : Engine::Component {
    void Awake() override { childrenAtAwake = GameObject().ChildCount(); }
    // Starts at a count the template below never produces, so an Awake that did not run cannot
    // pass for one that saw 0 or 1 children.
    size_t childrenAtAwake = 99;
};

// Draws a fixed triangle in its object's space.
class TriangleRenderer final : public Engine::Renderer {
public:
    bool Geometry(Engine::RendererGeometry& geometry) const override {
        geometry.vertices = _vertices;
        return true;
    }

private:
    // Covers x from -1 to 2, y from 0 to 3 and z from 0 to 1. The box is off-centre on its own
    // origin, so bounds built around the object's position alone would not match.
    std::array<Engine::Vertex, 3> _vertices{Engine::Vertex{{-1.0f, 0.0f, 0.0f}, {}, {}},
                                            Engine::Vertex{{2.0f, 0.0f, 0.0f}, {}, {}},
                                            Engine::Vertex{{0.0f, 3.0f, 1.0f}, {}, {}}};
};

// Compares each axis within 1e-4, because positions under rotated and scaled parents pass through
// float maths and rarely come out exact.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class SceneExtensions : public ::testing::Test {
protected:
    TestSupport::SteppedLoop world;
    // Lives as long as the test, so a warning logged at any step can still be looked up at the
    // end.
    Engine::LogCapture log;
};

TEST_F(SceneExtensions, ChildrenSearchIsBreadthFirstFromTheObjectItself) {
    SceneObject& root = world.Create("Root");
    auto& own = root.AddComponent<Marker>();
    // This marker sits at depth 2 under the first child. A depth-first walk would meet its id 2
    // before B's id 1, so the expected 1 below can only come from a walk that goes level by level.
    SceneObject& deep = root.CreateChild("A").CreateChild("A1");
    deep.AddComponent<Marker>().id = 2;
    SceneObject& shallow = root.CreateChild("B");
    shallow.SetActive(false);  // inactive objects count too
    shallow.AddComponent<Marker>().id = 1;
    auto& probe = root.AddComponent<OtherMarker>();

    EXPECT_EQ(GetComponentInChildrenRecursive<Marker>(probe), &own);
    // Destroyed at once, since the next search runs in the same frame and must no longer meet the
    // root's marker.
    DestroyImmediate(own);
    ASSERT_NE(GetComponentInChildrenRecursive<Marker>(probe), nullptr);
    EXPECT_EQ(GetComponentInChildrenRecursive<Marker>(probe)->id, 1);  // depth 1 before depth 2
    EXPECT_TRUE(log.Contains("GetComponentInChildrenRecursive may decrease perfomance! Only for use inEditor mode."));
}

TEST_F(SceneExtensions, ChildrenSearchStopsAfterAThousandObjects) {
    SceneObject& root = world.Create("Root");
    auto& probe = root.AddComponent<OtherMarker>();
    // Breadth first: the root, then its children in order; child i is object i + 2.
    for (int i = 0; i < MaxObjectsSearchedInChildren - 1; ++i) root.CreateChild("Filler");
    // The root and its MaxObjectsSearchedInChildren - 1 fillers already use up the limit (1 + 999
    // = 1000), which leaves this marker one object too far.
    SceneObject& last = root.CreateChild("Object1001");
    last.AddComponent<Marker>();
    EXPECT_EQ(GetComponentInChildrenRecursive<Marker>(probe), nullptr);
    // Child index 998 is object 998 + 2 = 1000, the last one still examined, so the limit is
    // inclusive.
    root.Child(MaxObjectsSearchedInChildren - 2)->AddComponent<Marker>().id = 1000;  // object 1000
    ASSERT_NE(GetComponentInChildrenRecursive<Marker>(probe), nullptr);
    EXPECT_EQ(GetComponentInChildrenRecursive<Marker>(probe)->id, 1000);
}

TEST_F(SceneExtensions, ParentSearchSkipsTheObjectAndTakesTheNearestAncestor) {
    SceneObject& top = world.Create("Top");
    top.AddComponent<Marker>().id = 1;
    SceneObject& middle = top.CreateChild("Middle");
    // Two markers on one object: the single search returns the first added, the list search
    // returns both in the order they were added.
    middle.AddComponent<Marker>().id = 2;
    middle.AddComponent<Marker>().id = 3;
    SceneObject& leaf = middle.CreateChild("Leaf");
    auto& own = leaf.AddComponent<Marker>();

    // The leaf's own marker has id 0, so getting 2 shows that the search starts at the parent.
    EXPECT_EQ(GetComponentInParentRecursive<Marker>(own)->id, 2);
    const auto nearest = GetComponentsInParentRecursive<Marker>(own);
    // Two and not three: the list search ends at the nearest ancestor with a match and does not go
    // on to gather Top's marker.
    ASSERT_EQ(nearest.size(), 2u);
    EXPECT_EQ(nearest[1]->id, 3);
    EXPECT_EQ(GetComponentInParentRecursive<OtherMarker>(own), nullptr);
    EXPECT_TRUE(GetComponentsInParentRecursive<OtherMarker>(own).empty());
    EXPECT_EQ(GetComponentInParentRecursive<Marker>(*top.GetComponent<Marker>()), nullptr);  // no parent
}

TEST_F(SceneExtensions, ParentSearchStopsAfterAHundredAncestors) {
    SceneObject* object = &world.Create("Far");
    object->AddComponent<Marker>();
    // The <= makes one step more than the limit. With a limit of 100 there are 101 steps, so the
    // last one has 100 steps and then Far above it.
    for (int i = 0; i <= MaxParentsSearched; ++i) object = &object->CreateChild("Step");
    auto& probe = object->AddComponent<OtherMarker>();  // the marker is its 101st ancestor
    EXPECT_EQ(GetComponentInParentRecursive<Marker>(probe), nullptr);
    // Starting one level higher brings Far exactly to the limit, where it is still found.
    auto& nearer = object->Parent()->AddComponent<OtherMarker>();  // and this one's 100th
    EXPECT_NE(GetComponentInParentRecursive<Marker>(nearer), nullptr);
}

TEST_F(SceneExtensions, AddChildrenAtTheWorldOrigin) {
    SceneObject& holder = world.Create("Holder");
    // The holder is moved, turned and scaled, so a child that merely kept a zero local position
    // would land at (3, 4, 0) in the world and fail the checks.
    holder.GetTransform().position = {3.0f, 4.0f, 0.0f};
    holder.GetTransform().rotationZ = 30.0f;
    holder.GetTransform().scale = {2.0f, 2.0f, 1.0f};

    SceneObject& named = AddChild(holder, std::string("Named"));
    EXPECT_EQ(named.Parent(), &holder);
    ExpectNear(Engine::WorldPosition(named), Vector3::Zero());
    EXPECT_FLOAT_EQ(WorldRotationZ(named), 0.0f);
    // The named child keeps a world scale of 1, so its local scale undoes the holder's: 1 / 2 =
    // 0.5 on x and y, 1 / 1 on z.
    EXPECT_EQ(named.GetTransform().scale, (Vector3{0.5f, 0.5f, 1.0f}));

    SceneObject& fresh = AddNewChild(holder, "Fresh");
    ExpectNear(Engine::WorldPosition(fresh), Vector3::Zero());
    // Unlike the named child, this one gets a local scale of 1 and so takes on the holder's scale
    // in the world.
    EXPECT_EQ(fresh.GetTransform().scale, Vector3::One());

    const Engine::PrefabBuilder template_ = [](SceneObject& parent) -> SceneObject& {
        SceneObject& copy = parent.CreateChild("Copy");
        copy.GetTransform().scale = {3.0f, 3.0f, 3.0f};
        // Added before the Part child on purpose: if Awake ran right here it would count 0
        // children, so the 1 expected below proves that waking waits for the template to finish.
        copy.AddComponent<Woken>();
        copy.CreateChild("Part");
        return copy;
    };
    Woken* woken = AddChild<Woken>(holder, template_);
    ASSERT_NE(woken, nullptr);
    EXPECT_EQ(woken->childrenAtAwake, 1u);  // woken once the whole copy existed
    EXPECT_EQ(woken->GameObject().Parent(), &holder);
    ExpectNear(Engine::WorldPosition(woken->GameObject()), Vector3::Zero());
    // A template's own local scale is kept as built; only its position is brought to the world
    // origin.
    EXPECT_EQ(woken->GameObject().GetTransform().scale, (Vector3{3.0f, 3.0f, 3.0f}));
    EXPECT_EQ(holder.ChildCount(), 3u);  // no holding object left behind
    // The template carries no Marker, so the typed overload has no component to return and gives
    // null.
    EXPECT_EQ(AddChild<Marker>(holder, template_), nullptr);
}

TEST_F(SceneExtensions, DestroyChildrenKeepsTheExcludedOnes) {
    SceneObject& holder = world.Create("Holder");
    SceneObject& keep = holder.CreateChild("Keep");
    holder.CreateChild("Drop1");
    holder.CreateChild("Drop2").CreateChild("Grandchild");
    SceneObject* const excluded[] = {&keep};

    DestroyChildren(holder, excluded);
    EXPECT_EQ(holder.ChildCount(), 3u);  // at the end of the frame
    world.Step();
    ASSERT_EQ(holder.ChildCount(), 1u);
    EXPECT_EQ(holder.Child(0), &keep);

    holder.CreateChild("Drop3");
    // Called without exclusions, so Keep goes as well, and the count is right without stepping the
    // loop.
    DestroyChildrenImmediate(holder);
    EXPECT_EQ(holder.ChildCount(), 0u);
}

TEST_F(SceneExtensions, BoundsFromColliderRendererOrTheUnitBox) {
    SceneObject& empty = world.Create("Empty");
    EXPECT_EQ(GetBounds(empty), UnitBounds);

    SceneObject& quad = world.Create("Quad");
    quad.GetTransform().position = {10.0f, 20.0f, 0.0f};
    quad.GetTransform().scale = {2.0f, 2.0f, 1.0f};
    auto& collider = quad.AddComponent<Engine::QuadCollider>();
    collider.SetSize({3.0f, 1.0f});
    collider.SetCenter({0.5f, 0.0f});
    quad.AddComponent<TriangleRenderer>();  // the collider wins
    const Bounds fromCollider = GetBounds(quad);
    // The centre is the offset scaled and then moved: 0.5 * 2 + 10 = 11 on x. The size scales the
    // same way, 3 * 2 = 6 by 1 * 2 = 2.
    ExpectNear(fromCollider.center, {11.0f, 20.0f, 0.0f});
    ExpectNear(fromCollider.size, {6.0f, 2.0f, 0.0f});

    SceneObject& drawn = world.Create("Drawn");
    drawn.GetTransform().position = {1.0f, 1.0f, 0.0f};
    drawn.AddComponent<TriangleRenderer>();
    const Bounds fromRenderer = GetBounds(drawn);
    // The triangle's extremes moved by (1, 1, 0): x from -1 + 1 = 0 to 2 + 1 = 3, y from 1 to 4, z
    // unchanged.
    ExpectNear(fromRenderer.Min(), {0.0f, 1.0f, 0.0f});
    ExpectNear(fromRenderer.Max(), {3.0f, 4.0f, 1.0f});

    quad.SetParent(&empty.CreateChild("Inner"));
    // The path is followed from the given object, one child name per slash; a path that leads
    // nowhere falls back to the bounds of the starting object.
    EXPECT_EQ(GetBounds(empty, "Inner/Quad"), GetBounds(quad));
    EXPECT_EQ(GetBounds(empty, "Inner/Missing"), UnitBounds);  // the holder's own
    EXPECT_EQ(GetBounds(drawn, "Nothing"), fromRenderer);
}

TEST_F(SceneExtensions, CalculatedBoundsAlwaysHoldTheOrigin) {
    SceneObject& holder = world.Create("Holder");
    SceneObject& far = holder.CreateChild("Far");
    far.GetTransform().position = {100.0f, 50.0f, 0.0f};
    far.AddComponent<Engine::QuadCollider>();
    far.AddComponent<TriangleRenderer>();
    const Bounds box = GetCalculatedBounds(holder);
    EXPECT_TRUE(box.Contains(Vector3::Zero()));
    // The unit collider around (100, 50) ends at 100.5 and 50.5. The triangle on the same object
    // would have stretched the box to (102, 53, 1), so renderers are left out here.
    ExpectNear(box.Max(), {100.5f, 50.5f, 0.0f});  // colliders only while there are any

    SceneObject& drawnOnly = world.Create("DrawnOnly");
    drawnOnly.CreateChild("Shape").AddComponent<TriangleRenderer>();
    ExpectNear(GetCalculatedBounds(drawnOnly).Max(), {2.0f, 3.0f, 1.0f});
    // With neither colliders nor renderers below it, the holder gets a default box, not the
    // UnitBounds that GetBounds falls back to.
    EXPECT_EQ(GetCalculatedBounds(world.Create("Bare")), Bounds{});
}

TEST_F(SceneExtensions, LayersAndAlpha) {
    SceneObject& root = world.Create("Root");
    SceneObject& child = root.CreateChild("Child");
    SceneObject& grandchild = child.CreateChild("Grandchild");
    SetLayerRecursively(root, 5);
    EXPECT_EQ(root.Layer(), 5);
    EXPECT_EQ(grandchild.Layer(), 5);

    auto& image = child.AddComponent<Engine::UI::Image>();
    image.SetColor({0.1f, 0.2f, 0.3f, 1.0f});
    SetAlpha(image, 0.25f);
    EXPECT_EQ(image.GetColor(), (Engine::Color{0.1f, 0.2f, 0.3f, 0.25f}));
}

class CameraMaths : public SceneExtensions {
protected:
    // The camera member below is initialised before this body runs, so it can be set up here. The
    // screen's aspect is 1080 / 1920 = 0.5625, which the expected widths rest on.
    CameraMaths() {
        world.loop.Render().SetDevice(std::make_shared<Engine::NullRenderDevice>(1080, 1920));
        camera.SetOrthographicSize(5.0f);
        camera.SetFieldOfView(60.0f);
    }
    Engine::Camera& camera = world.Create("Camera").AddComponent<Engine::Camera>();
};

TEST_F(CameraMaths, FrustumIsStoredAndSharedBetweenCalls) {
    // With false the call computes nothing and hands back the stored frustum, which is still zero
    // here.
    EXPECT_EQ(CalculateFrustum(camera, 10.0f, false), Vector2::Zero());
    const Vector2 frustum = CalculateFrustum(camera, 10.0f, true);
    // Half of the 60 degree view gives 2 * 10 * tan(30°), about 11.547 high, and 11.547 * 0.5625,
    // about 6.495 wide.
    const float height = 2.0f * 10.0f * std::tan(30.0f * DegreesToRadians);
    EXPECT_NEAR(frustum.y, height, 1e-4f);
    EXPECT_NEAR(frustum.x, height * 1080.0f / 1920.0f, 1e-4f);
    // The distance of 99 is ignored, because false returns the result stored by the previous call.
    EXPECT_EQ(CalculateFrustum(camera, 99.0f, false), frustum);
    EXPECT_NEAR(CalculateFrustum(camera, -10.0f, true).y, height, 1e-4f);  // abs
}

TEST_F(CameraMaths, OrthographicSizes) {
    // Half the given width times the aspect: 8 / 2 * 0.5625 = 2.25.
    EXPECT_FLOAT_EQ(CalculateOrtographicSize(camera, 8.0f), 1080.0f / 1920.0f * 4.0f);
    const Vector2 size = GetOrthoSize(camera);
    // The orthographic size is half the height, so 5 gives a height of 10 and a width of 10 *
    // 0.5625 = 5.625.
    EXPECT_FLOAT_EQ(size.x, 1080.0f / 1920.0f * 10.0f);
    EXPECT_FLOAT_EQ(size.y, 10.0f);
    camera.GameObject().GetTransform().position = {1.0f, 2.0f, -10.0f};
    const Bounds bounds = OrthographicBounds(camera);
    EXPECT_EQ(bounds.center, (Vector3{1.0f, 2.0f, -10.0f}));
    EXPECT_FLOAT_EQ(bounds.size.x, 1080.0f / 1920.0f * 10.0f);
    EXPECT_FLOAT_EQ(bounds.size.y, 10.0f);
    EXPECT_EQ(bounds.size.z, 0.0f);
}

TEST_F(CameraMaths, FitPerspectiveBacksOffAlongTheView) {
    camera.GameObject().GetTransform().position = {5.0f, 5.0f, 5.0f};
    FitPerspective(camera, 1.0f, Bounds{{100.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 1.0f}});
    // The box's largest side is 4: half of it, 2, plus 4 / (2 * tan(30°)), about 3.464, puts the
    // camera about 5.464 back. Neither its old position nor the box's centre at x = 100 affects
    // the result.
    const float expected = 4.0f * 0.5f + 4.0f / (2.0f * std::tan(60.0f * HalfDegreeToRadians));
    ExpectNear(Engine::WorldPosition(camera.GameObject()), {0.0f, 0.0f, -expected});
}

TEST_F(CameraMaths, CalcFovKeepsTheHorizontalExtent) {
    CalcFOV(camera, 60.0f, 9.0f / 16.0f);
    EXPECT_NEAR(camera.FieldOfView(), 60.0f, 1e-4f);
    world.loop.Render().SetDevice(std::make_shared<Engine::NullRenderDevice>(1080, 2160));
    CalcFOV(camera, 60.0f, 9.0f / 16.0f);
    // The angle itself is scaled by the ratio of aspects, not its tangent: the taller screen has
    // an aspect of 0.5, so 60 * 0.5625 / 0.5 = 67.5.
    EXPECT_NEAR(camera.FieldOfView(), 60.0f * (9.0f / 16.0f) / 0.5f, 1e-4f);
}

TEST_F(CameraMaths, ScreensWithoutAreaOrFlatViewsGiveWarningsNotInfinities) {
    // The tangent of a zero angle is 0, and dividing by it would send the camera to infinity; the
    // position has to stay as it was.
    camera.SetFieldOfView(0.0f);
    camera.GameObject().GetTransform().position = {1.0f, 1.0f, 1.0f};
    FitPerspective(camera, 1.0f, Bounds{{}, Vector3::One()});
    EXPECT_EQ(camera.GameObject().GetTransform().position, (Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(log.Contains("FitPerspective: the camera's field of view frames nothing"));

    world.loop.Render().SetDevice(std::make_shared<Engine::NullRenderDevice>(0, 0));
    // Differs from the 60 passed to CalcFOV, so a kept value can be told from a newly set one.
    camera.SetFieldOfView(50.0f);
    CalcFOV(camera, 60.0f, 1.0f);
    EXPECT_EQ(camera.FieldOfView(), 50.0f);
    EXPECT_EQ(CalculateOrtographicSize(camera, 8.0f), 0.0f);
    // Only the width depends on the aspect, so it drops to 0 while the height stays at twice the
    // orthographic size.
    EXPECT_EQ(GetOrthoSize(camera), (Vector2{0.0f, 10.0f}));
    EXPECT_TRUE(std::isfinite(OrthographicBounds(camera).size.x));
    EXPECT_TRUE(log.Contains("CalcFOV: the camera's target has no area; the field of view is kept"));
    EXPECT_TRUE(log.Contains("CalculateOrtographicSize: the screen has no area"));
}

}  // namespace
