// Late binding of sprite atlases: requests answered from the config by address, one load per
// name, preloading, testing and unloading by name.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/loading/SpriteAtlasLateBindingService.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/io/Resources.h"
#include "support/SteppedLoop.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Sprite;
using Engine::SpriteAtlas;
using Tintora::Core::SpriteAtlasLateBindingService;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Runs the service on a stepped loop with two atlas sources that count their loads. A lookup or a
// raised request starts a load, and stepping the world lets it finish.
class AtlasLateBinding : public ::testing::Test {
protected:
    AtlasLateBinding() {
        // The root is shared by the whole process, so the destructor puts the usual one back for
        // the tests that follow.
        Engine::Resources::SetRoot(TINTORA_SOURCE_DIR "/tests/core/data");
        AddSource("Atlases/Icons", "Icons");
        AddSource("Atlases/Backs", "Backs");
        service = &world.Create("AtlasBinding").AddComponent<SpriteAtlasLateBindingService>();
        service->MarkAsLoadedByLoader();
        service->Load();
        // Several tests compare the whole list of messages, so lines logged during set-up must not
        // remain in it.
        log.Clear();
    }
    ~AtlasLateBinding() override { Engine::Resources::SetRoot(TINTORA_ASSETS_DIR); }

    void AddSource(const std::string& address, const std::string& atlasName) {
        atlases().RegisterSource(address, [this, address, atlasName] {
            // Counts runs of the source, not requests, which is how the tests tell a new load from
            // a repeated question.
            ++loads[address];
            // Each atlas holds just "star"; any other sprite name finds nothing even when the
            // atlas is bound.
            auto sprite = std::make_shared<Sprite>(nullptr, Engine::Rect{}, Engine::Vector2{0.5f, 0.5f},
                                                   Sprite::DefaultPixelsPerUnit, Engine::Vector4{}, "star");
            return std::make_shared<SpriteAtlas>(atlasName, std::vector<std::shared_ptr<Sprite>>{sprite});
        });
    }
    // Raises the engine's request as a drawing path does; counts the callbacks it was given.
    void Request(const std::string& atlasName, int& calls) {
        // Raising the event directly lets a test pass its own callback, which a FindSprite call
        // gives no way to do.
        atlases().AtlasRequested().Raise(atlasName, [&calls](std::shared_ptr<SpriteAtlas>) { ++calls; });
    }
    Engine::SpriteAtlases& atlases() { return world.loop.Atlases(); }

    TestSupport::SteppedLoop world;
    LogCapture log;
    SpriteAtlasLateBindingService* service = nullptr;
    std::map<std::string, int> loads;
};

TEST_F(AtlasLateBinding, ASpriteOfAnUnboundAtlasIsThereOnceTheRequestIsAnswered) {
    // The lookup returns null at once but also raises the request that the steps below answer.
    EXPECT_EQ(atlases().FindSprite("Icons", "star"), nullptr);
    EXPECT_EQ(atlases().FindSprite("Icons", "star"), nullptr);  // loading: asked again, loads nothing new
    world.Step(2);  // loaded in the first frame, handed over in the next
    ASSERT_NE(atlases().FindSprite("Icons", "star"), nullptr);
    EXPECT_EQ(atlases().FindSprite("Icons", "moon"), nullptr);
    EXPECT_EQ(loads["Atlases/Icons"], 1);
    EXPECT_THAT(log.Messages(), ElementsAre("[SpriteAtlasLateBindingService] SpriteAtlas: Icons register complete!"));
    EXPECT_TRUE(service->IsAtlasLoaded({"Icons"}));
    // One name that isn't loaded is enough for false: Icons is in, Backs was never asked for.
    EXPECT_FALSE(service->IsAtlasLoaded({"Icons", "Backs"}));
}

TEST_F(AtlasLateBinding, TwoRequestsBeforeTheLoadEndsLoadOnceAndCallOnlyTheFirstCallback) {
    int first = 0;
    int second = 0;
    Request("Backs", first);
    Request("Backs", second);
    world.Step(3);
    EXPECT_EQ(loads["Atlases/Backs"], 1);
    EXPECT_EQ(first, 1);
    // The second callback is dropped, not queued, so a requester can't rely on being called while
    // another request for that name is pending.
    EXPECT_EQ(second, 0);
}

TEST_F(AtlasLateBinding, UnansweredRequestsLeaveTheAtlasUnboundAndTryAgainNextTime) {
    // Not listed, listed under another case, listed with an address that loads nothing.
    EXPECT_EQ(atlases().FindSprite("Stickers", "star"), nullptr);
    // Names are compared with their case, so ICONS is unknown although Icons is served.
    EXPECT_EQ(atlases().FindSprite("ICONS", "star"), nullptr);
    EXPECT_EQ(atlases().FindSprite("Broken", "star"), nullptr);
    world.Step(2);
    EXPECT_EQ(atlases().Find("Stickers"), nullptr);
    EXPECT_EQ(atlases().Find("Broken"), nullptr);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("[SpriteAtlasLateBindingService] Binding atlas: Stickers not found!",
                            "[SpriteAtlasLateBindingService] Binding atlas: ICONS not found!"));
    // A true answer therefore doesn't prove that an atlas is there. The false in the first test
    // needed Icons to be loaded.
    EXPECT_TRUE(service->IsAtlasLoaded({"Broken", "Stickers"}));  // nothing loaded: true for any names

    // The failed load ended quietly; once the address has a source the next request loads it.
    AddSource("Atlases/Missing", "Broken");
    // Called for the request it raises; the sprite can be found only after the frames below.
    atlases().FindSprite("Broken", "star");
    world.Step(2);
    EXPECT_NE(atlases().FindSprite("Broken", "star"), nullptr);
}

TEST_F(AtlasLateBinding, PreloadingTakesOnlyNamesTheEngineAskedForThatAreNotLoaded) {
    EXPECT_FALSE(service->TryPreloadAtlases({"Icons", "Backs"}));  // never asked for
    // A frame in which a load begun by mistake would show up in the counts.
    world.Step();
    EXPECT_THAT(loads, IsEmpty());

    int calls = 0;
    Request("Icons", calls);
    Request("Backs", calls);
    world.Step(2);
    ASSERT_EQ(calls, 2);
    EXPECT_FALSE(service->TryPreloadAtlases({"Icons", "Backs", "Stickers"}));  // all loaded or unlisted

    service->UnloadLoadedAtlases({"Icons", "Backs"});
    EXPECT_EQ(atlases().Find("Icons"), nullptr);  // the sprites ask for it again
    // Unloading doesn't forget that the engine asked for these names, so the call refused at the
    // start of the test is now accepted.
    EXPECT_TRUE(service->TryPreloadAtlases({"Icons", "Backs"}));
    world.Step(4);  // one after another
    // No new request was raised with this counter, so the rise from 2 to 4 shows that preloading
    // calls the callbacks kept from the first requests.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(loads["Atlases/Icons"], 2);
    EXPECT_EQ(loads["Atlases/Backs"], 2);
}

TEST_F(AtlasLateBinding, UnloadingLogsPerNameStillLoadedAndTheAtlasLoadsAgainWhenAskedFor) {
    atlases().FindSprite("Icons", "star");
    atlases().FindSprite("Backs", "star");
    world.Step(2);
    log.Clear();

    // Stickers was never loaded, and Backs is already gone at the second call, so the two calls
    // log a single line.
    service->UnloadLoadedAtlases({"Backs", "Stickers"});
    service->UnloadLoadedAtlases({"Backs"});
    EXPECT_THAT(log.Messages(),
                ElementsAre("[SpriteAtlasLateBindingService] SpriteAtlas: Backs unload complete!(Need load again)"));
    EXPECT_FALSE(service->IsAtlasLoaded({"Icons", "Backs"}));
    EXPECT_NE(atlases().Find("Icons"), nullptr);
    EXPECT_EQ(atlases().Find("Backs"), nullptr);

    log.Clear();
    // Without names it unloads everything still loaded, here Icons, and logs nothing per atlas.
    service->UnloadLoadedAtlases();
    EXPECT_THAT(log.Messages(), IsEmpty());
    EXPECT_EQ(atlases().Find("Icons"), nullptr);
    EXPECT_EQ(atlases().FindSprite("Icons", "star"), nullptr);
    world.Step(2);
    EXPECT_NE(atlases().FindSprite("Icons", "star"), nullptr);
    EXPECT_EQ(loads["Atlases/Icons"], 2);
}

TEST_F(AtlasLateBinding, ADestroyedServiceAnswersNoMoreRequests) {
    // Destroyed at once, so the counts can be read without a step. The service pointer must not be
    // used after this.
    Engine::DestroyImmediate(service->GameObject());
    // A subscription left behind would let the atlases call into a destroyed component.
    EXPECT_EQ(atlases().AtlasRequested().Count(), 0u);
    EXPECT_EQ(atlases().AtlasRegistered().Count(), 0u);
}

}  // namespace
