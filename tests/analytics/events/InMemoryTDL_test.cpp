// The in-memory event library and the run's one instance of the library.

#include "analytics/events/InMemoryTDL.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analytics/events/TDLInstance.h"
#include "engine/Log.h"
#include "engine/RunContext.h"

namespace Tintora::AnalyticsTests {
namespace {

using TintoraDL::GameEventTDL;
using TintoraDL::InMemoryTDL;

TEST(InMemoryTDL, KeepsOnlyTheNewestEventsSoALongSessionStaysBounded) {
    Engine::RunContext run;
    Engine::LogCapture log;
    InMemoryTDL library;
    constexpr size_t extra = 5;
    // Five events more than the limit are recorded, so tn_event_0 to tn_event_4 are pushed out.
    // The oldest one left is number 5, and the newest is the limit plus 4.
    for (size_t i = 0; i < InMemoryTDL::MaxKeptEvents + extra; ++i) {
        const TintoraDL::EventAction action = library.RecordEvent(GameEventTDL("tn_event_" + std::to_string(i)));
        EXPECT_TRUE(action.Triggers().empty()) << "it asks for no action";
    }
    ASSERT_EQ(library.RecordedEvents().size(), InMemoryTDL::MaxKeptEvents);
    EXPECT_EQ(library.RecordedEvents().front().EventName(), "tn_event_" + std::to_string(extra));
    EXPECT_EQ(library.RecordedEvents().back().EventName(), "tn_event_" + std::to_string(InMemoryTDL::MaxKeptEvents + extra - 1));
    // The line is written when an event is recorded, so the log still shows the first event after
    // the library has dropped it.
    EXPECT_TRUE(log.Contains("[TNSDK] [DEBUG] Recorded event tn_event_0 with 0 parameters"));
}

TEST(InMemoryTDL, EachStartKeepsTheConfigurationAndBeginsANewSession) {
    InMemoryTDL library;
    EXPECT_FALSE(library.HasStarted());
    EXPECT_TRUE(library.SessionID().empty());
    TintoraDL::ConfigurationTDL live;
    live.environmentKey = 1;
    library.StartSDK(live);
    // Copied into a string of its own, because the second start replaces the identifier it is
    // compared with.
    const std::string first = library.SessionID();
    TintoraDL::ConfigurationTDL dev;
    dev.environmentKeyDev = "PNTR_dev";
    library.StartSDK(dev);
    EXPECT_TRUE(library.HasStarted());
    EXPECT_FALSE(first.empty());
    EXPECT_NE(library.SessionID(), first);
    // The second start replaces the configuration of the first one.
    EXPECT_EQ(library.Configuration().environmentKeyDev, "PNTR_dev");
}

TEST(TDLInstance, IsOneLibraryPerRunThatAScopeReplacesForItsLifetime) {
    // Held outside the inner run on purpose: while this pointer lives, its address cannot be used
    // for another library, so the comparison with the next run's instance is reliable.
    std::shared_ptr<TintoraDL::ITDL> first;
    {
        Engine::RunContext run;
        first = TintoraDL::TDLInstance();
        EXPECT_EQ(TintoraDL::TDLInstance(), first);
        EXPECT_NE(dynamic_cast<InMemoryTDL*>(first.get()), nullptr);
        auto replacement = std::make_shared<InMemoryTDL>();
        {
            // The replacement holds only inside this block. When the scope ends, the run's own
            // library is back, the same object as before.
            TintoraDL::ScopedTDL scope{replacement};
            EXPECT_EQ(TintoraDL::TDLInstance(), replacement);
        }
        EXPECT_EQ(TintoraDL::TDLInstance(), first);
    }
    Engine::RunContext nextRun;
    EXPECT_NE(TintoraDL::TDLInstance(), first) << "a new run starts with a new library";
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
