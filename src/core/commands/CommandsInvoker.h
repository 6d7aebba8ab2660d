/*
 * Callers work through the ICommandsInvoker interface, and CommandsInvoker implements it as a
 * scene component. The public operations only start the private routines, which all share one
 * history list, so what an operation finds there depends on what the others have done by that
 * frame.
 */
#pragma once
// Runs commands as routines on its scene object and keeps a bounded history of the commands that
// can be undone, oldest first. Each operation is a routine of its own: operations started together
// interleave frame by frame. Callbacks may be empty.

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "core/commands/Commands.h"
#include "engine/Component.h"

namespace Tintora::Core {

using CommandCallback = std::function<void()>;

class ICommandsInvoker {
public:
    virtual ~ICommandsInvoker() = default;
    virtual void ClearHistory() = 0;
    virtual int HistoryLen() const = 0;
    virtual int MaxHistoryLen() const = 0;
    virtual void SetMaxHistoryLen(int length) = 0;
    // Rejects the commands but leaves them in the history, unlike BatchRejectAll, which clears it
    // at the end.
    virtual void RejectAll(CommandCallback callback) = 0;
    virtual void RejectLast(CommandCallback callback) = 0;
    virtual void Execute(std::shared_ptr<BaseCommand> command, CommandCallback callback) = 0;
    virtual void BatchRejectAll(CommandCallback completeAllCallback) = 0;
    virtual void BatchExecute(std::vector<std::shared_ptr<BaseCommand>> commands, CommandCallback completeAllCallback) = 0;
};

class CommandsInvoker : public Engine::Component, public ICommandsInvoker {
public:
    // A reject-all routine already under way is not stopped by this, as it works on its own copy
    // of the entries.
    void ClearHistory() override { _commandsHistory.clear(); }
    int HistoryLen() const override { return static_cast<int>(_commandsHistory.size()); }
    int MaxHistoryLen() const override { return _maxHistoryLen; }
    // Takes effect when the next undoable command is added; nothing is removed here.
    void SetMaxHistoryLen(int length) override { _maxHistoryLen = length; }

    void RejectAll(CommandCallback callback) override;
    void RejectLast(CommandCallback callback) override;
    void Execute(std::shared_ptr<BaseCommand> command, CommandCallback callback) override;
    void BatchRejectAll(CommandCallback completeAllCallback) override;
    void BatchExecute(std::vector<std::shared_ptr<BaseCommand>> commands, CommandCallback completeAllCallback) override;

    // Releases the history's share in the commands when the component is destroyed.
    void OnDestroy() override { _commandsHistory.clear(); }

private:
    using History = std::list<std::shared_ptr<IRejectCommand>>;

    // The routines take their arguments by value because they outlive the call that starts them; a
    // reference could dangle after the first wait.
    Engine::Routine ExecuteRoutine(std::shared_ptr<BaseCommand> command, CommandCallback callback);
    Engine::Routine BatchExecuteRoutine(std::vector<std::shared_ptr<BaseCommand>> commands, CommandCallback callback);
    Engine::Routine RejectLastRoutine(CommandCallback callback);
    Engine::Routine RejectAllRoutine(std::string logPrefix, bool clearAfter, CommandCallback callback);
    void AddToHistory(const std::shared_ptr<BaseCommand>& command);

    // At the initial 0 the history still keeps the latest undoable command, so one step of undo
    // works without any setup.
    int _maxHistoryLen = 0;
    History _commandsHistory;
};

}  // namespace Tintora::Core
