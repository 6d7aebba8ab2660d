#pragma once
// A button that shares a text (as a rule a link to the game) through the platform's share sheet,
// then reports "tn_share_checkout" to analytics (amount 0, no parameters) when there is an
// analytics service.

#include <string>

#include "core/contracts/AnalyticsNames.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/services/LocatorMarks.h"
#include "ui/ButtonClickListener.h"

namespace Tintora::Sharing {

class ShareButton : public UI::ButtonClickListener, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ShareButton, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_analyticsManager))
public:
    static constexpr const char* ShareCheckoutEvent = Analytics::Events::ShareCheckout;

    // ---- scene values ----
    std::string ShareLink;

    void OnButtonClick() override;

private:
    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
};

}  // namespace Tintora::Sharing
