// The main function of every test program. Each test is a run of its own: a fresh run context
// (see engine/RunContext.h) lives from before its fixture is made until after it is destroyed,
// inside one for its test suite (SetUpTestSuite / TearDownTestSuite), so no test sees what
// another one left behind.

#include <gtest/gtest.h>

#include <memory>

#include "engine/RunContext.h"

namespace {

class RunPerTest final : public ::testing::EmptyTestEventListener {
public:
    void OnTestSuiteStart(const ::testing::TestSuite&) override { _suiteRun = std::make_unique<Engine::RunContext>(); }
    void OnTestSuiteEnd(const ::testing::TestSuite&) override { _suiteRun.reset(); }
    void OnTestStart(const ::testing::TestInfo&) override { _testRun = std::make_unique<Engine::RunContext>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { _testRun.reset(); }

private:
    std::unique_ptr<Engine::RunContext> _suiteRun;
    std::unique_ptr<Engine::RunContext> _testRun;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The program's own run, for anything done outside a test suite.
    Engine::RunContext programRun;
    ::testing::UnitTest::GetInstance()->listeners().Append(new RunPerTest);
    return RUN_ALL_TESTS();
}
