// The vibration service and the settings' switch over a recording stand-in for the device's
// haptics.

#include <gtest/gtest.h>

#include <vector>

#include "core/services/ServiceLocator.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "platform/haptics/Haptics.h"
#include "engine/LoopServices.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "presentation/vibration/ActiveHapticByPlatform.h"
#include "presentation/vibration/VibrationHapticService.h"
#include "presentation/vibration/VibrationTogglePrefab.h"
#include "presentation/vibration/VibrationToggleButton.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace {

using Tintora::Core::Platform::HapticFeedback;
using Tintora::Presentation::IVibrationService;
using Tintora::Presentation::VibrationHapticService;
using Tintora::Presentation::VibrationToggleButton;
namespace Core = Tintora::Core;

// Like the device: a feedback while switched off does nothing.
class RecordingHaptics final : public Core::Platform::IHaptics {
public:
    bool IsOn() const override { return on; }
    void SetOn(bool value) override { on = value; }
    void Play(HapticFeedback kind) override {
        // Calls made while switched off leave no trace, so an empty list shows that nothing would
        // have been felt.
        if (on) played.push_back(kind);
    }
    // Starts off, so a test that finds it on knows that something switched it on.
    bool on = false;
    std::vector<HapticFeedback> played;
};

class VibrationTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the temporary folder already exists. Preferences
    // are then kept per test, and a switch stored by one test cannot reach the next.
    VibrationTest() { Engine::PersistentFolder::Set(data.Path()); }

    VibrationHapticService& StartService() {
        auto& service = frames.Create("VibrationHapticService").AddComponent<VibrationHapticService>();
        // The service is bound before the frame is stepped, so it can be found through the locator
        // by the time its start-up runs.
        Core::ServiceLocator::BindServicesFromComponent(service);
        frames.Step();
        return service;
    }
    VibrationToggleButton& StartToggle() {
        Engine::SceneObject& slot = frames.Create("Control");
        // The toggle looks for the service when it starts, so a test that wants it visible has to
        // call StartService first.
        Engine::SceneObject& toggle = Tintora::Presentation::BuildVibrationToggle(slot);
        frames.Step();
        return *toggle.GetComponent<VibrationToggleButton>();
    }

    TestSupport::TempDir data;
    RecordingHaptics haptics;
    Core::Platform::ScopedHaptics hapticsScope{haptics};
    TestSupport::SteppedLoop frames;
};

TEST_F(VibrationTest, TheFirstStartSwitchesOnAndStoresOne) {
    // Guards the meaning of the test: without a stored key, this is a true first start.
    ASSERT_FALSE(Engine::Preferences::HasKey(VibrationHapticService::SwitchKey));
    VibrationHapticService& service = StartService();
    // The fallback of -1 can be neither stored state, so a missing key is not mistaken for on or
    // off.
    EXPECT_EQ(Engine::Preferences::GetInt(VibrationHapticService::SwitchKey, -1), 1);
    EXPECT_TRUE(service.IsOn());
    EXPECT_TRUE(haptics.on);
}

TEST_F(VibrationTest, EachFeedbackReachesTheDeviceAsItsOwnKind) {
    VibrationHapticService& service = StartService();
    using Call = void (IVibrationService::*)();
    // Pairs each call of the interface with the one kind it must produce, so two kinds swapped
    // inside the service would show up here.
    const std::pair<Call, HapticFeedback> cases[] = {
        {&IVibrationService::Warning, HapticFeedback::Warning}, {&IVibrationService::Failure, HapticFeedback::Failure},
        {&IVibrationService::Success, HapticFeedback::Success}, {&IVibrationService::Light, HapticFeedback::Light},
        {&IVibrationService::Medium, HapticFeedback::Medium},   {&IVibrationService::Heavy, HapticFeedback::Heavy},
        {&IVibrationService::Default, HapticFeedback::Default}, {&IVibrationService::Vibrate, HapticFeedback::Vibrate},
        {&IVibrationService::Selection, HapticFeedback::Selection},
    };
    IVibrationService& vibration = service;
    for (const auto& [call, kind] : cases) {
        // Emptied for every case, so the comparison demands exactly one feedback and not merely
        // that the right one is among them.
        haptics.played.clear();
        (vibration.*call)();
        EXPECT_EQ(haptics.played, std::vector<HapticFeedback>{kind}) << Core::Platform::HapticFeedbackName(kind);
    }
}

TEST_F(VibrationTest, AStoredOffStaysOffAndTheSwitchShowsIt) {
    Engine::Preferences::SetInt(VibrationHapticService::SwitchKey, 0);
    haptics.on = true;
    VibrationHapticService& service = StartService();
    service.Light();
    service.Heavy();
    EXPECT_TRUE(haptics.played.empty());
    VibrationToggleButton& toggle = StartToggle();
    EXPECT_FALSE(toggle.IsEnabled());
    // Off is still a visible state; the switch hides only when there is no service, as a later
    // test shows.
    EXPECT_TRUE(toggle.GameObject().ActiveSelf());
}

TEST_F(VibrationTest, TappingTheSwitchTwiceComesBackToTheFirstStateAndStoresIt) {
    VibrationHapticService& service = StartService();
    VibrationToggleButton& toggle = StartToggle();
    ASSERT_TRUE(toggle.IsEnabled());
    toggle.OnToggle();
    EXPECT_FALSE(service.IsOn());
    // The choice is written on the tap itself, with no frame passed in between.
    EXPECT_EQ(Engine::Preferences::GetInt(VibrationHapticService::SwitchKey, -1), 0);
    toggle.OnToggle();
    EXPECT_TRUE(toggle.IsEnabled());
    EXPECT_TRUE(service.IsOn());
    EXPECT_EQ(Engine::Preferences::GetInt(VibrationHapticService::SwitchKey, -1), 1);
}

TEST_F(VibrationTest, WithoutTheServiceTheSwitchHidesItself) {
    // No service is started here, so the toggle finds none to control and deactivates its object
    // during its first frame.
    VibrationToggleButton& toggle = StartToggle();
    EXPECT_FALSE(toggle.GameObject().ActiveSelf());
}

TEST_F(VibrationTest, APlatformRuleForcesOnlyTheDevicesSwitch) {
    // The platform name is read from the running screen, so the cases hold wherever the tests run.
    const std::string here = frames.loop.Render().GetScreen().Profile().platform;
    struct Case {
        bool activate;
        std::vector<std::string> platforms;
        bool before;
        bool after;
    };
    // An activating rule switches the device on unless the platform is listed; a deactivating rule
    // switches it off only if the platform is listed. So the first case goes from off to on and
    // the second from on to off, while the last two do not apply and leave the earlier state as it
    // was.
    const Case cases[] = {{true, {"Elsewhere"}, false, true}, {false, {here}, true, false},
                          {true, {here}, false, false}, {false, {"Elsewhere"}, true, true}};
    for (const Case& c : cases) {
        // Set anew for each case, since the rules from earlier cases have already acted on this
        // same switch.
        haptics.on = c.before;
        Engine::SceneObject& object = frames.Create("Rule");
        // Kept inactive until both fields are filled, so the rule does not act on its defaults.
        object.SetActive(false);
        auto& rule = object.AddComponent<Tintora::Presentation::ActiveHapticByPlatform>();
        rule.activate = c.activate;
        rule.platforms = c.platforms;
        object.SetActive(true);
        frames.Step();
        EXPECT_EQ(haptics.on, c.after) << c.activate << " " << c.platforms.front();
    }
    // The rule touches the device alone. Had it written the player's stored choice, a later start
    // of the service would take the forced value for a decision of the player.
    EXPECT_FALSE(Engine::Preferences::HasKey(VibrationHapticService::SwitchKey));
}

}  // namespace
