#pragma once
// The in-game log console of a debug build: the recent lines of the log, and the actions and
// variables that debug components register with it (a tester runs an action and sets a variable
// from text). The run has one, which starts listening to the log when it is first asked for and
// stops with the run.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EventSource.h"
#include "engine/Log.h"

namespace Tintora::DebugTools {

class DebugConsole final {
public:
    static constexpr size_t MaxLines = 40;

    struct Action {
        std::string name;
        std::function<void()> run;
    };
    struct Variable {
        std::string name;
        std::function<std::string()> get;
        // False when the text is no value of the variable (it keeps its value).
        std::function<bool(std::string_view text)> set;
    };

    static DebugConsole& Run();
    DebugConsole();
    ~DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    // A name taken already is replaced.
    void RegisterAction(std::string name, std::function<void()> run);
    void RemoveAction(std::string_view name);
    // False when no action has the name.
    bool InvokeAction(std::string_view name) const;
    const std::vector<Action>& Actions() const { return _actions; }

    void RegisterVariable(Variable variable);
    void RemoveVariable(std::string_view name);
    bool SetVariable(std::string_view name, std::string_view text);
    const std::vector<Variable>& Variables() const { return _variables; }

    // Raised when an action or a variable comes or goes.
    Engine::EventSource<>& Changed() { return _changed; }

    // The recent lines, oldest first, as "[Level] message".
    std::vector<std::string> RecentLines() const;
    // Counts every line taken, so a view knows when to redraw.
    uint64_t LinesTaken() const;

private:
    class LineSink;

    std::shared_ptr<LineSink> _sink;
    std::vector<Action> _actions;
    std::vector<Variable> _variables;
    Engine::EventSource<> _changed;
};

}  // namespace Tintora::DebugTools
