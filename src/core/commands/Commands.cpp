/*
 * Supplies the default behaviour of commands, a name taken from the class and a process routine of
 * one frame, and the macro command that passes Execute and Reject on to its list.
 */
#include "core/commands/Commands.h"

#include <typeinfo>

#include "engine/TypeNames.h"

namespace Tintora::Core {

namespace {

// The unqualified class name of a type, as the type's own name reads in code.
std::string ClassNameOf(const std::type_info& type) {
    const std::string name = Engine::DemangledTypeName(type);
    // "Tintora::Core::MacroCommand" gives "MacroCommand"; a name without a namespace is returned
    // whole.
    const auto lastColon = name.rfind("::");
    return lastColon == std::string::npos ? name : name.substr(lastColon + 2);
}

Engine::Routine WaitOneFrame() { co_await Engine::WaitForNextFrame{}; }

}  // namespace

// typeid on the object gives its runtime class, so derived commands get their own names.
std::string BaseCommand::Name() const { return ClassNameOf(typeid(*this)); }

Engine::Routine BaseCommand::ExecuteProcessRoutine() { return WaitOneFrame(); }

MacroCommand::MacroCommand(std::vector<std::shared_ptr<BaseCommand>> commands) : _commands(std::move(commands)) {}

void MacroCommand::AddCommand(std::shared_ptr<BaseCommand> command) { _commands.push_back(std::move(command)); }

void MacroCommand::Execute() {
    for (const auto& command : _commands) {
        if (command) command->Execute();
    }
}

void MacroCommand::Reject() {
    for (const auto& command : _commands) {
        // The cast gives null for an empty entry as well as for a command without undo.
        if (auto* undoable = dynamic_cast<IRejectCommand*>(command.get())) undoable->Reject();
    }
}

Engine::Routine MacroCommand::RejectProcessRoutine() { return WaitOneFrame(); }

}  // namespace Tintora::Core
