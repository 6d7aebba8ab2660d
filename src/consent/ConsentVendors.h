#pragma once
// The vendors whose decisions the consent gate recognises in the consent SDK's responses, by the
// SDK's public template ids (compared exactly, case-sensitive), with the line logged when a
// decision is handed on.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Tintora::Consent {

struct ConsentVendor {
    std::string_view templateId;
    std::string_view logLine;
    // The decision also goes to the attribution SDK.
    bool toAttribution = false;
};

inline constexpr std::string_view AppsFlyerTemplateId = "Gx9iMF__f";

inline constexpr std::array<ConsentVendor, 6> ConsentVendors = {{
    {"42vRvlulK96R-F", "UsercentricsConsentService pass consent to Firebase", false},
    {"fHczTMzX8", "UsercentricsConsentService pass consent to Applovin", false},
    {AppsFlyerTemplateId, "UsercentricsConsentService pass consent to AppsFlyer", true},
    {"bQTbuxnTb", "UsercentricsConsentService pass consent to GameAnalytics", false},
    {"IUyljv4X5", "UsercentricsConsentService pass consent to Amazon APS", false},
    {"ax0Nljnj2szF_r", "UsercentricsConsentService pass consent to Facebook Audience Network", false},
}};

// Null for an id that is not in the table.
const ConsentVendor* FindConsentVendor(std::string_view templateId);
// Every id of the table, in table order: the vendors a consent layer asks about.
std::vector<std::string> ConsentVendorTemplateIds();

}  // namespace Tintora::Consent
