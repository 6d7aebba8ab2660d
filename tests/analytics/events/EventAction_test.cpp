// The action every recording hands back: empty, and running it offers nothing to its handlers.

#include "analytics/events/EventAction.h"

#include <gtest/gtest.h>

#include <optional>


namespace Tintora::AnalyticsTests {
namespace {

using TintoraDL::EventAction;
using TintoraDL::EventTrigger;
using TintoraDL::GameEventTDL;

TEST(EventAction, AnEmptyActionKeepsItsEventSharesTheEmptyTriggersAndRunsNoHandler) {
    GameEventTDL gameEvent("tn_level_up");
    gameEvent.AddParam("pr_level", Analytics::AnalyticsValue(int64_t{3}));
    EventAction action = EventAction::CreateEmpty(gameEvent);
    int offered = 0;
    // The handler would count and accept every event offered to it, so a zero count after two runs
    // means it was never called, not that it turned the event down.
    action.Add([&offered](const GameEventTDL&, const EventTrigger&) { return ++offered > 0; });
    action.Run();
    action.Run();
    EXPECT_EQ(offered, 0);
    // Running neither calls nor removes the handler: it stays registered.
    EXPECT_EQ(action.HandlerCount(), 1u);
    ASSERT_TRUE(action.Event());
    EXPECT_EQ(action.Event()->EventName(), "tn_level_up");
    EXPECT_EQ(action.Event()->Params().size(), 1u);
    // Compared by address, as the action must refer to the one shared object and not to an equal
    // empty list of its own.
    EXPECT_EQ(&action.Triggers(), &EventAction::EMPTY_TRIGGERS);
    EXPECT_EQ(action.Store(), nullptr);
    EXPECT_FALSE(EventAction::CreateEmpty(std::nullopt).Event());
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
