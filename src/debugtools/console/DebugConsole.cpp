/*
 * Turns log records into a bounded list of text lines and keeps two lists of named entries,
 * actions and variables, which are searched by name. Registering and removing raise the change
 * event after the list is updated, while running an action or setting a variable raises nothing by
 * itself. The lock covers the sink's lines and count alone, so calls that touch the two lists must
 * not overlap.
 */
#include "debugtools/console/DebugConsole.h"

#include <algorithm>

#include "engine/RunContext.h"

namespace Tintora::DebugTools {

// Lines may come from any thread; the view reads them on the main thread.
class DebugConsole::LineSink final : public Engine::ILogSink {
public:
    void Write(const Engine::LogRecord& record) override {
        std::lock_guard lock(_mutex);
        _lines.push_back(std::string("[") + Engine::LogLevelName(record.level) + "] " + record.message);
        if (_lines.size() > MaxLines) _lines.pop_front();
        // Keeps counting past the limit: after 100 records the list holds 40 lines and the count
        // is 100, so a reader still notices new lines when the list's size stands still.
        ++_taken;
    }
    std::vector<std::string> Lines() const {
        std::lock_guard lock(_mutex);
        return {_lines.begin(), _lines.end()};
    }
    uint64_t Taken() const {
        std::lock_guard lock(_mutex);
        return _taken;
    }

private:
    mutable std::mutex _mutex;
    std::deque<std::string> _lines;
    uint64_t _taken = 0;
};

namespace {

struct ConsoleRunState {
    DebugConsole console;
};

template <class List>
auto Named(List& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const auto& entry) { return entry.name == name; });
}

}  // namespace

DebugConsole& DebugConsole::Run() { return Engine::RunContext::Current().State<ConsoleRunState>().console; }

DebugConsole::DebugConsole() : _sink(std::make_shared<LineSink>()) { Engine::Log::AddSink(_sink); }

DebugConsole::~DebugConsole() { Engine::Log::RemoveSink(_sink); }

void DebugConsole::RegisterAction(std::string name, std::function<void()> run) {
    // Removing first keeps names unique. A replaced action therefore moves to the end of the list,
    // and the event is raised twice.
    RemoveAction(name);
    _actions.push_back({std::move(name), std::move(run)});
    _changed.Raise();
}

void DebugConsole::RemoveAction(std::string_view name) {
    const auto found = Named(_actions, name);
    if (found == _actions.end()) return;
    _actions.erase(found);
    _changed.Raise();
}

bool DebugConsole::InvokeAction(std::string_view name) const {
    const auto found = Named(_actions, name);
    // An action registered with an empty function counts as not found, since calling an empty
    // std::function throws.
    if (found == _actions.end() || !found->run) return false;
    found->run();
    return true;
}

void DebugConsole::RegisterVariable(Variable variable) {
    RemoveVariable(variable.name);
    _variables.push_back(std::move(variable));
    _changed.Raise();
}

void DebugConsole::RemoveVariable(std::string_view name) {
    const auto found = Named(_variables, name);
    if (found == _variables.end()) return;
    _variables.erase(found);
    _changed.Raise();
}

bool DebugConsole::SetVariable(std::string_view name, std::string_view text) {
    const auto found = Named(_variables, name);
    return found != _variables.end() && found->set && found->set(text);
}

std::vector<std::string> DebugConsole::RecentLines() const { return _sink->Lines(); }

uint64_t DebugConsole::LinesTaken() const { return _sink->Taken(); }

}  // namespace Tintora::DebugTools
