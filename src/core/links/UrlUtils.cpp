/*
 * Decides which links may be opened, hands them to the platform launcher and percent-encodes text
 * for building URLs. OpenURL runs IsOpenable first, so a refused link never reaches the launcher;
 * both a refusal and a failed launch are logged and returned as an error. The escaping methods
 * share one routine and are independent of opening.
 */
#include "core/links/UrlUtils.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/Log.h"
#include "engine/text/AsciiText.h"
#include "platform/UrlLauncher.h"

namespace Tintora::Core {

namespace {

constexpr std::array<std::string_view, 4> OpenableSchemes = {"http", "https", "mailto", "market"};

// Without the cast, bytes from 0x80 up are negative where char is signed and would count as below
// 0x20, so links with non-ASCII UTF-8 would be refused.
constexpr bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

// The link as it goes into a log line: control characters become '?', so that a refused link
// cannot break the line or forge another.
std::string PrintableLink(std::string_view url) {
    std::string printable(url);
    std::ranges::replace_if(printable, IsControl, '?');
    return printable;
}

bool IsUnreservedInUrl(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string Escaped(std::string_view text, bool keepSlashes) {
    static constexpr char HexDigits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (IsUnreservedInUrl(c) || (keepSlashes && c == '/')) {
            escaped.push_back(c);
            continue;
        }
        // Works on bytes, not characters: a space (0x20) becomes "%20" and a UTF-8 "é" becomes
        // "%C3%A9". Escaping a text twice changes it again, as '%' itself turns into "%25".
        const auto byte = static_cast<unsigned char>(c);
        escaped.push_back('%');
        escaped.push_back(HexDigits[byte >> 4]);
        escaped.push_back(HexDigits[byte & 0x0F]);
    }
    return escaped;
}

}  // namespace

std::string UrlUtils::EscapeDataString(std::string_view text) { return Escaped(text, false); }

std::string UrlUtils::EscapeUriPath(std::string_view path) { return Escaped(path, true); }

bool UrlUtils::IsOpenable(std::string_view url) {
    // The first colon ends the scheme, so a later one, as before a port, is no obstacle; "mailto:"
    // alone is refused.
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon + 1 == url.size()) return false;
    const std::string_view scheme = url.substr(0, colon);
    const bool knownScheme = std::ranges::any_of(OpenableSchemes, [scheme](std::string_view allowed) {
        return Engine::AsciiText::EqualsIgnoringCase(scheme, allowed);
    });
    return knownScheme && std::ranges::none_of(url, IsControl);
}

Engine::OperationResult UrlUtils::OpenURL(std::string_view url, std::string_view /*target*/) {
    if (!IsOpenable(url)) {
        const std::string message = "UrlUtils: refused to open '" + PrintableLink(url) +
                                    "': only http, https, mailto and market links are opened";
        Engine::Log::Error(message);
        return Engine::OperationResult::Failure(message);
    }
    const std::string link(url);
    const std::vector<std::string> arguments{std::string(OpenerProgram), link};
    Engine::OperationResult result = Platform::UrlLauncherFactory::Launcher().Launch(arguments);
    if (!result) {
        // The link goes in unchanged, as IsOpenable has already turned away control characters.
        result.error = "UrlUtils: could not open '" + link + "': " + result.error;
        Engine::Log::Error(result.error);
    }
    return result;
}

}  // namespace Tintora::Core
