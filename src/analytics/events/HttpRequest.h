#pragma once
// One request of the event library to its collect endpoint: where, how, what and how long to
// wait. Network::SendRequest sends it.

#include <cstdint>
#include <map>
#include <string>

namespace Tintora::TintoraDL {

enum class HTTPMethodType : uint8_t { GET = 0, POST = 1 };

const char* HTTPMethodName(HTTPMethodType method);

struct HttpRequest {
    static constexpr int DefaultTimeoutSeconds = 55;

    // Setting a header again replaces it.
    std::map<std::string, std::string> headers;
    std::string URL;
    HTTPMethodType HTTPMethod = HTTPMethodType::GET;
    std::string HTTPBody;
    int TimeoutSeconds = DefaultTimeoutSeconds;

    // "HttpRequest: <URL>\n<method>\n<body>\n", for logs.
    std::string ToString() const;
};

// A POST of a JSON document with the given timeout.
HttpRequest JsonPost(std::string url, std::string document, int timeoutSeconds);

}  // namespace Tintora::TintoraDL
