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

    // The text as one part of a URL: every byte but the unreserved ones (letters, digits, '-',
    // '.', '_', '~') as %XX, so that '/', '?', '#', '%' and spaces stay inside the part.
    static std::string EscapeDataString(std::string_view text);
    // The same for a path, whose '/' separators stay as they are.
    static std::string EscapeUriPath(std::string_view path);
};

}  // namespace Tintora::Core
