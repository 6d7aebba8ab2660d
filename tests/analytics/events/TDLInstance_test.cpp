// The run's one event library: the facade with its object kept across scene loads, replaced by
// a scope for its lifetime, told of pauses, and not made again once its object is gone.

#include "analytics/events/TDLInstance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "EventLibraryWorld.h"
#include "analytics/events/TDLObject.h"
#include "engine/Find.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace Tintora::AnalyticsTests {
namespace {

using namespace TintoraDL;

class TDLInstanceTest : public ::testing::Test, public EventLibraryWorld {};

TEST_F(TDLInstanceTest, TheRunsLibraryIsTheFacadeOnAnObjectKeptAcrossSceneLoads) {
    // The facade, the shared getter and TDLFacade must all hand out the same object, so the checks
    // below compare pointers. The null check on the cast comes first because the reference cast
    // after it would throw on any other type.
    const std::shared_ptr<ITDL> library = TDLInstance();
    ASSERT_NE(dynamic_cast<TDL*>(library.get()), nullptr);
    EXPECT_TRUE(dynamic_cast<TDL&>(*library).Delegated().Tracks());
    EXPECT_EQ(TDLInstance(), library);
    EXPECT_EQ(TDLFacade(), library);
    TDLObject* object = Engine::FindObjectOfType<TDLObject>(true);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GameObject().Name(), TDLObject::ObjectName);
    // Addresses are compared, so the object has to sit in this loop's own persistent scene.
    EXPECT_EQ(&object->GameObject().GetScene(), &world.loop.Scenes().PersistentScene());
}

TEST_F(TDLInstanceTest, AScopeReplacesTheLibraryForItsLifetimeAndANewRunHasItsOwn) {
    const std::shared_ptr<ITDL> first = TDLInstance();
    {
        ScopedTDL scope{nullptr};
        auto replacement = std::make_shared<TDL>();
        // Scopes nest: inner is destroyed before scope, so each puts back what it found, and the
        // first library is current again after the block.
        ScopedTDL inner{replacement};
        EXPECT_EQ(TDLInstance(), replacement);
    }
    EXPECT_EQ(TDLInstance(), first);
    // Because first is still held, the next run's library cannot reuse its address, which keeps
    // the inequality meaningful.
    std::shared_ptr<ITDL> nested;
    {
        EventLibraryWorld nextRun;
        nested = TDLInstance();
        EXPECT_NE(nested, first) << "a new run starts with a new library";
    }
}

TEST_F(TDLInstanceTest, APauseOfTheAppReachesTheLibraryWhichSavesThePreferences) {
    player.newPlayer = false;
    const std::shared_ptr<TDL> library = TDLFacade();
    library->Settings.BackgroundEventUpload = false;
    library->StartSDK(Configuration("http://127.0.0.1:9/collect"));
    const std::filesystem::path preferences = files.Root().Path() / Engine::Preferences::FileName;
    // The start alone has not written the file, so its presence further down is the work of the
    // pause.
    EXPECT_FALSE(std::filesystem::exists(preferences));
    world.loop.NotifyPause(true);
    EXPECT_TRUE(std::filesystem::exists(preferences));
    const std::string session = library->SessionID();
    Away(601);
    world.loop.NotifyPause(false);
    EXPECT_NE(library->SessionID(), session) << "the resume after the timeout began a new session";
}

TEST_F(TDLInstanceTest, OnceItsObjectIsGoneNoLibraryIsMadeAgain) {
    ASSERT_NE(TDLInstance(), nullptr);
    // The object exists because the call above made the library, and the find result is
    // dereferenced without a check.
    Engine::DestroyImmediate(Engine::FindObjectOfType<TDLObject>(true)->GameObject());
    EXPECT_EQ(TDLInstance(), nullptr);
    EXPECT_TRUE(log.Contains("[Singleton] Instance 'TintoraDL.TDL' already destroyed on application quit. "
                             "Won't create again - returning null."));
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
