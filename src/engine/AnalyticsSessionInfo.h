#pragma once
// The analytics session of the run: one identifier, drawn from the operating system's entropy
// the first time it is asked for and kept until the run ends, so every report of the run that
// names its session names the same one.

#include <cstdint>

namespace Engine {

class AnalyticsSessionInfo final {
public:
    AnalyticsSessionInfo() = delete;

    // A positive number, the same for the whole run; a new run draws a new one.
    static int64_t SessionId();
};

}  // namespace Engine
