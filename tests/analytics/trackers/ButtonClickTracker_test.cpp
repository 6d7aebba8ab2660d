// A button's click reported with its key, or with its object's name when the key is empty.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/trackers/ButtonClickTracker.h"
#include "analytics/trackers/TrackersTestSupport.h"
#include "engine/ui/Button.h"

namespace Tintora::AnalyticsTests {
namespace {

TEST_F(TrackersTest, AClickIsReportedWithTheButtonsKeyOrItsObjectsName) {
    struct Case {
        std::string key;
        std::string reported;
    };
    for (const Case& c : {Case{"", "Play"}, Case{"play_button", "play_button"}}) {
        Restart();
        Engine::SceneObject& object = Create("Play");
        auto& button = object.AddComponent<Engine::UI::Button>();
        object.AddComponent<Analytics::ButtonClickTracker>(c.key);
        Step();
        button.OnClick().Invoke();
        button.OnClick().Invoke();
        const std::string report = "CustomEvent tn_btn_click 0 pr_content_id=" + c.reported;
        EXPECT_EQ(Reports(), (std::vector<std::string>{report, report})) << "key '" << c.key << "'";
    }
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
