#pragma once
// Shared by the popup tests: each test is a run of its own on a stepped loop with a 1080 x 1920
// screen, a popups layer (manager and overlay), an analytics double that writes its events into
// the log (so one log capture holds the whole order of what happened), and test popups
// registered at "Popups/<id>" for a few ids.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "core/contracts/IAnalyticsManager.h"
#include "core/services/Service.h"
#include "engine/Log.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/io/Resources.h"
#include "engine/ui/UiSystem.h"
#include "support/CustomEventsOnlyAnalytics.h"
#include "support/SteppedLoop.h"
#include "ui/popups/PopupOverlay.h"
#include "ui/popups/PopupsLayer.h"
#include "ui/popups/PopupsManager.h"

namespace Tintora::UiTests {

using namespace Tintora::UI;

// Writes each event as the log line "analytics <event> <pr_content_id>".
class JournalAnalytics final : public Core::Service, public TestSupport::CustomEventsOnlyAnalytics {
    TINTORA_LOCATOR_CLASS(Tintora::UiTests::JournalAnalytics)
    TINTORA_SERVICE_BIND(Analytics::IAnalyticsManager)
public:
    bool IsLoaded() const override { return Core::Service::IsLoaded(); }
    void CustomEvent(const std::string& eventKey, int, const Analytics::AnalyticsParameters& parameters) override {
        const auto id = parameters.find(PopupsManager::ContentIdParameter);
        const std::string* text = id == parameters.end() ? nullptr : std::get_if<std::string>(&id->second);
        Engine::Log::Info("analytics " + eventKey + " " + (text ? *text : std::string()));
    }
};

// A popup that keeps the data it was shown with.
class TestPopup : public Popup {
public:
    void Show(const std::any& data) override {
        shownData.push_back(data);
        Popup::Show(data);
    }
    std::vector<std::any> shownData;
};

class PopupsTest : public ::testing::Test {
protected:
    static constexpr Engine::Vector2 Screen{1080.0f, 1920.0f};
    static constexpr POPUP A = POPUP::Settings;
    static constexpr POPUP B = POPUP::RateUs;
    static constexpr POPUP C = POPUP::DailyBonus;

    PopupsTest() : PopupsTest(true) {}
    // Without the test popups, for tests that bring the game's own templates of those ids.
    explicit PopupsTest(bool withTestPopups) {
        Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
        frames.loop.Ui().SetScreen({Screen});
        frames.loop.UserInput().SetSource(&input);
        if (withTestPopups) {
            for (POPUP id : {A, B, C}) RegisterTestPopup(id);
        }
    }

    void RegisterTestPopup(POPUP id, bool withoutOverlay = false) {
        frames.loop.PrefabRegistry().Register(
            std::string(PopupsManager::PopupsAddressPrefix) + EnumToString(id), [withoutOverlay](Engine::SceneObject& parent) -> Engine::SceneObject& {
                Engine::SceneObject& root = parent.CreateChild("TestPopup");
                root.SetActive(false);
                root.AddComponent<TestPopup>().WithoutOverlay = withoutOverlay;
                return root;
            });
    }

    // The layer, analytics and (optionally) the config of tests/ui/data: ControlTimeScale on,
    // and PopupError's template at "Popups/Message".
    void StartPopups(bool withTestConfig = false) {
        if (withTestConfig) Engine::Resources::SetRoot(TINTORA_SOURCE_DIR "/tests/ui/data");
        frames.Create("Analytics").AddComponent<JournalAnalytics>();
        layer = &frames.Create("PopupsLayer");
        manager = &BuildPopupsLayer(*layer);
        frames.Step();
        ASSERT_TRUE(manager->IsLoaded());
    }

    // Shown on the next frame, by address.
    Popup* Open(POPUP id, PopupShow option = PopupShow::STACK) {
        Engine::Task<void> task = manager->ShowPopupAsync(id, option);
        frames.Step();
        EXPECT_TRUE(task.IsSucceeded());
        return manager->GetCurrentPopup();
    }

    void PressBack() {
        input.KeyDown(Engine::KeyCode::Escape);
        input.NextFrame();
        input.KeyUp(Engine::KeyCode::Escape);
        input.NextFrame();
        frames.Step(2);
    }

    // The log lines about popups and analytics, in order.
    std::vector<std::string> Journal() const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Messages()) {
            if (line.starts_with("Popup") || line.starts_with("analytics")) lines.push_back(line);
        }
        return lines;
    }

    Engine::LogCapture log;
    TestSupport::SteppedLoop frames;
    Engine::ScriptedInputSource input;
    Engine::SceneObject* layer = nullptr;
    PopupsManager* manager = nullptr;
};

}  // namespace Tintora::UiTests

namespace UiTests = Tintora::UiTests;
using namespace Tintora;
using namespace Tintora::UI;
