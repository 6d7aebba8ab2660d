#pragma once
// One game event for the event library: its name and its parameters in the order they were added.

#include <string>
#include <utility>
#include <vector>

#include "core/contracts/IAnalyticsManager.h"

namespace Tintora::TintoraDL {

class GameEventTDL {
public:
    using Param = std::pair<std::string, Analytics::AnalyticsValue>;

    explicit GameEventTDL(std::string eventName) : _eventName(std::move(eventName)) {}

    // Adds one parameter after the ones already there; a name given twice is kept twice.
    GameEventTDL& AddParam(std::string name, Analytics::AnalyticsValue value) {
        _params.emplace_back(std::move(name), std::move(value));
        return *this;
    }

    const std::string& EventName() const { return _eventName; }
    const std::vector<Param>& Params() const { return _params; }

private:
    std::string _eventName;
    std::vector<Param> _params;
};

}  // namespace Tintora::TintoraDL
