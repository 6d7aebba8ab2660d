#pragma once
// Commands with an undo history. A command does its work in Execute and may take further frames
// in its process routine; a command that can be undone also implements IRejectCommand.
// Commands are shared: the invoker's history holds them while they can still be undone.

#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace Tintora::Core {

class BaseCommand {
public:
    virtual ~BaseCommand() = default;
    // The command's class name unless overridden.
    virtual std::string Name() const;
    // Further frames of the command's work; waits one frame unless overridden.
    virtual Engine::Routine ExecuteProcessRoutine();
    virtual void Execute() = 0;
};

class IRejectCommand {
public:
    virtual ~IRejectCommand() = default;
    virtual std::string Name() const = 0;
    virtual Engine::Routine RejectProcessRoutine() = 0;
    virtual void Reject() = 0;
};

// Several commands run as one: Execute and Reject call those of each command in list order.
// Their routines are not run.
class MacroCommand : public BaseCommand, public IRejectCommand {
public:
    MacroCommand() = default;
    explicit MacroCommand(std::vector<std::shared_ptr<BaseCommand>> commands);

    std::string Name() const override { return BaseCommand::Name(); }
    void AddCommand(std::shared_ptr<BaseCommand> command);
    void Execute() override;
    // Same order as Execute; commands that cannot be undone are skipped.
    void Reject() override;
    Engine::Routine RejectProcessRoutine() override;

private:
    std::vector<std::shared_ptr<BaseCommand>> _commands;
};

}  // namespace Tintora::Core
