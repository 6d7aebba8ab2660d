#pragma once
// The run's free-watch switch of the ads subsystem: while it is on, a rewarded-ad feature may
// spend one FreeWatch currency token instead of showing an ad. Off at the start of every run; the
// switch lives in the run's context. A controller placed in a scene sets it from its scene value
// when it starts: the one that started last decides.

#include "engine/Component.h"

namespace Tintora::Ads {

class AdsFreeWatchController final : public Engine::Component {
public:
    // ---- scene value ----
    bool _enableFreeWatch = false;

    static bool EnableFreeWatch();
    static void SetEnableFreeWatch(bool enabled);

    void Start() override { SetEnableFreeWatch(_enableFreeWatch); }
};

}  // namespace Tintora::Ads
