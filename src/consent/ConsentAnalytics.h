#pragma once
// The consent flows' analytics events ("tn_gdpr_..."): a custom event of amount 0 without
// parameters, sent when an analytics service is bound and skipped otherwise.

namespace Tintora::Consent {

void SendConsentEvent(const char* eventName);

}  // namespace Tintora::Consent
