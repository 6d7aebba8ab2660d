#pragma once
// Reports to analytics when the progress of the open picture first reaches a configured
// percentage during one visit to the colouring screen: "tn_pattern_progress_" + the percentage.
// It listens to the screen's two progress events on the events manager: a picture opened with a
// start progress (percentages already reached then are never reported) and a progress change.

#include <vector>

#include "core/contracts/AnalyticsNames.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tintora::Coloring {

class ContentProgressTracker final : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ContentProgressTracker, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_analyticsManager))
public:
    static constexpr const char* EventPrefix = Analytics::Events::PatternProgressPrefix;

    // The percentages to report, ascending (a list out of order is sorted, with a warning).
    explicit ContentProgressTracker(std::vector<int> trackedPercents);

    void Start() override;
    void OnDestroy() override;

    // A picture was opened with this progress (0 to 1).
    void OnChangeScreen(float startPercent);
    void ResetTracking();
    void OnChangeProgress(float percent);
    bool IsTracking() const { return _doTrack; }

private:
    void TrackPercent(float percent);
    bool Reached(float percent) const;
    void Advance();

    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
    std::vector<int> _trackedPercents;
    size_t _nextTrackedPercentID = 0;
    bool _doTrack = false;
    bool _subscribed = false;
};

}  // namespace Tintora::Coloring
