// Commands and their history on the stepped loop: execution with its log lines, the bounded
// history, undoing the last or all entries, batches and macro commands.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/commands/CommandsInvoker.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "support/SteppedLoop.h"

using Engine::LogCapture;
using Tintora::Core::BaseCommand;
using Tintora::Core::CommandsInvoker;
using Tintora::Core::IRejectCommand;
using Tintora::Core::MacroCommand;
using ::testing::ElementsAre;

namespace {

using Journal = std::vector<std::string>;

// Notes "+name" on Execute and "-name" on Reject.
class Step : public BaseCommand, public IRejectCommand {
public:
    // Holds the journal by reference, so the journal must outlive the commands that write to it.
    Step(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    std::string Name() const override { return _name; }
    void Execute() override { _journal.push_back("+" + _name); }
    void Reject() override { _journal.push_back("-" + _name); }
    // Undo borrows the routine that the base class uses for execution. The journals expected below
    // show that it adds no "+" entry of its own.
    Engine::Routine RejectProcessRoutine() override { return BaseCommand::ExecuteProcessRoutine(); }

private:
    Journal& _journal;
    std::string _name;
};

// Has no IRejectCommand base, which is what keeps it out of the history. It does not override Name
// either, and the log lines then show the class name.
class OneWay : public BaseCommand {
public:
    explicit OneWay(Journal& journal) : _journal(journal) {}
    void Execute() override { _journal.push_back("+oneway"); }

private:
    Journal& _journal;
};

class Commands : public ::testing::Test {
protected:
    Commands() : invoker(world.Create("Invoker").AddComponent<CommandsInvoker>()) {}

    std::shared_ptr<Step> MakeStep(const std::string& name) { return std::make_shared<Step>(journal, name); }
    // Runs one operation to its callback; returns the frames it took.
    template <class Start>
    int RunToCallback(Start start) {
        // The caller's lambda starts the operation and hands this callback on. The count includes
        // the frame in which the callback arrives, so a result of 1 means it came during the first
        // step.
        bool done = false;
        start([&] { done = true; });
        int frames = 0;
        // The frame limit turns a callback that never comes into a failed expectation instead of
        // an endless loop.
        while (!done && frames < MaxFrames) {
            world.Step();
            ++frames;
        }
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns int.
        EXPECT_TRUE(done);
        return frames;
    }
    void ExecuteSteps(std::initializer_list<const char*> names) {
        // Waits for the callback before starting the next command, so the history order is the
        // order of the names.
        for (const char* name : names) RunToCallback([&](auto done) { invoker.Execute(MakeStep(name), done); });
    }

    static constexpr int MaxFrames = 100;
    // Must stay declared before invoker: members are built in declaration order, and the invoker
    // is created inside this world.
    TestSupport::SteppedLoop world;
    LogCapture log;
    CommandsInvoker& invoker;
    Journal journal;
};

TEST_F(Commands, ExecuteRunsTheRoutineThenLogsAndCallsBackAFrameLater) {
    EXPECT_EQ(RunToCallback([&](auto done) { invoker.Execute(MakeStep("paint"), done); }), 2);
    EXPECT_THAT(journal, ElementsAre("+paint"));
    EXPECT_EQ(invoker.HistoryLen(), 1);
    EXPECT_TRUE(log.Contains("Command paint executed!"));
}

TEST_F(Commands, CommandsThatCannotBeUndoneStayOutOfTheHistory) {
    RunToCallback([&](auto done) { invoker.Execute(std::make_shared<OneWay>(journal), done); });
    EXPECT_THAT(journal, ElementsAre("+oneway"));
    EXPECT_EQ(invoker.HistoryLen(), 0);
    EXPECT_TRUE(log.Contains("Command OneWay executed!"));
}

TEST_F(Commands, TheHistoryKeepsTheNewestEntries) {
    invoker.SetMaxHistoryLen(3);
    // With room for three, a and b fall out and c, d, e remain. RejectLast then takes e away,
    // which leaves d and c for RejectAll.
    ExecuteSteps({"a", "b", "c", "d", "e"});
    EXPECT_EQ(invoker.HistoryLen(), 3);
    journal.clear();
    RunToCallback([&](auto done) { invoker.RejectLast(done); });
    EXPECT_THAT(journal, ElementsAre("-e"));
    EXPECT_EQ(invoker.HistoryLen(), 2);
    EXPECT_TRUE(log.Contains("Command e rejected!"));
    RunToCallback([&](auto done) { invoker.RejectAll(done); });
    EXPECT_THAT(journal, ElementsAre("-e", "-d", "-c"));
}

TEST_F(Commands, HistoryLimitsBelowOneAndLowered) {
    struct Case {
        int limitBefore, limitAfter;
        int expected;
    };
    // Limits of 0 and -2 act as 1. In the last case four entries exist when the limit drops to 2,
    // and adding e still leaves 4: a new entry displaces one old entry, and a lowered limit does
    // not trim the rest.
    const Case cases[] = {{0, 0, 1}, {-2, -2, 1}, {4, 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limitBefore);
        // The cases share one invoker, so entries left by the previous case would distort the
        // count.
        invoker.ClearHistory();
        invoker.SetMaxHistoryLen(c.limitBefore);
        ExecuteSteps({"a", "b", "c", "d"});
        invoker.SetMaxHistoryLen(c.limitAfter);
        ExecuteSteps({"e"});
        EXPECT_EQ(invoker.HistoryLen(), c.expected);
    }
}

TEST_F(Commands, RejectAllKeepsTheEntriesAndBatchRejectAllClearsThem) {
    invoker.SetMaxHistoryLen(10);
    ExecuteSteps({"a", "b", "c"});
    journal.clear();
    RunToCallback([&](auto done) { invoker.RejectAll(done); });
    EXPECT_THAT(journal, ElementsAre("-c", "-b", "-a"));
    // RejectAll undoes from newest to oldest but leaves the entries, which is why the batch form
    // below can undo the same three again before it empties the history.
    EXPECT_EQ(invoker.HistoryLen(), 3);
    journal.clear();
    RunToCallback([&](auto done) { invoker.BatchRejectAll(done); });
    EXPECT_THAT(journal, ElementsAre("-c", "-b", "-a"));
    EXPECT_EQ(invoker.HistoryLen(), 0);
    EXPECT_TRUE(log.Contains("BatchRun, Command a rejected!"));
}

TEST_F(Commands, RejectLastOnAnEmptyHistoryCallsBackOneFrameLater) {
    // One frame instead of the two that a command takes, since there is nothing to run. The
    // callback still comes, so a caller may wait for it.
    EXPECT_EQ(RunToCallback([&](auto done) { invoker.RejectLast(done); }), 1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Commands, BatchExecuteRunsInOrderAndRecordsTheUndoable) {
    invoker.SetMaxHistoryLen(10);
    // The null entry is skipped without ending the batch. OneWay runs but is not recorded, so
    // three commands run and two entries remain.
    std::vector<std::shared_ptr<BaseCommand>> batch{MakeStep("a"), std::make_shared<OneWay>(journal), nullptr, MakeStep("b")};
    RunToCallback([&](auto done) { invoker.BatchExecute(batch, done); });
    EXPECT_THAT(journal, ElementsAre("+a", "+oneway", "+b"));
    EXPECT_EQ(invoker.HistoryLen(), 2);
    EXPECT_TRUE(log.Contains("BatchRun, Command a executed!"));
    EXPECT_TRUE(log.Contains("BatchRun, Command OneWay executed!"));
}

TEST_F(Commands, RejectAllWhileAnotherOperationShortensTheHistory) {
    invoker.SetMaxHistoryLen(10);
    ExecuteSteps({"a", "b", "c"});
    journal.clear();
    // Three operations overlap before any frame passes. RejectAll and RejectLast both undo c,
    // hence "-c" twice, and RejectAll still reaches b and a after the history is cleared. It
    // therefore must not index into the live history while it runs. The null callbacks are
    // accepted.
    invoker.RejectAll(nullptr);
    invoker.RejectLast(nullptr);
    invoker.ClearHistory();
    world.Step(10);
    EXPECT_THAT(journal, ElementsAre("-c", "-c", "-b", "-a"));
}

TEST_F(Commands, MacroCommandsRunAndUndoTheirPartsInListOrder) {
    invoker.SetMaxHistoryLen(10);
    auto macro = std::make_shared<MacroCommand>();
    macro->AddCommand(MakeStep("a"));
    macro->AddCommand(std::make_shared<OneWay>(journal));
    macro->AddCommand(MakeStep("b"));
    // The macro enters the history as a single entry, so one RejectLast undoes all its undoable
    // parts. It goes through them in list order, a before b, and passes over OneWay.
    RunToCallback([&](auto done) { invoker.Execute(macro, done); });
    RunToCallback([&](auto done) { invoker.RejectLast(done); });
    EXPECT_THAT(journal, ElementsAre("+a", "+oneway", "+b", "-a", "-b"));
    EXPECT_TRUE(log.Contains("Command MacroCommand executed!"));
    EXPECT_TRUE(log.Contains("Command MacroCommand rejected!"));
}

TEST_F(Commands, AnAbsentCommandIsRefusedWithAWarning) {
    bool called = false;
    invoker.Execute(nullptr, [&] { called = true; });
    // Three frames are more than the two a normal command needs, so a callback that was merely
    // late would show up here.
    world.Step(3);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains("CommandsInvoker: no command to execute"));
}

}  // namespace
