#pragma once
// The settings the event library starts with: which environment its events belong to, where it
// uploads them, how the upload is signed and which client version events carry. The game builds
// it in code; ReadConfiguration (ConfigurationReader.h) fills one from an XML text.

#include <string>

namespace Tintora::TintoraDL {

struct ConfigurationTDL {
    std::string environmentKeyDev;
    std::string environmentKeyLive;
    // 0 chooses environmentKeyDev, any other value environmentKeyLive.
    int environmentKey = 0;
    std::string collectUrl;
    // The upload address is signed with it; empty: no signature.
    std::string hashSecret;
    // Sent as the client version when useApplicationVersion is false and it is not empty.
    std::string clientVersion;
    // Whether events carry the app's version as their client version.
    bool useApplicationVersion = true;
};

}  // namespace Tintora::TintoraDL
