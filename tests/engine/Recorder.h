#pragma once
// Test components that write their lifecycle calls to a shared journal ("label.Event") and can
// run an action on any of them.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/SceneObject.h"

namespace EngineTests {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Recorder : public Engine::Component {
public:
    Recorder(Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}

    // Runs action whenever event happens (after it is written down).
    Recorder& On(const std::string& event, std::function<void()> action) {
        _actions[event] = std::move(action);
        return *this;
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(True)" : "Pause(False)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(True)" : "Focus(False)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const std::string& event) {
        _journal.Add(_label + "." + event);
        auto it = _actions.find(event);
        if (it != _actions.end()) {
            auto action = it->second;  // the action may replace itself or destroy this
            action();
        }
    }

    Journal& _journal;
    std::string _label;
    std::map<std::string, std::function<void()>> _actions;
};

// Only Update: to check that a component joins only the lists it overrides.
class UpdateCounter : public Engine::Component {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

}  // namespace EngineTests
