#pragma once
// The outcome of one web request. A result is either a success with the whole body, or a
// failure of one kind with an error text and no body: a failed request never hands out
// partial or error-page content.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

enum class WebResultKind : uint8_t {
    Success,
    ConnectionError,      // refused, DNS, time-out, dropped connection, unreadable file, login refused
    ProtocolError,        // the server answered with an HTTP status of 400 or above
    DataProcessingError,  // the body was over the size limit, or could not be stored
};

const char* WebResultKindName(WebResultKind kind);

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebResult {
    WebResultKind kind = WebResultKind::Success;
    // The HTTP status of the final response; 0 when there was none (no answer, file://, ftp://).
    long httpStatus = 0;
    // The whole body on success; empty on every failure.
    std::vector<uint8_t> body;
    // Empty on success; curl's message, or the status line ("HTTP/1.1 404 Not Found").
    std::string error;
    // Headers of the final response, in the order received.
    WebHeaders headers;

    bool IsSuccess() const { return kind == WebResultKind::Success; }
    // The body as UTF-8 text, without a leading byte-order mark.
    std::string Text() const;
    // The value of the first header of that name (compared without case), or empty.
    std::string_view Header(std::string_view name) const;
};

}  // namespace Engine
