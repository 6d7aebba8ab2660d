// The support tools in the started game. An app older than the store's minimum meets the update
// popup over the splash, without a close button, and start-up stays there; one older than the
// released version meets it with both buttons, and its update button opens the store page and
// lets the game go on to the lobby. The settings popup has the support row, whose button writes
// the support mail, the app's version and, in a debug build's second start, the row that shares
// the first run's development log. The runs write screenshots of both popups and the settings
// popup under screenshots/.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PlayedGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/io/Files.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/AppVersion.h"
#include "platform/UrlLauncher.h"
#include "services/support/AppVersionText.h"
#include "services/support/logs/LastLogShareButton.h"
#include "services/support/mail/SupportEmailButton.h"
#include "services/support/version/UpdateClientVersionPopup.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/PopupButtons.h"

namespace AppTests {
namespace {

using namespace Tintora;

constexpr int SettleFrames = 40;
// The splash fades out over the lobby of a quick start.
constexpr int SplashFadeFrames = 120;
// A tap's press and release, and a frame for what it does.
constexpr int TapFrames = 4;
// Frames a start-up held by the hard update is watched for.
constexpr int HeldFrames = 600;
constexpr const char* StorePage = "https://play.google.com/store/apps/details?id=com.tintora.colorbynumber";

class RecordingLauncher final : public Core::Platform::IUrlLauncher {
public:
    Engine::OperationResult Launch(const std::vector<std::string>& arguments) override {
        links.push_back(arguments.size() == 2 ? arguments[1] : "");
        return Engine::OperationResult::Success();
    }
    std::vector<std::string> links;
};

Support::UpdateClientVersionPopup* UpdatePopup() {
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    auto* popup = popups ? popups->GetCurrentPopup<Support::UpdateClientVersionPopup>() : nullptr;
    return popup && popup->IsShowing() && !popup->IsClosing() ? popup : nullptr;
}

bool MainSceneReached(PlayedGame& game) {
    return game.Loop().Scenes().ActiveScene().BuildIndex() == Engine::SceneManager::MainSceneIndex;
}

bool TapWhenShown(PlayedGame& game, const Engine::SceneObject* object) {
    if (!object || !object->ActiveInHierarchy()) return false;
    game.Tap(Centre(*object));
    return true;
}

Engine::SceneObject* SettingsButton() {
    for (auto* button : Engine::FindObjectsOfType<UI::ButtonOpenPopup>()) {
        if (button->PopupUniqueID == POPUP::Settings) return &button->GameObject();
    }
    return nullptr;
}

template <class T>
Engine::SceneObject* Shown() {
    T* found = Engine::FindObjectOfType<T>();
    return found && found->GameObject().ActiveInHierarchy() ? &found->GameObject() : nullptr;
}

class SupportInTheGame : public HeadlessGameTest {
protected:
    RecordingLauncher launcher;
    Core::Platform::ScopedUrlLauncher launcherScope{launcher};
    Core::Platform::FixedAppVersion version{"1.0.0"};
    Core::Platform::ScopedAppVersion versionScope{version};
};

TEST_F(SupportInTheGame, BelowTheMinimumTheUpdatePopupHasNoCloseAndStartUpStaysThere) {
    version.Set("0.8.0");  // the shipped minimum is 0.9.0
    bool mainScene = false;
    PlayedGame game;
    game.watch = [&] { mainScene = mainScene || MainSceneReached(game); };
    game.Then("the update popup is up", [] { return UpdatePopup() != nullptr; });
    game.Wait(SettleFrames);
    game.Then("the popup is seen", [] { return Engine::SaveScreenshotPng(Shot("update_hard.png")).ok; });
    game.Then("it has no close", [] {
        return UpdatePopup()->IsHardUpdate() && !UpdatePopup()->_closeButton->GameObject().ActiveInHierarchy();
    });
    game.Then("update is tapped", [&] { return TapWhenShown(game, &UpdatePopup()->_updateButton->GameObject()); });
    game.Wait(HeldFrames);
    game.Then("the popup is still up", [] { return UpdatePopup() != nullptr; });
    game.Run(Headless(HeldFrames + 3000));
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    EXPECT_FALSE(mainScene) << "start-up went past the hard update";
    EXPECT_EQ(launcher.links, std::vector<std::string>{StorePage});
}

TEST_F(SupportInTheGame, BelowTheReleasedVersionTheUpdateButtonOpensTheStoreAndTheGameGoesOn) {
    version.Set("0.9.5");  // between the shipped minimum 0.9.0 and release 1.0.0
    PlayedGame game;
    game.Then("the update popup is up", [] { return UpdatePopup() != nullptr; });
    game.Wait(SettleFrames);
    game.Then("the popup is seen", [] { return Engine::SaveScreenshotPng(Shot("update_soft.png")).ok; });
    game.Then("it can be closed", [] { return UpdatePopup()->_closeButton->GameObject().ActiveInHierarchy(); });
    game.Then("update is tapped", [&] { return TapWhenShown(game, &UpdatePopup()->_updateButton->GameObject()); });
    game.Then("the lobby is up", [] { return ScreenShown("Lobby"); }, 3000);
    game.Run(Headless(6000));
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    EXPECT_EQ(launcher.links, std::vector<std::string>{StorePage});
}

TEST_F(SupportInTheGame, TheSettingsPopupWritesTheSupportMailShowsTheVersionAndSharesTheLastLog) {
    Tintora::App::AppOptions options = Headless(6000);
    options.debugLog = true;
    {
        PlayedGame first;  // leaves its development log for the next start
        first.Then("the lobby is up", [] { return ScreenShown("Lobby"); }, 3000);
        first.Run(options);
        ASSERT_TRUE(first.Finished()) << "stuck at: " << first.FailedStep();
    }
    std::string versionText;
    PlayedGame game;
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); }, 3000);
    game.Wait(SplashFadeFrames);
    game.Then("the settings button is tapped", [&] { return TapWhenShown(game, SettingsButton()); });
    game.Then("the support rows are there", [&] {
        Engine::SceneObject* label = Shown<Support::AppVersionText>();
        if (!PopupShowing(POPUP::Settings) || !Shown<Support::SupportEmailButton>() || !label ||
            !Shown<Support::LastLogShareButton>()) {
            return false;
        }
        versionText = label->GetComponent<Engine::UI::Text>()->GetText();
        return Engine::FindObjectOfType<Support::SupportEmailButton>()->Inited;
    });
    game.Wait(SettleFrames);
    game.Then("the popup is seen", [] { return Engine::SaveScreenshotPng(Shot("settings_support.png")).ok; });
    game.Then("support is tapped", [&] { return TapWhenShown(game, Shown<Support::SupportEmailButton>()); });
    game.Wait(TapFrames);
    game.Then("the last log is shared", [&] { return TapWhenShown(game, Shown<Support::LastLogShareButton>()); });
    game.Wait(TapFrames);
    game.Run(options);
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    EXPECT_EQ(versionText, "Version: 1.0.0");
    ASSERT_EQ(launcher.links.size(), 1u);
    EXPECT_TRUE(launcher.links[0].starts_with("mailto:support@tintora.invalid?subject=Support%20TNTR&body=%0A%20Describe"))
        << launcher.links[0].substr(0, 120);
    EXPECT_NE(launcher.links[0].find("Application%20version%3A%201.0.0"), std::string::npos) << "the log's tail";
    const auto shared = Engine::Files::ReadText(dir.Path() / "Outbox" / "DevDebugLogLast.txt");
    ASSERT_TRUE(shared.ok) << shared.error;
    EXPECT_TRUE(shared.value.starts_with("Product Tintora \ndevice : "));
}

}  // namespace
}  // namespace AppTests
