// The in-memory log of the run: the newest 512 lines with a notice of how many were dropped, the
// lines chosen by type, the header alone when none is chosen, and the file it writes.

#include "services/support/logs/DebugLogHandler.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/time/DateTime.h"
#include "platform/DeviceIdentity.h"
#include "services/support/SupportTestSupport.h"

namespace Tintora::SupportTests {
namespace {

using Support::DebugLogHandler;

class DebugLogHandlerTest : public SupportTest {
protected:
    // The flag must be set between creating the handler and the first step, because by the end of
    // that step the handler has decided whether to listen. The default false makes it listen in
    // any build.
    DebugLogHandler& StartHandler(bool onlyInDebugBuilds = false) {
        auto& handler = CreateService<DebugLogHandler>("DebugLogHandler");
        handler._onlyInDebugBuilds = onlyInDebugBuilds;
        World().Step();
        return handler;
    }
    // Must match the handler's header to the character, including the spaces before the line
    // breaks: the tests compare with it and use its length as the offset of the first log line.
    static std::string Header() {
        return "Application version: 1.0.0 \n Device id: " +
               Core::Platform::CurrentDeviceIdentity().DeviceUniqueIdentifier() + " \n";
    }
    // The search resumes one character after each hit, so overlapping hits count too: "aa" occurs
    // twice in "aaa".
    static size_t Occurrences(const std::string& text, const std::string& part) {
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }
};

TEST_F(DebugLogHandlerTest, After600MessagesTheLast512AreKeptAndTheFirst88AreAnnounced) {
    DebugLogHandler& handler = StartHandler();
    // Messages 0 to 599 are 600 lines; 600 - 512 = 88 are dropped, numbers 0 to 87, and 88 is the
    // oldest one kept. The full stop ends the number, so that a search for 59 could not match 599.
    for (int i = 0; i < 600; ++i) Engine::Log::Warning("LogTest: message " + std::to_string(i) + ".");
    EXPECT_EQ(handler.KeptLines(), 512u);
    const std::string text = handler.GetLogAsString(true, true, true, true);
    // The notice about dropped lines stands between the header and the oldest kept line. It is not
    // one of the 512.
    EXPECT_TRUE(text.starts_with(Header() + " \n... (first 88 lines of log was removed by limits of DebugLogHandler ) ... \n"));
    EXPECT_EQ(text.find("LogTest: message 87."), std::string::npos);
    EXPECT_NE(text.find(" Warning LogTest: message 88.\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with(" Warning LogTest: message 599.\n"));
    EXPECT_EQ(Occurrences(text, " Warning LogTest: message "), 512u);
}

TEST_F(DebugLogHandlerTest, EachTypeIsIncludedByItsOwnFlagAndWithNoneOnlyTheHeaderRemains) {
    DebugLogHandler& handler = StartHandler();
    Engine::Log::Info("LogTest: an info");
    Engine::Log::Warning("LogTest: a warning");
    Engine::Log::Error("LogTest: an error");
    Engine::Log::Exception(std::runtime_error("LogTest: an exception"));
    struct Case {
        bool info, warnings, errors, exceptions;
        std::vector<std::string> lines;
    };
    // Each flag is tried alone, so a type let in by the wrong flag would add a line or lose one.
    // The expected lines start with a space because the date and time before it are cut off below.
    const Case cases[] = {
        {false, false, false, false, {}},
        {true, false, false, false, {" Log LogTest: an info"}},
        {false, true, false, false, {" Warning LogTest: a warning"}},
        {false, false, true, false, {" Error LogTest: an error"}},
        {false, false, false, true, {" Exception std::runtime_error: LogTest: an exception"}},
        {true, true, true, true,
         {" Log LogTest: an info", " Warning LogTest: a warning", " Error LogTest: an error",
          " Exception std::runtime_error: LogTest: an exception"}},
    };
    const std::string now = Engine::DateTime::Now().ToString();
    for (const Case& c : cases) {
        const std::string text = handler.GetLogAsString(c.info, c.warnings, c.errors, c.exceptions);
        ASSERT_TRUE(text.starts_with(Header()));
        std::vector<std::string> lines;
        // Splits the text after the header into lines. Every entry ends with a line break, so the
        // last step lands exactly on text.size() and ends the loop. With no type chosen the text
        // is just the header, and the loop does not run.
        for (size_t at = Header().size(); at < text.size();) {
            const size_t end = text.find('\n', at);
            const std::string line = text.substr(at, end - at);
            // The stepped clock stands still: every line begins with the same date and time.
            ASSERT_TRUE(line.starts_with(now));
            lines.push_back(line.substr(now.size()));
            at = end + 1;
        }
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(DebugLogHandlerTest, OnlyInDebugBuildsItDoesNotListenElsewhereAndADestroyedHandlerStopsListening) {
    // A handler that does not listen still answers GetLogAsString(), with the header and no lines.
    DebugLogHandler& quiet = StartHandler(true);
    EXPECT_FALSE(quiet.IsListening());
    Engine::Log::Warning("LogTest: not kept");
    EXPECT_EQ(quiet.GetLogAsString(true, true, true, true), Header());

    // In the same build a handler with the flag off does listen, so it was the flag that kept the
    // first one quiet.
    DebugLogHandler& handler = StartHandler();
    ASSERT_TRUE(handler.IsListening());
    // Destroyed at once, so the handler is already gone when the next line is logged. The test has
    // no expectation after that; it passes if the log call returns normally.
    Engine::DestroyImmediate(handler.GameObject());
    Engine::Log::Warning("LogTest: after the handler");  // reaches no handler that is gone
}

TEST_F(DebugLogHandlerTest, SaveToFileWritesTheWholeLogToLogTxt) {
    DebugLogHandler& handler = StartHandler();
    Engine::Log::Info("LogTest: saved");
    // The returned path lies in the persistent folder, which SupportTest points at the test's
    // temporary directory.
    const std::string path = handler.SaveToFile();
    EXPECT_EQ(path, Engine::PersistentFolder::At("log.txt").string());
    const auto text = Engine::Files::ReadText(path);
    ASSERT_TRUE(text.ok);
    EXPECT_NE(text.value.find(" Log LogTest: saved\n"), std::string::npos);
    EXPECT_TRUE(text.value.starts_with(Header()));
}

}  // namespace
}  // namespace Tintora::SupportTests
