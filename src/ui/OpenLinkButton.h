#pragma once
// OpenLinkButton: a button that reports its click to analytics ("tn_btn_click" with
// "pr_content_id" = the button object's name) and then opens its web address through
// UrlUtils::OpenURL (only http, https, mailto and market links; no shell).

#include <string>

#include "core/contracts/AnalyticsNames.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/services/LocatorMarks.h"
#include "ui/ButtonClickListener.h"

namespace Tintora::UI {

class OpenLinkButton : public ButtonClickListener, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(OpenLinkButton, Core::LocatorMarks, TINTORA_INJECT(_analyticsManager))
public:
    static constexpr const char* ClickEvent = Analytics::Events::ButtonClick;
    static constexpr const char* ContentIdParameter = Analytics::Properties::ContentId;
    static constexpr const char* LinkTarget = "_blank";

    std::string url;

    void SetLink(std::string link) { url = std::move(link); }
    void OnButtonClick() override;

protected:
    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
};

}  // namespace Tintora::UI
