/*
 * Each public operation starts a routine that calls a command's Execute or Reject, waits for that
 * command's process routine, then waits one more frame and calls the callback. Executed commands
 * that support undo enter the shared history, which the reject routines read from the newest end.
 */
#include "core/commands/CommandsInvoker.h"

#include <algorithm>

#include "engine/Log.h"

namespace Tintora::Core {

namespace {

constexpr std::string_view BatchPrefix = "BatchRun, ";

void Call(const CommandCallback& callback) {
    if (callback) callback();
}

}  // namespace

// A null command ends here with a warning, and the callback is not called.
void CommandsInvoker::Execute(std::shared_ptr<BaseCommand> command, CommandCallback callback) {
    if (!command) {
        Engine::Log::Warning("CommandsInvoker: no command to execute", this);
        return;
    }
    StartRoutine(ExecuteRoutine(std::move(command), std::move(callback)));
}

void CommandsInvoker::BatchExecute(std::vector<std::shared_ptr<BaseCommand>> commands, CommandCallback completeAllCallback) {
    StartRoutine(BatchExecuteRoutine(std::move(commands), std::move(completeAllCallback)));
}

void CommandsInvoker::RejectLast(CommandCallback callback) { StartRoutine(RejectLastRoutine(std::move(callback))); }

void CommandsInvoker::RejectAll(CommandCallback callback) { StartRoutine(RejectAllRoutine("", false, std::move(callback))); }

void CommandsInvoker::BatchRejectAll(CommandCallback completeAllCallback) {
    StartRoutine(RejectAllRoutine(std::string(BatchPrefix), true, std::move(completeAllCallback)));
}


Engine::Routine CommandsInvoker::ExecuteRoutine(std::shared_ptr<BaseCommand> command, CommandCallback callback) {
    command->Execute();
    Engine::Routine process = command->ExecuteProcessRoutine();
    co_await std::move(process);
    // Added only after the process routine has finished, so a command still at work cannot be
    // undone through the history.
    AddToHistory(command);
    Engine::Log::Info("Command " + command->Name() + " executed!", this);
    co_await Engine::WaitForNextFrame{};
    Call(callback);
}

Engine::Routine CommandsInvoker::BatchExecuteRoutine(std::vector<std::shared_ptr<BaseCommand>> commands, CommandCallback callback) {
    for (const auto& command : commands) {
        // Null entries are skipped, and the callback still comes even when the list holds no
        // command.
        if (!command) continue;
        command->Execute();
        Engine::Log::Info(std::string(BatchPrefix) + "Command " + command->Name() + " executed!", this);
        Engine::Routine process = command->ExecuteProcessRoutine();
        co_await std::move(process);
        AddToHistory(command);
    }
    co_await Engine::WaitForNextFrame{};
    Call(callback);
}

Engine::Routine CommandsInvoker::RejectLastRoutine(CommandCallback callback) {
    if (!_commandsHistory.empty()) {
        // This copy keeps the command alive after pop_back, since its routine and name are still
        // needed.
        const std::shared_ptr<IRejectCommand> command = _commandsHistory.back();
        command->Reject();
        // Removed before the first wait, so another RejectLast started meanwhile takes the next
        // older command.
        _commandsHistory.pop_back();
        Engine::Routine process = command->RejectProcessRoutine();
        co_await std::move(process);
        Engine::Log::Info("Command " + command->Name() + " rejected!", this);
    }
    co_await Engine::WaitForNextFrame{};
    Call(callback);
}

// With A, B and C executed in that order, C is rejected first and A last, each waiting for the one
// before.
Engine::Routine CommandsInvoker::RejectAllRoutine(std::string logPrefix, bool clearAfter, CommandCallback callback) {
    // The entries as they stand now, newest first: another operation may change the history
    // while this one waits on a command's routine.
    const std::vector<std::shared_ptr<IRejectCommand>> entries(_commandsHistory.rbegin(), _commandsHistory.rend());
    for (const auto& command : entries) {
        command->Reject();
        Engine::Routine process = command->RejectProcessRoutine();
        co_await std::move(process);
        Engine::Log::Info(logPrefix + "Command " + command->Name() + " rejected!", this);
    }
    co_await Engine::WaitForNextFrame{};
    // Empties the whole history, including commands added while this routine waited.
    if (clearAfter) _commandsHistory.clear();
    Call(callback);
}

// Makes room by dropping the oldest entry: with a maximum of 3 and 3 entries, one leaves and the
// new one joins. The check for an empty list keeps pop_front valid when the maximum is 0; the
// newest command is then still kept, so the history holds one entry. At most one entry leaves per
// addition, so lowering the maximum does not by itself shorten the history.
void CommandsInvoker::AddToHistory(const std::shared_ptr<BaseCommand>& command) {
    auto undoable = std::dynamic_pointer_cast<IRejectCommand>(command);
    if (!undoable) return;
    if (!_commandsHistory.empty() && HistoryLen() >= _maxHistoryLen) _commandsHistory.pop_front();
    _commandsHistory.push_back(std::move(undoable));
}

}  // namespace Tintora::Core
