#include <gtest/gtest.h>

#include "core/loading/Loader.h"
#include "core/loading/LoaderProgressBar.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "support/SteppedLoop.h"

using namespace Tintora::Loading;

namespace {

class LoaderProgressBarTest : public ::testing::Test {
protected:
    // A bound loader that the test raises chunk events on, and a bar with a 0.1 fake factor.
    void SetUpBar(bool withLoader = true) {
        if (withLoader) {
            loader = &frames.Create("Loader").AddComponent<Loader>(LoaderSwitches{.nextSceneAutoLoad = false});
        }
        Engine::SceneObject& object = frames.Create("Bar");
        image = &object.AddComponent<Engine::UI::Image>();
        image->SetFillAmount(0.7f);
        bar = &object.AddComponent<LoaderProgressBar>();
        frames.Step();  // Start: subscribe and reset the fill
    }

    TestSupport::SteppedLoop frames;
    Loader* loader = nullptr;
    Engine::UI::Image* image = nullptr;
    LoaderProgressBar* bar = nullptr;
};

}  // namespace

TEST_F(LoaderProgressBarTest, FakeProgressFillsByRealTimeUntilFull) {
    SetUpBar();
    const float afterStart = image->FillAmount();
    EXPECT_LT(afterStart, 0.01f);  // reset to 0, then one end-of-frame step of fake progress
    frames.Step(10, 0.5);          // 5 s of real time at 0.1 per second
    EXPECT_NEAR(image->FillAmount(), afterStart + 0.5f, 1e-4);
    frames.Step(20, 0.5);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);  // the fill stops at a full bar
}

TEST_F(LoaderProgressBarTest, ChunkStepsMoveTheBarForwardOnly) {
    SetUpBar();
    loader->ChunkLoadedEvent().Raise(1, 4);
    EXPECT_NEAR(image->FillAmount(), 0.25f, 1e-3);
    loader->ChunkLoadedEvent().Raise(3, 4);
    EXPECT_NEAR(image->FillAmount(), 0.75f, 1e-3);
    loader->ChunkLoadedEvent().Raise(2, 4);  // an earlier step never moves it back
    EXPECT_NEAR(image->FillAmount(), 0.75f, 1e-3);
    loader->ChunkLoadedEvent().Raise(9, 4);  // steps past the last are the whole bar
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
}

TEST_F(LoaderProgressBarTest, NoChunksLeavesTheFillAsItIsInsteadOfDividingByZero) {
    SetUpBar();
    const float before = image->FillAmount();
    loader->ChunkLoadedEvent().Raise(0, 0);
    EXPECT_EQ(image->FillAmount(), before);
}

TEST_F(LoaderProgressBarTest, WithoutALoaderTheBarStillFakesProgressAndTheLocatorWarns) {
    Engine::LogCapture log;
    SetUpBar(false);
    EXPECT_TRUE(log.Contains("ServiceLocator: The requested service is not registered Tintora.Loading.Loader"));
    frames.Step(10, 1.0);
    EXPECT_GT(image->FillAmount(), 0.9f);
}
