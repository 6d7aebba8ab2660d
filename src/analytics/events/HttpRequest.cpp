/*
 * Builds the library's requests and turns them into text for logs.
 */
#include "analytics/events/HttpRequest.h"

#include <utility>

namespace Tintora::TintoraDL {

const char* HTTPMethodName(HTTPMethodType method) {
    switch (method) {
        case HTTPMethodType::GET: return "GET";
        case HTTPMethodType::POST: return "POST";
    }
    // Reached only by a value outside the enum, for example one made by a cast.
    return "GET";
}

// Leaves out the headers and the timeout, but includes the body in full.
std::string HttpRequest::ToString() const {
    return "HttpRequest: " + URL + "\n" + HTTPMethodName(HTTPMethod) + "\n" + HTTPBody + "\n";
}

HttpRequest JsonPost(std::string url, std::string document, int timeoutSeconds) {
    HttpRequest request;
    request.URL = std::move(url);
    request.HTTPMethod = HTTPMethodType::POST;
    request.HTTPBody = std::move(document);
    request.headers["Content-Type"] = "application/json";
    request.TimeoutSeconds = timeoutSeconds;
    return request;
}

}  // namespace Tintora::TintoraDL
