#pragma once
// The settings the event library starts with: which environment its events belong to, where it
// uploads them and how the upload is signed.

#include <string>

namespace Tintora::TintoraDL {

struct ConfigurationTDL {
    // 0 chooses environmentKeyDev, any other value environmentKeyLive.
    int environmentKey = 0;
    std::string environmentKeyDev;
    std::string environmentKeyLive;
    // Whether events carry the app's version as their client version.
    bool useApplicationVersion = true;
    std::string collectUrl;
    // The upload address is signed with it; empty: no signature.
    std::string hashSecret;
};

}  // namespace Tintora::TintoraDL
