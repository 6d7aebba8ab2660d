// The test scene's manager in the editor's root: the picture being edited is loaded from its package through the
// content load service and handed to the colouring controller; one that is not there leaves the
// controller untouched and says so.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "tools/editor/EditorRoot.h"
#include "tools/editor/TestSceneManager.h"
#include "tools/packager/PackagerFixture.h"

namespace Tintora::Tools::Editor {
namespace {

using PackagerTests::Blue;
using PackagerTests::Green;
using PackagerTests::Picture;

constexpr const char* Address = "test_boat";

// A colouring controller that only records the pictures it is given.
class RecordingController final : public Coloring::ColoringController {
public:
    RecordingController() : ColoringController(Coloring::ColoringFieldSetup{}) {}
    bool Init(const std::shared_ptr<Coloring::Pattern>& pattern) override {
        given.push_back(pattern);
        return true;
    }
    using ColoringController::Init;

    std::vector<std::shared_ptr<Coloring::Pattern>> given;
};

class TestScene : public PackagerTests::PackagerTest {
protected:
    void SetUp() override {
        PackagerTest::SetUp();
        // The editor's root with its content services, which read the package root of the data folder.
        frames.Create(EditorRoot::ObjectName).AddComponent<EditorRoot>();
        controller = &frames.Create("Field").AddComponent<RecordingController>();
    }

    void PackPicture() {
        WriteSource(Address, Picture(64, 64, Blue).Frame().Rect(10, 10, 30, 30, Green));
        ASSERT_TRUE(Prepare(Address));
        ASSERT_TRUE(Pack().ok);
    }

    // Enables a manager on the current content.
    TestSceneManager& StartManager(const std::string& address, std::vector<std::string>& opened) {
        EditorRoot::Find()->Service().SetCurrentContent(address);
        Engine::SceneObject& object = frames.Create("Test Scene");
        object.SetActive(false);
        auto& manager = object.AddComponent<TestSceneManager>();
        manager._coloringController = controller;
        manager.onPatternOpened = [&opened](const std::shared_ptr<Coloring::Pattern>& pattern) {
            opened.push_back(pattern->ID());
        };
        object.SetActive(true);
        return manager;
    }

    RecordingController* controller = nullptr;
};

TEST_F(TestScene, APackedPictureIsLoadedAndGivenToTheColouringController) {
    PackPicture();
    std::vector<std::string> opened;
    StartManager(Address, opened);
    ASSERT_TRUE(frames.StepUntil([this] { return !controller->given.empty(); }));
    ASSERT_EQ(controller->given.size(), 1u);
    ASSERT_TRUE(controller->given[0]);
    EXPECT_EQ(controller->given[0]->ID(), Address);
    EXPECT_EQ(opened, std::vector<std::string>{Address});
}

TEST_F(TestScene, APictureWithoutPackageLeavesTheControllerAsItWasAndIsLogged) {
    Engine::LogCapture log;
    std::vector<std::string> opened;
    StartManager("no_such_picture", opened);
    ASSERT_TRUE(frames.StepUntil([&log] { return log.ContainsSubstring("TestSceneManager : LoadPattern"); }));
    frames.Step(10);
    EXPECT_TRUE(controller->given.empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains(
        "TestSceneManager : LoadPattern : content no_such_picture is null or not loaded. Can't init ColoringController"));
}

TEST_F(TestScene, LeavingTheSceneWhileItsPictureLoadsTouchesNothingOfIt) {
    PackPicture();
    Engine::LogCapture log;
    std::vector<std::string> opened;
    TestSceneManager& manager = StartManager(Address, opened);
    frames.Step();  // the load has started
    Engine::DestroyImmediate(manager.GameObject());
    frames.Step(200);
    EXPECT_TRUE(controller->given.empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(log.ContainsSubstring("TestSceneManager : LoadPattern"));
}

TEST(TestSceneBasePath, TheUsualPlacesOnMobileElseThePackageRoot) {
    EXPECT_EQ(TestSceneManager::BasePath(true, "/data/Packaged"), "");
    EXPECT_EQ(TestSceneManager::BasePath(false, "/data/Packaged"), "file:///data/Packaged");
}

}  // namespace
}  // namespace Tintora::Tools::Editor
