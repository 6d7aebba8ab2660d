#pragma once
// The colouring screen (SCREEN Coloring): the play field of a colour-by-number picture. It
// follows the picture's segment events: the first coloured segment of an opening reports
// "content_started", a finished colour raises the progress event and the praise message, and the
// last segment starts the completion. It adds the completion analytics ("content_completed", and
// "content_completed_" + N for the first 25 finished pictures) and restarts the coloured-minutes
// clock when the app comes back.

#include <memory>

#include "coloring/ColoringController.h"
#include "coloring/Pattern.h"
#include "coloring/screen/GameFieldScreenBase.h"
#include "core/contracts/AnalyticsNames.h"
#include "core/contracts/IAnalyticsManager.h"

namespace Tintora::Coloring {

class ColoringScreen : public GameFieldScreenBase {
    TINTORA_INJECT_SERVICES(ColoringScreen, GameFieldScreenBase, TINTORA_INJECT_PRIVATE(_analyticsManager),
                            TINTORA_INJECT_PRIVATE(_coloringController))
public:
    static constexpr int AppsflyerCompletedLimit = 25;
    static constexpr const char* ContentStartedEvent = Analytics::Events::ContentStarted;
    static constexpr const char* ContentCompletedEvent = Analytics::Events::ContentCompleted;
    static constexpr const char* ContentCompletedPrefix = Analytics::Events::ContentCompletedPrefix;

    void Show(const std::any& data, bool returnedShow) override;
    void SendEventsOnLevelComplete() override;
    void DoOnScreenClose() override;

    bool AnalyticStartTracked() const { return _analyticStartTracked; }

protected:
    void OnPause(bool paused) override;

private:
    void OnSegmentColored(const SegmentModel& segment);
    void OnAllSegmentsColored();
    void CheckIfAllSegmentInColorColored(int colorIndex);
    Analytics::AnalyticsParameters PatternParameters() const;
    void SendEventsForAppsflyer(int completed);
    void UnsubscribePattern();

    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
    Engine::Ref<ColoringController> _coloringController;
    std::shared_ptr<Pattern> _currentPattern;
    bool _analyticStartTracked = false;
    Engine::SubscriptionId _segmentSubscription = 0;
    Engine::SubscriptionId _allColoredSubscription = 0;
};

}  // namespace Tintora::Coloring
