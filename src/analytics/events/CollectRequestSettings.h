#pragma once
// The settings a request to the collect endpoint runs under: its timeout and how often and how
// far apart a failed one is tried again. The defaults are the library's.

#include <string>

namespace Tintora::TintoraDL {

struct CollectRequestSettings {
    float HttpRequestRetryDelaySeconds = 2.0f;
    int HttpRequestMaxRetries = 5;
    int HttpRequestCollectTimeoutSeconds = 55;
    // A PEM file of the authorities to trust for an https endpoint; empty trusts the system's.
    std::string trustedCertificateFile;
};

}  // namespace Tintora::TintoraDL
