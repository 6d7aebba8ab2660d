// The editor's small views: the typed address of a packed picture to test-play, kept in the
// preferences, the zoom readout of the play field, and the opening of the source folder root.

#include <gtest/gtest.h>

#include "coloring/camera/CameraController.h"
#include "engine/io/PersistentFolder.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "platform/UrlLauncher.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"
#include "tools/editor/EditorToolViews.h"

namespace Tintora::Tools::Editor {
namespace {

// Builds the small views on scene objects of a stepped loop, acts on them as a user or the camera
// would, and reads the shown texts and the stored preferences back. The fixture points the
// persistent folder at a temporary one and empties the preferences, so a stored address can come
// only from the test itself. The folder opening is tested apart from the fixture, with a launcher
// that records the command in place of starting it.
class EditorToolViews : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PersistentFolder::Set(data.Path());
        Engine::Preferences::DeleteAll();
    }

    // The field and its row, started.
    MobileContentEditorCatalog& AddressRow() {
        Engine::SceneObject& object = frames.Create("Row");
        // The row stays inactive until its field and label are set, so that it starts with both in
        // place.
        object.SetActive(false);
        field = &frames.Create("Field", &object).AddComponent<Engine::UI::InputField>();
        label = &frames.Create("Text", &object).AddComponent<Engine::UI::Text>();
        auto& row = object.AddComponent<MobileContentEditorCatalog>();
        row._field = field;
        row._label = label;
        object.SetActive(true);
        frames.Step();
        return row;
    }

    // Declared before the loop and so destroyed after it: the folder is still there while the
    // scene is torn down.
    TestSupport::TempDir data;
    TestSupport::SteppedLoop frames;
    Engine::UI::InputField* field = nullptr;
    Engine::UI::Text* label = nullptr;
};

TEST_F(EditorToolViews, TheAddressFieldStartsWithTheDefaultAndShowsIt) {
    AddressRow();
    EXPECT_EQ(field->Text(), "test_1");
    EXPECT_EQ(label->GetText(), "test_1");
}

TEST_F(EditorToolViews, AnEndedEditIsStoredAndComesBackNextTime) {
    AddressRow();
    field->SetText("animal_cat");
    EXPECT_EQ(label->GetText(), "animal_cat");
    EXPECT_EQ(Engine::Preferences::GetString(MobileContentFilenameKey), "") << "stored only when the edit ends";
    // SetText changes the text but ends no edit, so the test raises the event itself.
    field->OnEndEdit().Invoke(field->Text());
    EXPECT_EQ(Engine::Preferences::GetString(MobileContentFilenameKey), "animal_cat");
    // Builds a second row and points field and label at its parts, so the next check reads a new
    // field filled from the preferences.
    AddressRow();
    EXPECT_EQ(field->Text(), "animal_cat");
}

TEST_F(EditorToolViews, TheZoomReadoutFollowsTheCameraUntilItGoes) {
    auto& camera = frames.Create("Camera").AddComponent<Coloring::CameraController>();
    Engine::SceneObject& object = frames.Create("Zoom");
    object.SetActive(false);
    auto& text = object.AddComponent<Engine::UI::Text>();
    auto& zoom = object.AddComponent<ZoomText>();
    zoom._text = &text;
    zoom._cameraController = &camera;
    object.SetActive(true);
    frames.Step();
    // The first entry spells out std::pair so that the list's type can be deduced. 2.345 shows as
    // x2.35, rounded to two decimals.
    for (const auto& [value, shown] : {std::pair{1.0f, "x1.00"}, {2.345f, "x2.35"}, {0.5f, "x0.50"}}) {
        camera.ZoomEvent().Raise(value);
        EXPECT_EQ(text.GetText(), shown);
    }
    // The text and zoom references dangle from here on, so the raise below must not reach the
    // destroyed readout.
    Engine::DestroyImmediate(object);
    camera.ZoomEvent().Raise(3.0f);
}

// Records what it is asked to start and answers as it is told.
class RecordingLauncher final : public Core::Platform::IUrlLauncher {
public:
    Engine::OperationResult Launch(const std::vector<std::string>& arguments) override {
        launched.push_back(arguments);
        return answer;
    }
    std::vector<std::vector<std::string>> launched;
    Engine::OperationResult answer = Engine::OperationResult::Success();
};

TEST(OpenRootFolder, TheFolderGoesToTheOpenerAsAFileAddressAndAFailureIsLoggedAndReturned) {
    RecordingLauncher launcher;
    // Made after the launcher, so it goes out of scope first and the launcher outlives its use.
    Core::Platform::ScopedUrlLauncher scoped(launcher);
    Engine::LogCapture log;
    EXPECT_TRUE(OpenRootFolder("/data/Content").ok);
    EXPECT_TRUE(log.Contains("EditorOpenRootFolderButton /data/Content"));
    ASSERT_EQ(launcher.launched.size(), 1u);
    EXPECT_EQ(launcher.launched[0], (std::vector<std::string>{"xdg-open", "file:///data/Content"}));

    launcher.answer = Engine::OperationResult::Failure("no xdg-open");
    EXPECT_FALSE(OpenRootFolder("/data/Content").ok);
    EXPECT_TRUE(log.Contains("EditorOpenRootFolderButton : can't open the folder: no xdg-open"));
}

}  // namespace
}  // namespace Tintora::Tools::Editor
