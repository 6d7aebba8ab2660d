#pragma once
// The run's free-watch switch of the ads subsystem: while it is on, a picture locked by an ad is
// unlocked by spending one FreeWatch currency token instead of showing an ad. Off at the start
// of every run.

namespace Tintora::Ads {

class AdsFreeWatchController final {
public:
    AdsFreeWatchController() = delete;
    static bool EnableFreeWatch();
    static void SetEnableFreeWatch(bool enabled);
};

}  // namespace Tintora::Ads
