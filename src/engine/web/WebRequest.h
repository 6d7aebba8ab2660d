#pragma once
// A description of one web request: what to send where, and the limits it runs under.
// Built with the factory functions and adjusted through the public options; WebService sends it.
// URLs may be http(s)://, file:// (read through libcurl like the others) or ftp:// for uploads.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/web/WebResult.h"

namespace Engine {

enum class WebMethod : uint8_t {
    Get,
    Post,
    Upload,  // sends the body as a file: to ftp:// (missing folders are created), PUT over http
    FtpCommand,  // sends one FTP command (MKD, DELE, ...) in the ftp:// folder of the URL, no transfer
};

// Whether an ftp:// request asks the server for TLS (explicit, AUTH TLS) before logging in.
enum class FtpTls : uint8_t {
    Off,       // plain FTP
    Try,       // TLS when the server offers it, plain otherwise
    Required,  // TLS or the request fails
};

const char* WebMethodName(WebMethod method);

using WebFormFields = std::vector<std::pair<std::string, std::string>>;

struct WebRequestOptions {
    static constexpr size_t DefaultMaxBodyBytes = 64u * 1024u * 1024u;
    static constexpr long DefaultMaxRedirects = 10;

    // Extra request headers, sent as given.
    WebHeaders headers;
    // The whole transfer, connection included; 0 waits without limit.
    double timeoutSeconds = 0.0;
    // Connecting only; 0 keeps libcurl's default.
    double connectTimeoutSeconds = 0.0;
    // A response body larger than this fails the request as a data-processing error, whether
    // announced by Content-Length or found while streaming.
    size_t maxBodyBytes = DefaultMaxBodyBytes;
    bool followRedirects = true;
    // Credentials when they are not part of the URL (FTP login, HTTP basic authentication).
    std::string userName;
    std::string password;
    // A PEM file of the certificate authorities to trust for https instead of the system's
    // (a private endpoint, a test server); empty keeps the system's.
    std::string caCertificateFile;
    FtpTls ftpTls = FtpTls::Off;
};

struct WebRequest {
    WebMethod method = WebMethod::Get;
    std::string url;
    std::vector<uint8_t> body;
    // The command line of an FtpCommand request ("MKD name"), sent after the login.
    std::string ftpCommand;
    // Sent as the Content-Type header when not empty.
    std::string contentType;
    WebRequestOptions options;

    static WebRequest Get(std::string url);
    // application/x-www-form-urlencoded; names and values are escaped.
    static WebRequest PostForm(std::string url, const WebFormFields& fields);
    // application/json; the text is sent as it is.
    static WebRequest PostJson(std::string url, std::string_view json);
    static WebRequest Upload(std::string url, std::vector<uint8_t> bytes);
    // `folderUrl` is the ftp:// folder the command runs in (it ends with "/").
    static WebRequest FtpCommand(std::string folderUrl, std::string command);
};

// The text with every byte outside A-Z a-z 0-9 - . _ ~ percent-escaped, for one URL component.
std::string EscapeUrlComponent(std::string_view text);

// "a=1&b=x%20y": each name and value percent-escaped, joined in the given order.
std::string EncodeFormFields(const WebFormFields& fields);

}  // namespace Engine
