// A new player's consent request in the started game: the layer is the first thing shown, over
// the splash; no analytics event leaves and the ads network makes no request before the answer;
// the answer is kept, so the next start does not ask again. Forget me, from the settings popup's
// privacy row, erases the player and ends the run; the next start asks again.

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PlayedGame.h"
#include "SentAnalytics.h"
#include "app/autoplay/ScreenReach.h"
#include "consent/GDPRForgetMe.h"
#include "consent/desktop/ConsentLayerPopup.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Screenshots.h"
#include "support/ConsentAnswered.h"
#include "support/LoopbackHttpServer.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/PopupButtons.h"

namespace AppTests {
namespace {

using Tintora::Consent::ConsentLayerPopup;

constexpr const char* AdsStarted = "ApplovinAdsPlatform Initialized";
constexpr int FramesAfterTheLobby = 300;

ConsentLayerPopup* ShownLayer() {
    auto* popups = Tintora::Core::ServiceLocator::Get<Tintora::UI::IPopupsManager>(true);
    auto* layer = popups ? popups->GetCurrentPopup<ConsentLayerPopup>() : nullptr;
    return layer && layer->IsShowing() && !layer->IsClosing() ? layer : nullptr;
}

// The lines every desktop analytics SDK wrote into the data folder.
size_t AnalyticsLines(const std::filesystem::path& dataDir) {
    size_t lines = 0;
    const auto files = Engine::Files::ListFiles(dataDir / "Analytics");
    for (const std::filesystem::path& file : files.value) lines += SentAnalyticsEvents(dataDir, file.stem().c_str()).size();
    return lines;
}

// Taps the button once a press at its middle reaches it.
bool TapWhenReachable(PlayedGame& game, const Engine::UI::Button* button) {
    if (!button || !button->GameObject().ActiveInHierarchy()) return false;
    const Engine::Vector2 at = Tintora::App::ScreenRectOf(button->GameObject()).Center();
    if (!Tintora::App::PressReaches(game.Loop().Ui().Events(), at, button->GameObject())) return false;
    game.Tap(at);
    return true;
}

class ConsentInTheGame : public HeadlessGameTest {
protected:
    ConsentInTheGame() {
        consentAnswered = false;
        collector.Http().Post("/stat_core/tdlqueue.php", [this](const httplib::Request& request, httplib::Response& response) {
            const nlohmann::json batch = nlohmann::json::parse(request.body, nullptr, false);
            std::lock_guard lock(mutex);
            if (batch.is_object() && batch.contains("eventList")) collected += batch["eventList"].size();
            response.status = 200;
        });
        collector.Start();
    }

    Tintora::App::AppOptions Options(long frames) const {
        Tintora::App::AppOptions options = Headless(frames);
        options.collectorUrl = collector.Url("");
        return options;
    }
    // A new player: nothing of the last one is left in the data folder.
    void NewPlayer() {
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) std::filesystem::remove_all(entry.path());
        std::lock_guard lock(mutex);
        collected = 0;
    }
    size_t Collected() {
        std::lock_guard lock(mutex);
        return collected;
    }

    TestSupport::LoopbackHttpServer collector;
    std::mutex mutex;
    size_t collected = 0;
};

TEST_F(ConsentInTheGame, ANewPlayerIsAskedFirstNothingLeavesBeforeTheAnswerAndTheAnswerIsKept) {
    struct Case {
        bool accept;
        const char* shot;
    };
    for (const Case c : {Case{true, "consent_layer.png"}, Case{false, nullptr}}) {
        SCOPED_TRACE(c.accept ? "accepted" : "refused");
        NewPlayer();
        Engine::LogCapture log;
        bool layerSeen = false;
        bool screenBeforeLayer = false;
        bool sentBeforeAnswer = false;
        {
            PlayedGame game;
            game.watch = [&] {
                if (!layerSeen) screenBeforeLayer = screenBeforeLayer || CurrentScreen() != nullptr;
                if (ShownLayer()) {
                    layerSeen = true;
                    sentBeforeAnswer = sentBeforeAnswer || AnalyticsLines(dir.Path()) > 0 || Collected() > 0 ||
                                       log.Contains(AdsStarted);
                }
            };
            game.Then("the consent layer is up", [] { return ShownLayer() != nullptr; });
            game.Wait(60);  // the splash's loading would send by now, if anything did
            if (c.shot) game.Then("the layer is seen", [&] { return Engine::SaveScreenshotPng(Shot(c.shot)).ok; });
            game.Then("the player answers", [&] {
                ConsentLayerPopup* layer = ShownLayer();
                return layer && TapWhenReachable(game, (c.accept ? layer->_acceptButton : layer->_refuseButton).Get());
            });
            game.Then("the lobby is up", [] { return ScreenShown("Lobby"); }, 3000);
            game.Wait(FramesAfterTheLobby);
            game.Run(Options(6000));
            ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
        }
        EXPECT_TRUE(layerSeen);
        EXPECT_FALSE(screenBeforeLayer) << "the layer comes before any screen";
        EXPECT_FALSE(sentBeforeAnswer) << "an event or an ad request left before the answer";
        EXPECT_TRUE(log.Contains(AdsStarted)) << "the ads network starts after the answer, non-personalised on a refusal";
        EXPECT_EQ(WasSent(SentAnalyticsEvents(dir.Path()), "consent_data",
                          {{"has_consent_for_data_usage", c.accept ? "true" : "false"}}),
                  true);
        if (c.accept) {
            EXPECT_GT(SentAnalyticsEvents(dir.Path()).size(), 1u) << "the held events went out";
            EXPECT_GT(Collected(), 0u);
        } else {
            EXPECT_EQ(AnalyticsLines(dir.Path()), 1u) << "nothing but the consent record";
            EXPECT_EQ(Collected(), 0u);
        }

        // The next start goes straight to the lobby.
        bool askedAgain = false;
        PlayedGame next;
        next.watch = [&] { askedAgain = askedAgain || ShownLayer() != nullptr; };
        next.Then("the lobby is up", [] { return ScreenShown("Lobby"); }, 3000);
        next.Run(Options(4000));
        ASSERT_TRUE(next.Finished()) << "stuck at: " << next.FailedStep();
        EXPECT_FALSE(askedAgain);
    }
}

// A run that has no player to answer the question stops at it and says why; a screenshot run
// shows the question, as a new player sees it.
TEST_F(ConsentInTheGame, ARunWithoutAPlayerStopsAtTheQuestionAndAScreenshotShowsIt) {
    {
        Engine::LogCapture log;
        PlayedGame game;  // no script: only its clock, a frame's time each frame
        EXPECT_EQ(game.Run(Options(0)), 1);
        EXPECT_TRUE(log.Contains("GameApp: start-up waits for a player's answer to the popup PopupConsent, which a run "
                                 "without a window can't give (--autoplay gives it)"));
        EXPECT_FALSE(std::filesystem::exists(TestSupport::ConsentDecisionFile(dir.Path()))) << "nothing was answered";
    }
    NewPlayer();
    Engine::LogCapture log;
    Tintora::App::AppOptions options = Options(0);
    options.screenshotPath = Shot("consent_layer_fresh_start.png").string();
    PlayedGame game;
    ASSERT_EQ(game.Run(options), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "a run that ends with the question open is no error";
    EXPECT_TRUE(std::filesystem::exists(options.screenshotPath));
}

Engine::UI::Button* ForgetMeButton() {
    auto* forget = Engine::FindObjectOfType<Tintora::Consent::GDPRForgetMeButton>();
    return forget ? forget->GameObject().GetComponent<Engine::UI::Button>() : nullptr;
}

Tintora::Consent::GDPRForgetMePopup* ShownForgetMePopup() {
    auto* popups = Tintora::Core::ServiceLocator::Get<Tintora::UI::IPopupsManager>(true);
    auto* popup = popups ? popups->GetCurrentPopup<Tintora::Consent::GDPRForgetMePopup>() : nullptr;
    return popup && popup->IsShowing() && !popup->IsClosing() ? popup : nullptr;
}

// An autoplay meets the layer as a new player does, and accepts it with a tap.
TEST_F(ConsentInTheGame, AnAutoplayAcceptsTheConsentRequest) {
    Engine::LogCapture log;
    PlayedGame game;  // only its clock and its look at the end of each frame: the autoplay plays
    game.closePromos = false;
    game.playThroughAds = false;
    game.Then("the autoplay accepted and the lobby is up", [&log] {
        return log.Contains("Autoplay: accepting the consent request") && ScreenShown("Lobby");
    }, 3000);
    Tintora::App::AppOptions options = Options(0);
    options.autoplay = true;
    game.Run(options);
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();

    EXPECT_TRUE(log.Contains("UsercentricsConsentService pass consent to AppsFlyer"));
    const auto decision = Engine::Files::ReadText(TestSupport::ConsentDecisionFile(dir.Path()));
    ASSERT_TRUE(decision.ok) << decision.error;
    EXPECT_EQ(decision.value.find("false"), std::string::npos) << decision.value;
}

Engine::UI::Button* SettingsButton() {
    for (auto* button : Engine::FindObjectsOfType<Tintora::UI::ButtonOpenPopup>()) {
        if (button->PopupUniqueID == Tintora::POPUP::Settings) return button->GameObject().GetComponent<Engine::UI::Button>();
    }
    return nullptr;
}

// The settings popup's privacy row leads to forget me: once confirmed, the player's save,
// preferences and consent decision are gone and the game ends; the next start is a new player's,
// asked again.
TEST_F(ConsentInTheGame, ForgetMeFromTheSettingsErasesThePlayerAndEndsTheGame) {
    constexpr int LobbyFrames = 3000;
    consentAnswered = true;
    Engine::LogCapture log;
    {
        PlayedGame game;
        game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); }, LobbyFrames);
        game.Then("the settings are opened", [&game] { return TapWhenReachable(game, SettingsButton()); });
        game.Then("the privacy row is up", [] {
            return PopupShowing(Tintora::POPUP::Settings) && ForgetMeButton() &&
                   ForgetMeButton()->GameObject().ActiveInHierarchy();
        });
        game.Wait(30);
        game.Then("the privacy row is seen", [] { return Engine::SaveScreenshotPng(Shot("settings_privacy.png")).ok; });
        game.Then("forget me is tapped", [&game] { return TapWhenReachable(game, ForgetMeButton()); });
        game.Then("the confirmation is up", [] { return ShownForgetMePopup() != nullptr; });
        game.Wait(30);
        game.Then("the confirmation is seen", [] { return Engine::SaveScreenshotPng(Shot("forget_me_popup.png")).ok; });
        game.Then("delete is tapped", [&game] {
            auto* popup = ShownForgetMePopup();
            return popup && TapWhenReachable(game, popup->_acceptButton.Get());
        });
        game.Then("the erasure ends the game", [] { return false; }, LobbyFrames);
        game.Run(Options(20000));
        EXPECT_TRUE(game.FailedStep().empty()) << "stuck at: " << game.FailedStep();
    }
    EXPECT_TRUE(log.Contains("Application: quit"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "save.json"));
    EXPECT_FALSE(std::filesystem::exists(TestSupport::ConsentDecisionFile(dir.Path())));
    const auto prefs = Engine::Files::ReadText(dir.Path() / "prefs.json");
    EXPECT_TRUE(!prefs.ok || nlohmann::json::parse(prefs.value, nullptr, false).empty()) << prefs.value;

    consentAnswered = false;
    bool askedAgain = false;
    PlayedGame next;
    next.watch = [&] { askedAgain = askedAgain || ShownLayer() != nullptr; };
    next.Then("the consent layer is up", [] { return ShownLayer() != nullptr; }, LobbyFrames);
    next.Run(Options(4000));
    EXPECT_TRUE(askedAgain);
}

}  // namespace
}  // namespace AppTests
