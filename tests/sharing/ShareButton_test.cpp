// The share button: its text to the share sheet, then its checkout to analytics.

#include <gtest/gtest.h>

#include "core/services/ServiceLocator.h"
#include "core/standins/FakeAnalyticsManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "sharing/ShareButton.h"
#include "support/RecordingShareSheet.h"
#include "support/SteppedLoop.h"

namespace {

TEST(ShareButtonTest, APressSharesItsLinkAndReportsTheCheckout) {
    TestSupport::SteppedLoop frames;
    TestSupport::RecordingShareSheet sheet;
    // Puts the recording sheet in the platform's place until the test ends; it is declared after
    // the sheet, so it is undone before the sheet goes.
    Tintora::Core::Platform::ScopedShareSheet scope(sheet);
    auto& analytics = frames.Create("Analytics").AddComponent<Tintora::Analytics::FakeAnalyticsManager>();
    // The button isn't handed the analytics; it reaches them through the service locator, so they
    // have to be bound before the press.
    Tintora::Core::ServiceLocator::BindServicesFromComponent(analytics);
    Engine::SceneObject& object = frames.Create("Share");
    auto& button = object.AddComponent<Engine::UI::Button>();
    auto& share = object.AddComponent<Tintora::Sharing::ShareButton>();
    share.ShareLink = "https://example.org/tintora";
    // Gives the components their first frame, so the share button is started before the click is
    // raised.
    frames.Step();
    button.OnClick().Invoke();
    EXPECT_EQ(sheet.shared, (std::vector<std::string>{"text https://example.org/tintora"}));
    EXPECT_EQ(analytics.Calls(), (std::vector<std::string>{"CustomEvent tn_share_checkout 0"}));
}

}  // namespace
