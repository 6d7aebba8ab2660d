// The log's listeners: every line reaches every sink with its level and context name, and a
// line nobody listens to costs no allocation.

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/AllocationCounter.h"

namespace {

class NamedContext final : public Engine::ILogContext {
public:
    std::string LogContextName() const override { return "Context"; }
};

// Silences standard error for one scope. The destructor always switches it on, whatever the state
// was before, and copying is barred because a copy's destructor would switch it on too early.
class StderrOff final {
public:
    StderrOff() { Engine::Log::SetStderrEnabled(false); }
    ~StderrOff() { Engine::Log::SetStderrEnabled(true); }
    StderrOff(const StderrOff&) = delete;
    StderrOff& operator=(const StderrOff&) = delete;
};

TEST(Log, EverySinkGetsEveryLineWithItsLevelAndContext) {
    Engine::LogCapture first;
    Engine::LogCapture second;
    const NamedContext context;
    Engine::Log::Warning("LogTest: a line", &context);
    Engine::Log::Error("LogTest: another");
    for (const Engine::LogCapture* capture : {&first, &second}) {
        const auto records = capture->Records();
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].level, Engine::LogLevel::Warning);
        EXPECT_EQ(records[0].message, "LogTest: a line");
        EXPECT_EQ(records[0].contextName, "Context");
        // The record keeps the address of the context as well as its name, so the context has to
        // be alive while the address is used.
        EXPECT_EQ(records[0].context, &context);
        EXPECT_EQ(records[1].contextName, "");
    }
}

TEST(Log, ALineNobodyListensToAllocatesNothing) {
    if (!TestSupport::ScopedAllocationCounter::IsSupported()) GTEST_SKIP() << "counts allocations in the sanitizer build only";
    // Built before the counter starts, so the string's own allocation is not counted. The order of
    // these three locals matters.
    const std::string message(200, 'x');  // past any small-string buffer
    // No capture exists in this test, so with standard error off nothing is left to receive the
    // lines.
    const StderrOff quiet;
    const TestSupport::ScopedAllocationCounter counter;
    Engine::Log::Info(message);
    Engine::Log::Error(message);
    EXPECT_EQ(counter.Count(), 0u);
}

}  // namespace
