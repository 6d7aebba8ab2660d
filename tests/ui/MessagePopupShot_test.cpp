// A message popup (title, body, OK) over a plain coloured background, drawn in a real GL window
// on the offscreen driver and written to screenshots/message_popup.png in the build folder for
// people to look at; the test checks a few pixels of what it drew.

#include <filesystem>

#include "PopupsTestSupport.h"
#include "core/standins/FakeLocalisationManager.h"
#include "engine/render/Screenshots.h"
#include "engine/render/SpriteAtlasFile.h"
#include "engine/sdl/Window.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "support/GlDrivers.h"
#include "ui/UiBuild.h"
#include "ui/popups/GenericPopups.h"

using namespace UiTests;

namespace {

// The test compares captured pixels against these bytes, so the dimming check follows any change
// made here.
constexpr Engine::Color32 Background{126, 200, 227, 255};

class MessagePopupShot : public PopupsTest {
protected:
    // Opens the window at the fixture's screen size, so the layout and the captured picture share
    // one 1080 x 1920 grid and the pixel coordinates in the test hold for both. It returns false
    // when no window could be opened, and the caller then skips the test instead of failing it.
    bool OpenGl() {
        Engine::WindowOptions options;
        options.windowWidth = options.screenWidth = static_cast<int>(Screen.x);
        options.windowHeight = options.screenHeight = static_cast<int>(Screen.y);
        options.headless = true;
        window = Engine::OpenWindow(frames.loop, options);
        if (!window) return false;
        TestSupport::KeepLoadedLibrariesResident();
        frames.loop.Ui().SetScreen({Screen});
        return true;
    }

    // Returns void because ASSERT_TRUE leaves its function with a plain return. Needs the window
    // from OpenGl() first, as the test calls it.
    void LoadUiAssets() {
        const std::filesystem::path assets = TINTORA_BUILD_ASSETS_DIR;
        ASSERT_TRUE(frames.loop.Fonts().RegisterStandardFonts(assets / "Fonts"));
        auto atlas = Engine::LoadSpriteAtlasFile(assets / "UI" / "UiAtlas.json", UiAtlasName);
        ASSERT_TRUE(atlas);
        frames.loop.Atlases().Bind(atlas);
    }

    // A screen below the popups: one plain colour over the whole canvas.
    void MakeScreen() {
        Engine::SceneObject& screen = frames.Create("Screen");
        screen.AddComponent<Engine::UI::Canvas>();
        screen.AddComponent<Engine::UI::CanvasScaler>().SetReferenceResolution(ReferenceResolution);
        Engine::SceneObject& fill = Build::Filling(screen, "Background");
        // Bytes become fractions of one: 126, 200 and 227 give about 0.49, 0.78 and 0.89. Alpha is
        // fully opaque, so nothing behind the fill mixes into the colour that the test measures.
        fill.AddComponent<Engine::UI::Image>().SetColor(
            {Background.r / 255.0f, Background.g / 255.0f, Background.b / 255.0f, 1.0f});
    }

    // Kept in the fixture so that the window lives until the picture is captured. As a member of
    // the derived class it is destroyed before the base's frames, whose loop was passed to
    // OpenWindow.
    std::unique_ptr<Engine::Window> window;
};

}  // namespace

TEST_F(MessagePopupShot, AMessagePopupOverAScreenIsDrawnAndSaved) {
    if (!OpenGl()) GTEST_SKIP() << "no OpenGL ES 3 context on the SDL offscreen video driver";
    LoadUiAssets();
    auto& localisation = frames.Create("Localisation").AddComponent<Localisation::FakeLocalisationManager>();
    // The popup is given keys, not finished text, so the translations are set before it is shown.
    localisation.SetTranslation("OK", "OK");
    localisation.SetTranslation("picture_done_title", "Picture complete!");
    localisation.SetTranslation("picture_done_body", "Every colour is in place. Share it with friends or start a new one.");
    RegisterGenericPopupPrefabs(frames.loop.PrefabRegistry());
    MakeScreen();
    StartPopups();
    std::function<void(MessagePopup&)> init = [](MessagePopup& popup) {
        popup.Init("picture_done_title", "picture_done_body");
    };
    // The task is not awaited: the frames stepped below carry the loading and the show animation
    // forward.
    manager->ShowPopupAsync<MessagePopup>(POPUP::Message, PopupShow::STACK, init).Forget();
    frames.Step(30);  // past the show animation and the overlay's fade
    auto* message = manager->GetCurrentPopup<MessagePopup>();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->GetAnimator()->CurrentStateName(), "Shown");
    frames.Step();

    const Engine::Image screen = Engine::CaptureScreenImage();
    // Stops here on a picture of another width, because the pixel reads below assume 1080 columns.
    ASSERT_EQ(screen.Width(), 1080);
    const std::filesystem::path folder = "screenshots";
    // The path is relative to the working directory. A folder left by an earlier run is no error.
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(Engine::SaveScreenshotPng(folder / "message_popup.png").ok);

    // This point lies near a corner, well outside the panel. The plain background would give blue
    // 227 and an opaque black overlay 0, so a value from 41 to 226 means that the two were
    // blended.
    const Engine::Color32 corner = screen.GetPixel32(20, 20);
    EXPECT_LT(corner.b, Background.b) << "the overlay dims the screen";
    EXPECT_GT(corner.b, 40) << "but the screen still shows through";
    // Column 540 is the middle of the width, and row 1100 is 140 pixels from the middle of the
    // height, which puts the point inside the panel.
    EXPECT_EQ(screen.GetPixel32(540, 1100), (Engine::Color32{255, 255, 255, 255})) << "the panel";
}
