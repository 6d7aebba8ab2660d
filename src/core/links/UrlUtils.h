#pragma once
// Opening a link in the platform's handler: the browser, the mail client or the store.

#include <string>
#include <string_view>

#include "engine/OperationResult.h"

namespace Tintora::Core {

class UrlUtils final {
public:
    UrlUtils() = delete;

    static constexpr std::string_view OpenerProgram = "xdg-open";

    // Whether the link has one of the schemes that are opened (http, https, mailto, market; in
    // any letter case), something after the scheme and no control characters.
    static bool IsOpenable(std::string_view url);

    // Hands the link to the launcher as {"xdg-open", url}. A link that is not openable is
    // refused; a failed start is logged. `target` is ignored.
    static Engine::OperationResult OpenURL(std::string_view url, std::string_view target = {});

    // The text percent-encoded for one segment of a URL's path: every byte but the unreserved
    // ones (letters, digits, '-', '.', '_', '~') as %XX, so a name can neither end the path nor
    // start a query.
    static std::string EscapePathSegment(std::string_view segment);
    // The same for a whole path: '/' stays a separator.
    static std::string EscapePath(std::string_view path);
};

}  // namespace Tintora::Core
