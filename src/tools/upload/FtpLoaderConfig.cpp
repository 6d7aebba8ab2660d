/*
 * Checks an upload address and combines it with the login from the environment into a
 * configuration. The address is judged first, so a refused one is reported even when the user
 * variable is missing too.
 */
#include "tools/upload/FtpLoaderConfig.h"

#include <cstdlib>

namespace Tintora::Tools::Upload {
namespace {

constexpr std::string_view FtpScheme = "ftp://";
constexpr std::string_view FtpsScheme = "ftps://";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // A null pointer can't be made into a std::string, so an unset variable becomes empty and
    // looks the same as one set to nothing.
    return value ? std::string(value) : std::string();
}

}  // namespace

std::string UploadUrlProblem(const std::string& url) {
    std::string_view rest(url);
    if (rest.starts_with(FtpScheme)) {
        rest.remove_prefix(FtpScheme.size());
    } else if (rest.starts_with(FtpsScheme)) {
        rest.remove_prefix(FtpsScheme.size());
    } else {
        return "the upload address must start with ftp:// or ftps://";
    }
    // Without a slash find returns npos and substr keeps the whole rest, so a bare server name
    // works. A port stays part of this piece.
    const std::string_view server = rest.substr(0, rest.find('/'));
    if (server.empty()) return "the upload address names no server";
    if (server.find('@') != std::string_view::npos) {
        return "the upload address must not hold a login; set " + std::string(FtpUserVariable) + " and " +
               FtpPasswordVariable;
    }
    for (const char c : url) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative and be
        // refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "the upload address holds a control character";
    }
    return {};
}

std::optional<FtpLoaderConfig> FtpLoaderConfigFromEnvironment(const std::string& url, std::string& error) {
    error = UploadUrlProblem(url);
    if (!error.empty()) return std::nullopt;
    FtpLoaderConfig config;
    config.UrlPath = url;
    while (config.UrlPath.ends_with('/')) config.UrlPath.pop_back();
    config.Login = Environment(FtpUserVariable);
    config.Password = Environment(FtpPasswordVariable);
    // Only the user is required; an empty password is passed on as it is.
    if (config.Login.empty()) {
        error = std::string(FtpUserVariable) + " is not set";
        return std::nullopt;
    }
    return config;
}

}  // namespace Tintora::Tools::Upload
