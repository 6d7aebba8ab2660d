#pragma once
// Where and how the content tools upload: the base address on the content server and the login.
// The login is a developer's own setting, read from the environment of the run; it is never
// part of a shipped or remotely overridable configuration, and it is never logged.

#include <optional>
#include <string>

#include "engine/web/WebRequest.h"

namespace Tintora::Tools::Upload {

inline constexpr const char* FtpUserVariable = "TINTORA_FTP_USER";
inline constexpr const char* FtpPasswordVariable = "TINTORA_FTP_PASSWORD";

struct FtpLoaderConfig {
    // ftp://server[:port]/base-folder, without a trailing "/" and without credentials; the
    // operations add the "/" before each path themselves.
    std::string UrlPath;
    std::string Login;
    std::string Password;
    // ftp:// asks for TLS when the server offers it; Required refuses a plain connection.
    Engine::FtpTls Tls = Engine::FtpTls::Try;
    // A PEM file of the authorities to trust for the server's TLS certificate; empty: the system's.
    std::string CaCertificateFile;
};

// The reason a base address is refused (not ftp:// or ftps://, credentials in it, no server);
// empty when it can be used.
std::string UploadUrlProblem(const std::string& url);

// The configuration for the base address with the login of TINTORA_FTP_USER and
// TINTORA_FTP_PASSWORD; nothing, with the reason in `error`, when the address is refused or the
// user is not set.
std::optional<FtpLoaderConfig> FtpLoaderConfigFromEnvironment(const std::string& url, std::string& error);

}  // namespace Tintora::Tools::Upload
