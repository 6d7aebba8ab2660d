// The trigger pass of the physics step: a trigger collider is entered once per overlap.

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/render/QuadCollider.h"
#include "support/SteppedLoop.h"

namespace {

class TriggerContactsTest : public ::testing::Test {
protected:
    // Two of these 2 by 2 colliders overlap when their positions differ by less than 2 on both x
    // and y. The distances in the tests are chosen around that.
    Engine::QuadCollider& Collider(const char* name, Engine::Vector3 position, bool trigger) {
        Engine::SceneObject& object = frames.Create(name);
        object.GetTransform().position = position;
        auto& collider = object.AddComponent<Engine::QuadCollider>();
        collider.SetSize({2, 2});
        collider.SetIsTrigger(trigger);
        return collider;
    }

    TestSupport::SteppedLoop frames;
};

TEST_F(TriggerContactsTest, ATriggerIsEnteredOncePerEntryNotEveryStep) {
    Engine::QuadCollider& gate = Collider("Gate", {0, 0, 0}, true);
    Engine::QuadCollider& ball = Collider("Ball", {5, 0, 0}, false);
    int entries = 0;
    gate.TriggerEntered().Subscribe([&](Engine::QuadCollider& other) {
        EXPECT_EQ(&other, &ball);
        ++entries;
    });
    frames.Step(3);
    EXPECT_EQ(entries, 0) << "apart";
    // The ball is now 1.5 away on x and 0.5 on y, both below 2, so the footprints overlap. The 3
    // on z would separate them if depth counted.
    ball.GameObject().GetTransform().position = {1.5f, 0.5f, 3};
    frames.Step(5);
    EXPECT_EQ(entries, 1) << "overlapping footprints, whatever their depth, enter once";
    ball.GameObject().GetTransform().position = {5, 0, 0};
    // The pass has to see the pair apart for one step. Without it the overlap would look unbroken
    // and the count would stay at 1.
    frames.Step();
    ball.GameObject().GetTransform().position = {0, 0, 0};
    frames.Step();
    EXPECT_EQ(entries, 2) << "leaving and coming back enters again";
    // The ball stays at the origin, so the switch alone ends the overlap, and a step must run in
    // between to notice it.
    ball.SetEnabled(false);
    frames.Step();
    ball.SetEnabled(true);
    frames.Step();
    EXPECT_EQ(entries, 3) << "a collider switched off and on enters anew";
}

TEST_F(TriggerContactsTest, PlainCollidersAndAColliderDestroyedByItsEntryRaiseNothingMore) {
    Engine::QuadCollider& wall = Collider("Wall", {0, 0, 0}, false);
    int wallEntries = 0;
    wall.TriggerEntered().Subscribe([&](Engine::QuadCollider&) { ++wallEntries; });
    Engine::QuadCollider& pit = Collider("Pit", {10, 0, 0}, true);
    int pitEntries = 0;
    pit.TriggerEntered().Subscribe([&](Engine::QuadCollider& other) {
        ++pitEntries;
        // The object goes away while its own entry is being reported, so other must not be used
        // after this call. Two more steps follow and must add no entry.
        Engine::DestroyImmediate(other.GameObject());
    });
    Collider("Stone", {0.5f, 0, 0}, false);
    Collider("Faller", {10.5f, 0, 0}, false);
    frames.Step(3);
    EXPECT_EQ(wallEntries, 0) << "only triggers are entered";
    EXPECT_EQ(pitEntries, 1);
    EXPECT_EQ(frames.loop.Scenes().FindObject("Faller"), nullptr);
}

}  // namespace
