#pragma once
// Helpers of the event library: the collect address rule and the checks of its folders.

#include <string>
#include <string_view>

namespace Tintora::TintoraDL {

class Utils final {
public:
    // The address made to use https: a leading "http://" (any letter case) becomes "https://",
    // with a warning; "https://" stays; any other text gets "https://" in front (so the empty
    // text becomes "https://"). The one exception: an "http://" address whose host is the
    // loopback interface (127.0.0.1, localhost, [::1]) stays as it is, since nothing leaves the
    // device there and a local test server speaks plain http.
    static std::string FixURL(std::string_view url);
    static bool IsLoopbackHttpURL(std::string_view url);
    // Whether an http or https address names a host to send to ("https:///path" names none).
    static bool NamesHost(std::string_view url);

    // A storage path of Settings ("{persistent_path}/tdlsdk/events/") as a name relative to the
    // persistent folder ("tdlsdk/events"); a path outside it gives the empty text.
    static std::string PersistentRelativeName(std::string_view storagePath);
    // Creates the folder (relative to the persistent folder) when missing, then creates, closes
    // and deletes a file of a random name in it; false when any of that fails.
    static bool IsDirectoryWritable(std::string_view folder);
};

}  // namespace Tintora::TintoraDL
