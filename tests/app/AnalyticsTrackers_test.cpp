// The game's analytics trackers, seen from the reports of a played game: a fresh start reports
// the first session, the new player, the store and the orientation; the next start only its
// session and store.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "HeadlessGameTest.h"
#include "app/GameApp.h"
#include "engine/Log.h"

namespace AppTests {
namespace {

constexpr long TrackerFrames = 30;

// The custom events the run reported ("tn_new_player 0"), read from the lines the game's
// analytics writes to the log.
std::vector<std::string> ReportedCustomEvents(const Engine::LogCapture& log) {
    constexpr std::string_view Prefix = "Analytics: CustomEvent ";
    std::vector<std::string> events;
    for (const std::string& message : log.Messages()) {
        if (message.starts_with(Prefix)) events.push_back(message.substr(Prefix.size()));
    }
    return events;
}

bool Has(const std::vector<std::string>& events, const std::string& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

class TrackersInGame : public HeadlessGameTest {};

TEST_F(TrackersInGame, AFreshStartReportsTheFirstSessionAndTheNewPlayerAndTheNextStartOnlyItsSession) {
    std::vector<std::string> first;
    {
        Engine::LogCapture log;
        ASSERT_EQ(Tintora::App::RunGame(Headless(TrackerFrames), clock), 0);
        first = ReportedCustomEvents(log);
    }
    for (const char* event : {"tn_session_start_1 1", "tn_new_player 0", "tn_store_GooglePlay 0",
                              "tn_firstload_orient_vertical 0"}) {
        EXPECT_TRUE(Has(first, event)) << event;
    }

    Engine::LogCapture log;
    ASSERT_EQ(Tintora::App::RunGame(Headless(TrackerFrames), clock), 0);
    const std::vector<std::string> second = ReportedCustomEvents(log);
    EXPECT_TRUE(Has(second, "tn_session_start_2 2"));
    EXPECT_TRUE(Has(second, "tn_store_GooglePlay 0"));
    EXPECT_FALSE(Has(second, "tn_new_player 0"));
    EXPECT_FALSE(Has(second, "tn_firstload_orient_vertical 0"));
}

}  // namespace
}  // namespace AppTests
