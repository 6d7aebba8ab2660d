/*
 * Exercises the object pool through its static calls, inside a loop that the tests step by hand. A
 * spawn takes a waiting copy or builds one from a registered template, and a recycle resets the
 * object and puts it back inactive. Destruction through the pool is deferred to the end of a
 * frame, so tests step the loop before checking that an object is gone. Each test gets a new loop
 * from the fixture, with the template registered before the first spawn.
 */
#include <gmock/gmock.h>

#include <gtest/gtest.h>
#include "core/loading/SceneLoadingHandler.h"
#include "core/services/ServiceLocator.h"
#include "core/utils/ObjectPool.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "support/SteppedLoop.h"

using namespace Tintora::Core::Utils;
using ::testing::ElementsAre;

namespace {

constexpr const char* Spark = "Effects/Spark";

// Counts its resets and wakes.
class SparkEffect : public Engine::Component, public IObjectPoolReusable {
public:
    // Stays at 0 while a copy waits inactive in the pool, which is how the tests see that spare
    // copies have not been woken.
    void Awake() override { ++awakes; }
    void ClearForReuse() override { ++resets; }
    int awakes = 0;
    int resets = 0;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest() {
        // The template is a function that builds the object under a given parent, so spawning by
        // this path needs no asset.
        frames.loop.PrefabRegistry().Register(Spark, [](Engine::SceneObject& parent) -> Engine::SceneObject& {
            Engine::SceneObject& root = parent.CreateChild("Spark");
            root.AddComponent<SparkEffect>();
            return root;
        });
    }

    // Declared before the loop and so destroyed after it: the capture is still there while the
    // loop is torn down.
    Engine::LogCapture log;
    TestSupport::SteppedLoop frames;
};

}  // namespace

TEST_F(ObjectPoolTest, FirstSpawnMakesAPoolWithOneInactiveCopyAndOneSpawnedObject) {
    Engine::SceneObject& parent = frames.Create("Field");
    // The parent is moved off the origin so that world and local positions differ; at the origin
    // both readings would give the same number.
    parent.GetTransform().position = {10.0f, 0.0f, 0.0f};
    Engine::SceneObject* spawned = ObjectPool::Spawn(Spark, &parent, {5.0f, 2.0f, 0.0f});

    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->Parent(), &parent);
    EXPECT_TRUE(spawned->ActiveInHierarchy());
    EXPECT_EQ(spawned->GetComponent<SparkEffect>()->awakes, 1);
    // A new object takes the position in world space.
    EXPECT_FLOAT_EQ(spawned->GetTransform().position.x, -5.0f);
    EXPECT_EQ(ObjectPool::CountPooled(Spark), 1);
    EXPECT_EQ(ObjectPool::CountSpawned(Spark), 1);
    EXPECT_TRUE(ObjectPool::IsSpawned(spawned));

    ObjectList pooled;
    ObjectPool::GetPooled(Spark, pooled);
    ASSERT_EQ(pooled.size(), 1u);
    EXPECT_FALSE(pooled[0]->ActiveSelf());
    EXPECT_EQ(pooled[0]->GetComponent<SparkEffect>()->awakes, 0);
    // Waiting copies hang under the pool's own object, which was created on demand, as no test
    // code has added one.
    EXPECT_EQ(pooled[0]->Parent(), &ObjectPool::instance().GameObject());
    EXPECT_EQ(ObjectPool::instance().GameObject().Name(), "ObjectPool");
}

TEST_F(ObjectPoolTest, RecycledObjectsAreReusedInTheOrderTheyCameBack) {
    // A pool made with no copies keeps the spare of a first spawn out of the queue, so the two
    // recycled objects are all it holds.
    ObjectPool::CreatePool(Spark, 0);
    Engine::SceneObject* a = ObjectPool::Spawn(Spark);
    Engine::SceneObject* b = ObjectPool::Spawn(Spark);
    ObjectPool::Recycle(a);
    ObjectPool::Recycle(b);
    EXPECT_FALSE(a->ActiveSelf());
    // The reset runs on the way back into the pool, before any reuse.
    EXPECT_EQ(a->GetComponent<SparkEffect>()->resets, 1);
    EXPECT_EQ(ObjectPool::CountPooled(Spark), 2);
    EXPECT_EQ(ObjectPool::CountSpawned(Spark), 0);

    Engine::SceneObject& parent = frames.Create("Field");
    parent.GetTransform().position = {10.0f, 0.0f, 0.0f};
    EXPECT_EQ(ObjectPool::Spawn(Spark, &parent, {1.0f, 0.0f, 0.0f}), a);
    // A reused object takes the position relative to its parent.
    EXPECT_FLOAT_EQ(a->GetTransform().position.x, 1.0f);
    EXPECT_EQ(a->Parent(), &parent);
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_EQ(ObjectPool::Spawn(Spark), b);
    // Still 1 after the second spawn: a reused object is activated again, not woken again. State
    // that must be fresh for each use belongs in ClearForReuse, not in Awake.
    EXPECT_EQ(a->GetComponent<SparkEffect>()->awakes, 1);
}

TEST_F(ObjectPoolTest, CreatePoolMakesItsCopiesOnceOnly) {
    ObjectPool::CreatePool(Spark, 3);
    // The pool already exists, so this request adds nothing: the count stays 3, neither 5 nor 8.
    ObjectPool::CreatePool(Spark, 5);
    EXPECT_EQ(ObjectPool::CountPooled(Spark), 3);
    EXPECT_EQ(ObjectPool::CountAllPooled(), 3);
}

TEST_F(ObjectPoolTest, ACopyDestroyedElsewhereIsNeverHandedOut) {
    ObjectPool::CreatePool(Spark, 2);
    ObjectList pooled;
    ObjectPool::GetPooled(Spark, pooled);
    Engine::SceneObject* survivor = pooled[1];
    Engine::DestroyImmediate(*pooled[0]);
    // The count still includes the dead entry, while the list below leaves it out. That list also
    // replaces what the vector held before; appending would have given more than one.
    EXPECT_EQ(ObjectPool::CountPooled(Spark), 2);
    EXPECT_EQ(ObjectPool::GetPooled(Spark, pooled).size(), 1u);

    // Spawning passes over the dead entry at the front and removes it along with the survivor, so
    // the count drops from 2 to 0.
    EXPECT_EQ(ObjectPool::Spawn(Spark), survivor);
    EXPECT_EQ(ObjectPool::CountPooled(Spark), 0);
}

TEST_F(ObjectPoolTest, ASecondRecycleDestroysTheObjectAndItLeavesThePoolAtOnce) {
    Engine::SceneObject* first = ObjectPool::Spawn(Spark);
    // The reference turns empty once the object is destroyed; a raw pointer could not tell.
    Engine::Ref<Engine::SceneObject> recycled = first;
    // The queue now holds the spare copy from the first spawn and then this object. The second
    // recycle takes it out again and marks it for destruction.
    ObjectPool::Recycle(first);
    ObjectPool::Recycle(first);
    // Still there until the end of the frame, but no longer the pool's.
    ASSERT_TRUE(recycled);
    // Two spawns are needed: the first uses up the spare copy, and the second would get the
    // recycled object if it were still queued. Comparing before the step matters too, as the old
    // object still occupies its address and a new one cannot share it.
    Engine::SceneObject* next = ObjectPool::Spawn(Spark);
    Engine::SceneObject* after = ObjectPool::Spawn(Spark);
    EXPECT_NE(next, first);
    EXPECT_NE(after, first);
    // Ends the frame, which carries out the pending destruction.
    frames.Step();
    EXPECT_FALSE(recycled);
    EXPECT_TRUE(next && after);
}

TEST_F(ObjectPoolTest, RecycleOfAnObjectFromOutsideThePoolDestroysIt) {
    Engine::Ref<Engine::SceneObject> stranger = &frames.Create("Stranger");
    ObjectPool::Recycle(stranger.Get());
    frames.Step();
    EXPECT_FALSE(stranger);
    // A null object has nothing to reset or destroy; the call has to return without touching it.
    ObjectPool::Recycle(nullptr);
    EXPECT_TRUE(log.ContainsSubstring("ObjectPool:Recycle obj or "));
}

TEST_F(ObjectPoolTest, MissingTemplatesAreRefusedWithAnError) {
    for (const char* prefab : {"", "Effects/Nothing"}) {
        // Cleared for each path, so the single error counted below belongs to that path.
        log.Clear();
        EXPECT_EQ(ObjectPool::Spawn(prefab), nullptr);
        ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u) << prefab;
        EXPECT_TRUE(log.Messages(Engine::LogLevel::Error)[0].starts_with("ObjectPool: ")) << prefab;
        // A refused spawn leaves no copy behind under the path.
        EXPECT_EQ(ObjectPool::CountPooled(prefab), 0);
    }
}

TEST_F(ObjectPoolTest, RecycleAllAndDestroyAll) {
    ObjectPool::RecycleAll();
    EXPECT_EQ(ObjectPool::CountAllPooled(), 0);

    // The null entry is a marker: with the append flag set, the two spawned objects go after it,
    // making 3 entries with the marker still first.
    ObjectList spawned{nullptr};
    ObjectPool::Spawn(Spark);
    ObjectPool::Spawn(Spark);
    ObjectPool::GetSpawned(Spark, spawned, true);
    EXPECT_EQ(spawned.size(), 3u);
    EXPECT_EQ(spawned[0], nullptr);

    // A spawned object destroyed elsewhere is not counted and not recycled.
    Engine::DestroyImmediate(*spawned[1]);
    EXPECT_EQ(ObjectPool::CountSpawned(Spark), 1);
    ObjectPool::RecycleAll(Spark);
    EXPECT_EQ(ObjectPool::CountSpawned(Spark), 0);
    // The first spawn's spare copy went to the second spawn; only the live one came back.
    EXPECT_EQ(ObjectPool::CountPooled(Spark), 1);

    // This takes the one waiting copy, so the object is out of the pool when DestroyAll runs. It
    // must be destroyed all the same.
    Engine::Ref<Engine::SceneObject> last = ObjectPool::Spawn(Spark);
    ObjectPool::DestroyAll(Spark);
    frames.Step();
    EXPECT_FALSE(last);
    EXPECT_EQ(ObjectPool::CountPooled(Spark), 0);
    // Destroying the objects does not remove the template, so the path can be spawned again.
    EXPECT_NE(ObjectPool::Spawn(Spark), nullptr);
}

TEST_F(ObjectPoolTest, StartupPoolsAndSceneLoadReturn) {
    Engine::SceneObject& object = frames.Create("Pool");
    // Inactive while the component is added, so the pool does not start before its fields are
    // filled. Activating it afterwards makes the two startup copies.
    object.SetActive(false);
    auto& pool = object.AddComponent<ObjectPool>();
    pool.startupPools = {{2, Spark}};
    pool.ReturnInPoolOnSceneLoading = {Spark, ""};
    object.SetActive(true);
    EXPECT_EQ(&ObjectPool::instance(), &pool);
    EXPECT_EQ(ObjectPool::CountPooled(Spark), 2);

    ObjectPool::Spawn(Spark);
    // Called directly, so this test needs no scene loading handler. One copy was out and one was
    // waiting; the return brings the count back to 2.
    pool.OnSceneLoadBegin();
    EXPECT_EQ(ObjectPool::CountSpawned(Spark), 0);
    EXPECT_EQ(ObjectPool::CountPooled(Spark), 2);
}

TEST_F(ObjectPoolTest, AScenesLoadBeginReturnsObjectsUntilThePoolIsDestroyed) {
    auto& handler = frames.Create("SceneLoading").AddComponent<Tintora::Loading::SceneLoadingHandler>();
    // Bound before the step below, because the pool subscribes during its first frame and the
    // handler has to be available by then.
    Tintora::Core::ServiceLocator::Bind<Tintora::Loading::ISceneLoadingHandler>(&handler);
    Engine::SceneObject& object = frames.Create("Pool");
    auto& pool = object.AddComponent<ObjectPool>();
    pool.ReturnInPoolOnSceneLoading = {Spark};
    frames.Step();  // the pool's first frame subscribes it

    ObjectPool::Spawn(Spark);
    handler.LoadBeginEvent().Raise();
    EXPECT_EQ(ObjectPool::CountSpawned(Spark), 0);

    // Destroyed at once rather than at the end of the frame, so the subscription must be gone
    // before the next raise; a handler left behind would run on a destroyed pool.
    Engine::DestroyImmediate(object);
    handler.LoadBeginEvent().Raise();  // nothing left listening
    EXPECT_EQ(handler.LoadBeginEvent().Count(), 0u);
}
