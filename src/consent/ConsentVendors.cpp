/*
 * Searches the fixed vendor table from the front and returns a pointer into it, valid for the
 * whole run; the id list is built anew as owned strings.
 */
#include "consent/ConsentVendors.h"

namespace Tintora::Consent {

const ConsentVendor* FindConsentVendor(std::string_view templateId) {
    for (const ConsentVendor& vendor : ConsentVendors) {
        if (vendor.templateId == templateId) return &vendor;
    }
    return nullptr;
}

std::vector<std::string> ConsentVendorTemplateIds() {
    std::vector<std::string> ids;
    ids.reserve(ConsentVendors.size());
    for (const ConsentVendor& vendor : ConsentVendors) ids.emplace_back(vendor.templateId);
    return ids;
}

}  // namespace Tintora::Consent
