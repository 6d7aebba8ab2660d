/*
 * Exercises scene objects through a stepped loop: hierarchy edits, active state, component lookup,
 * weak references, destruction and name or type searches. Each test builds its own small tree with
 * world.Create and checks pointers, counts or the exact order of lines that Recorder components
 * write to the shared journal. Taking the journal empties it, so tests take it once after setup to
 * drop the creation lines and compare what follows. Deferred destruction takes effect when the
 * loop is stepped, while the immediate kind shows its result at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "support/SteppedLoop.h"

using namespace Engine;
using EngineTests::Journal;
using EngineTests::Recorder;
using ::testing::ElementsAre;

namespace {

// Deliberately not derived from Component, so a lookup by this type has to test the object's
// dynamic type instead of walking a chain of component classes.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual int Clicks() const = 0;
};

// With two bases, the IClickable part need not share an address with the Component part. Lookups
// must therefore convert the pointer properly; a plain reinterpretation would yield a wrong
// address.
class Button : public Component, public IClickable {
public:
    int Clicks() const override { return 1; }
};

class Label : public Component {};

// Keeps the order of the input, so comparing with ElementsAre checks the search order as well as
// the set found. The pointers must not be null.
std::vector<std::string> NamesOf(const std::vector<Button*>& buttons) {
    std::vector<std::string> names;
    for (auto* button : buttons) names.push_back(button->GameObject().Name());
    return names;
}

class SceneObjects : public ::testing::Test {
protected:
    // Declared before the world because members are destroyed in reverse order: the journal has to
    // outlive the components that were given a reference to it.
    Journal journal;
    TestSupport::SteppedLoop world;
};

}  // namespace

TEST_F(SceneObjects, HierarchyKeepsChildOrderAndRefusesCycles) {
    SceneObject& root = world.Create("Root");
    SceneObject& a = world.Create("A", &root);
    SceneObject& b = world.Create("B", &root);
    SceneObject& c = world.Create("C", &root);
    EXPECT_EQ(c.SiblingIndex(), 2u);

    // Moves C from last to first, so the order becomes C, A, B and the others shift back without
    // being reordered.
    c.SetSiblingIndex(0);
    EXPECT_EQ(root.Child(0), &c);
    EXPECT_EQ(root.Child(1), &a);
    // Index 3 is one past the last of three children and yields null.
    EXPECT_EQ(root.Child(3), nullptr);

    // Leaves C and A under the root. B is now a grandchild, and IsChildOf still holds, so it
    // covers deeper descendants too.
    b.SetParent(&a);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(root.ChildCount(), 2u);
    EXPECT_TRUE(b.IsChildOf(root));

    LogCapture log;
    // B sits below A, which sits below the root, so this would close a loop. The call logs one
    // error and leaves the root without a parent.
    root.SetParent(&b);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);

    // A null parent turns B into a root of the active scene, placed after the existing root, hence
    // index 1 of 2.
    b.SetParent(nullptr);
    EXPECT_EQ(b.Parent(), nullptr);
    EXPECT_EQ(world.ActiveScene().RootCount(), 2u);
    EXPECT_EQ(b.SiblingIndex(), 1u);
}

TEST_F(SceneObjects, ActiveInHierarchyFollowsParentsAndReparenting) {
    SceneObject& parent = world.Create("Parent");
    SceneObject& child = world.Create("Child", &parent);
    child.AddComponent<Recorder>(journal, "child");
    SceneObject& inactiveHolder = world.Create("Holder");
    inactiveHolder.SetActive(false);
    journal.Take();

    // Switching the parent off leaves the child's own flag alone; what changes is the effective
    // state, which depends on every ancestor.
    parent.SetActive(false);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    child.SetParent(&inactiveHolder);
    EXPECT_FALSE(child.ActiveInHierarchy());
    child.SetParent(nullptr);
    EXPECT_TRUE(child.ActiveInHierarchy());
    // One line for each of the four changes: parent off, parent on, moved under the inactive
    // holder, moved out to the root. Reparenting thus sends the same callbacks as SetActive.
    EXPECT_THAT(journal.Take(), ElementsAre("child.OnDisable", "child.OnEnable", "child.OnDisable", "child.OnEnable"));
}

TEST_F(SceneObjects, ComponentLookupByTypeInterfaceChildrenAndParents) {
    SceneObject& root = world.Create("Root");
    root.AddComponent<Label>();
    SceneObject& hidden = world.Create("Hidden", &root);
    hidden.AddComponent<Button>();
    // Hidden is the first child, so whether inactive objects are included decides both which
    // button is found first and how many are listed.
    hidden.SetActive(false);
    SceneObject& shown = world.Create("Shown", &root);
    auto& shownButton = shown.AddComponent<Button>();
    SceneObject& leaf = world.Create("Leaf", &shown);

    EXPECT_EQ(root.GetComponent<Button>(), nullptr);
    EXPECT_NE(root.GetComponent<Label>(), nullptr);
    // The expected Button pointer is converted to IClickable for the comparison, so this checks
    // the converted address.
    EXPECT_EQ(shown.GetComponent<IClickable>(), &shownButton);
    EXPECT_EQ(shownButton.GetComponent<IClickable>(), &shownButton);
    EXPECT_EQ(shown.GetComponents<Component>().size(), 1u);

    EXPECT_EQ(root.GetComponentInChildren<Button>(), &shownButton);
    EXPECT_EQ(root.GetComponentInChildren<Button>(true)->GameObject().Name(), "Hidden");
    EXPECT_THAT(NamesOf(root.GetComponentsInChildren<Button>()), ElementsAre("Shown"));
    EXPECT_THAT(NamesOf(root.GetComponentsInChildren<Button>(true)), ElementsAre("Hidden", "Shown"));

    // The leaf has no components of its own. The search climbs one level to the button and two
    // levels to the label.
    EXPECT_EQ(leaf.GetComponentInParent<Button>(), &shownButton);
    EXPECT_NE(leaf.GetComponentInParent<Label>(), nullptr);
    EXPECT_EQ(leaf.GetComponentInParent<IClickable>(), &shownButton);
}

TEST_F(SceneObjects, RefsTestFalseOnceDestroyedAndDestroyTakesTheChildren) {
    SceneObject& parent = world.Create("Parent");
    SceneObject& child = world.Create("Child", &parent);
    auto& label = child.AddComponent<Label>();
    const Ref<SceneObject> parentRef(parent), childRef(child);
    const Ref<Label> labelRef(label);
    // A reference to a derived type converts to one of its base type and still points at the same
    // component.
    const Ref<Component> asComponent = labelRef;
    EXPECT_EQ(labelRef.Get(), &label);
    EXPECT_EQ(asComponent.Get(), &label);

    Destroy(parent);
    EXPECT_TRUE(parentRef);  // deferred: alive until the end of the frame
    // Finishing the frame carries out the destruction. The child and its label go too, though just
    // the parent was named.
    world.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(labelRef);
    EXPECT_EQ(world.ActiveScene().RootCount(), 0u);

    // A new object reusing the slot doesn't revive old refs.
    SceneObject& reuse = world.Create("Reuse");
    EXPECT_FALSE(parentRef);
    // A reference made from the new object is valid, while a default-constructed one tests false.
    EXPECT_TRUE(Ref<SceneObject>(reuse));
    EXPECT_FALSE(Ref<SceneObject>());
}

TEST_F(SceneObjects, DestroyImmediateOfAComponentLeavesTheObject) {
    SceneObject& object = world.Create("Host");
    auto& recorder = object.AddComponent<Recorder>(journal, "r");
    object.AddComponent<Label>();
    const Ref<Recorder> ref(recorder);
    journal.Take();
    DestroyImmediate(recorder);
    EXPECT_FALSE(ref);
    EXPECT_THAT(journal.Take(), ElementsAre("r.OnDisable", "r.OnDestroy"));
    // The label is what remains; destroying one component does not take its object or its
    // neighbours along.
    EXPECT_EQ(object.ComponentCount(), 1u);
    // A further frame must add no lines: the destroyed recorder gets neither updates nor a second
    // OnDestroy.
    world.Step();
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(SceneObjects, DestroyCallbacksThatDestroyMoreAreSafe) {
    SceneObject& parent = world.Create("Parent");
    SceneObject& child = world.Create("Child", &parent);
    SceneObject& other = world.Create("Other");
    other.AddComponent<Recorder>(journal, "other");
    // The child's OnDisable destroys its own parent (already going) and an unrelated object.
    child.AddComponent<Recorder>(journal, "child").On("OnDisable", [&] {
        DestroyImmediate(parent);
        DestroyImmediate(other);
    });
    // Added after the child's recorder, yet its OnDisable comes first below: the order follows the
    // hierarchy, not the order of creation.
    parent.AddComponent<Recorder>(journal, "parent");
    const Ref<SceneObject> otherRef(other);
    journal.Take();
    // The nested call on the parent adds no repeated lines, since that destruction is already
    // under way. The unrelated object runs through both of its callbacks inside the child's
    // OnDisable, and then the outer call goes on with the OnDestroy calls, parent first.
    DestroyImmediate(parent);
    EXPECT_THAT(journal.Take(), ElementsAre("parent.OnDisable", "child.OnDisable", "other.OnDisable",
                                            "other.OnDestroy", "parent.OnDestroy", "child.OnDestroy"));
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(world.ActiveScene().RootCount(), 0u);
}

TEST_F(SceneObjects, FindLooksAtActiveObjectsOfTheLoadedScenes) {
    SceneObject& menu = world.Create("Menu");
    menu.AddComponent<Button>();
    SceneObject& hidden = world.Create("Hidden", &menu);
    hidden.AddComponent<Button>();
    hidden.SetActive(false);
    SceneObject& kept = world.Create("Kept");
    kept.AddComponent<Button>();
    // Moves the object to the persistent scene. Searches still reach it, but list it after the
    // objects of the active scene.
    DontDestroyOnLoad(kept);

    EXPECT_EQ(Find("Menu"), &menu);
    EXPECT_EQ(Find("Hidden"), nullptr);
    EXPECT_EQ(Find("Kept"), &kept);
    EXPECT_EQ(Find("Nobody"), nullptr);
    EXPECT_EQ(FindObjectOfType<Button>()->GameObject().Name(), "Menu");
    EXPECT_THAT(NamesOf(FindObjectsOfType<Button>()), ElementsAre("Menu", "Kept"));
    EXPECT_THAT(NamesOf(FindObjectsOfType<Button>(true)), ElementsAre("Menu", "Hidden", "Kept"));
    EXPECT_EQ(FindObjectOfType<Label>(), nullptr);
}

TEST_F(SceneObjects, DontDestroyOnLoadOnlyTakesRoots) {
    SceneObject& root = world.Create("Root");
    SceneObject& child = world.Create("Child", &root);
    LogCapture log;
    DontDestroyOnLoad(child);
    EXPECT_TRUE(log.Contains("DontDestroyOnLoad only works for root objects"));
    EXPECT_EQ(&child.GetScene(), &world.ActiveScene());
    // Moving the root takes the whole subtree, so the child that was refused on its own now
    // changes scene as well.
    DontDestroyOnLoad(root);
    EXPECT_EQ(&root.GetScene(), &world.loop.Scenes().PersistentScene());
    EXPECT_EQ(&child.GetScene(), &world.loop.Scenes().PersistentScene());
    EXPECT_EQ(world.ActiveScene().RootCount(), 0u);
}

TEST_F(SceneObjects, TransformAndRectTransformHoldTheirData) {
    SceneObject& object = world.Create("Panel");
    EXPECT_EQ(object.GetTransform().scale, Vector3::One());
    object.GetTransform().position = {1.0f, 2.0f, 3.0f};
    object.GetTransform().rotationZ = 90.0f;
    object.GetRectTransform().sizeDelta = {200.0f, 50.0f};
    EXPECT_EQ(object.GetTransform().position + Vector3(1.0f, 1.0f, 1.0f), Vector3(2.0f, 3.0f, 4.0f));
    EXPECT_EQ(object.GetRectTransform().sizeDelta * 0.5f, Vector2(100.0f, 25.0f));
    // The pivot was not set here, so this checks its default, the centre of the rectangle.
    EXPECT_EQ(object.GetRectTransform().pivot, Vector2(0.5f, 0.5f));
    EXPECT_EQ(object.Tag(), "Untagged");
}
