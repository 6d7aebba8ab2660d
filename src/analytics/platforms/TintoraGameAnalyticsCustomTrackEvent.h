#pragma once
// The colouring game's own events for GameAnalytics: screens, popups, buttons and promos, the
// pictures clicked, started and finished, boosters, balances and the new player become design
// events with composed names. Resource and ad events get a design event of their own and then
// the platform's own mapping.

#include "analytics/platforms/GameAnalyticsAnalyticServicePlatform.h"

namespace Tintora::Analytics {

class TintoraGameAnalyticsCustomTrackEvent final : public GameAnalyticsCustomTrackEventBase {
public:
    bool SendEventIfItCustom(const AnalyticsEvent& analyticsEvent, Core::Platform::IGameAnalyticsSdk& sdk) override;
};

}  // namespace Tintora::Analytics
