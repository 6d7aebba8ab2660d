#pragma once
// SessionNumberTracker: at each start of the game it moves the session count on to the next of
// its points and reports "tn_session_start_" + that point, with the point as the amount. Once
// the last point is reached it reports nothing more and the count stays there.

#include <vector>

#include "engine/Component.h"

namespace Tintora::Analytics {

class SessionNumberTracker final : public Engine::Component {
public:
    std::vector<int> _trackSessionsPoints{1, 2, 3, 4, 5};

    void Start() override;
};

}  // namespace Tintora::Analytics
