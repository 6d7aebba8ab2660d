/*
 * Builds descriptions of web requests and encodes their form data; nothing is sent from here. Each
 * factory fills in only the fields its method needs and leaves the rest at their defaults, so
 * callers can still adjust the options afterwards. Form fields pass through the escaping function
 * and then become the bytes of a POST body.
 */
#include "engine/web/WebRequest.h"

#include <curl/curl.h>

#include <memory>

namespace Engine {
namespace {

constexpr const char* FormContentType = "application/x-www-form-urlencoded";
constexpr const char* JsonContentType = "application/json";

std::vector<uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

const char* WebMethodName(WebMethod method) {
    switch (method) {
        case WebMethod::Get: return "GET";
        case WebMethod::Post: return "POST";
        case WebMethod::Upload: return "UPLOAD";
        case WebMethod::FtpCommand: return "FTP";
    }
    // Reached only by a value outside the enumeration.
    return "GET";
}

std::string EncodeFormFields(const WebFormFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        // The "=" is added even when a value is empty, so the text is non-empty after the first
        // field and this test separates each later one: {a, ""}, {b, "2"} gives "a=&b=2".
        if (!encoded.empty()) encoded += '&';
        encoded += EscapeUrlComponent(name);
        encoded += '=';
        encoded += EscapeUrlComponent(value);
    }
    return encoded;
}

std::string EscapeUrlComponent(std::string_view text) {
    // Since libcurl 7.82 the handle argument is ignored, so no easy handle is needed.
    std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    // libcurl allocates the escaped text, so it is copied out and released with curl_free; a
    // failed escape gives an empty string.
    return escaped ? std::string(escaped.get()) : std::string();
}

WebRequest WebRequest::Get(std::string url) {
    WebRequest request;
    request.url = std::move(url);
    return request;
}

WebRequest WebRequest::PostForm(std::string url, const WebFormFields& fields) {
    WebRequest request;
    request.method = WebMethod::Post;
    request.url = std::move(url);
    request.body = BytesOf(EncodeFormFields(fields));
    request.contentType = FormContentType;
    return request;
}

WebRequest WebRequest::PostJson(std::string url, std::string_view json) {
    WebRequest request;
    request.method = WebMethod::Post;
    request.url = std::move(url);
    request.body = BytesOf(json);
    request.contentType = JsonContentType;
    return request;
}

WebRequest WebRequest::Upload(std::string url, std::vector<uint8_t> bytes) {
    WebRequest request;
    request.method = WebMethod::Upload;
    request.url = std::move(url);
    request.body = std::move(bytes);
    // The content type stays empty, so no such header is added for an upload.
    return request;
}

WebRequest WebRequest::FtpCommand(std::string folderUrl, std::string command) {
    WebRequest request;
    request.method = WebMethod::FtpCommand;
    request.url = std::move(folderUrl);
    request.ftpCommand = std::move(command);
    return request;
}

}  // namespace Engine
