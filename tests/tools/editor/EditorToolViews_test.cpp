// The editor's small views: the typed address of a packed picture to test-play, kept in the
// preferences, and the zoom readout of the play field.

#include <gtest/gtest.h>

#include "coloring/camera/CameraController.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"
#include "tools/editor/EditorToolViews.h"

namespace Tintora::Tools::Editor {
namespace {

class EditorToolViews : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PersistentFolder::Set(data.Path());
        Engine::Preferences::DeleteAll();
    }

    // The field and its row, started.
    MobileContentEditorCatalog& AddressRow() {
        Engine::SceneObject& object = frames.Create("Row");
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
    field->OnEndEdit().Invoke(field->Text());
    EXPECT_EQ(Engine::Preferences::GetString(MobileContentFilenameKey), "animal_cat");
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
    for (const auto& [value, shown] : {std::pair{1.0f, "x1.00"}, {2.345f, "x2.35"}, {0.5f, "x0.50"}}) {
        camera.ZoomEvent().Raise(value);
        EXPECT_EQ(text.GetText(), shown);
    }
    Engine::DestroyImmediate(object);
    camera.ZoomEvent().Raise(3.0f);
}

}  // namespace
}  // namespace Tintora::Tools::Editor
