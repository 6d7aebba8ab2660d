#pragma once
// An FTP server on 127.0.0.1 for tests: pyftpdlib run as a child process, serving one folder
// with write access for one user. Start() waits (bounded) until it accepts connections; the
// destructor ends the process.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/TestPaths.h"

namespace TestSupport {

class LoopbackFtpServer final {
public:
    // The first python3 that can import pyftpdlib, or empty when there is none.
    static std::string FindPythonWithPyftpdlib();

    LoopbackFtpServer(std::filesystem::path root, std::string userName, std::string password);
    ~LoopbackFtpServer();
    LoopbackFtpServer(const LoopbackFtpServer&) = delete;
    LoopbackFtpServer& operator=(const LoopbackFtpServer&) = delete;

    // The first python3 that can import pyftpdlib and OpenSSL (for a TLS server), or empty.
    static std::string FindPythonWithTlsFtp();

    // Before Start: the server demands explicit TLS (AUTH TLS) on the control and data
    // connections, with this certificate and key (PEM files).
    void RequireTls(std::filesystem::path certificateFile, std::filesystem::path keyFile);

    // Throws std::runtime_error (with the server's own output) when it cannot be started.
    void Start(const std::string& python);
    void Stop();

    int Port() const { return _port; }
    // "ftp://127.0.0.1:<port><path>", without credentials; path starts with "/".
    std::string Url(std::string_view path) const;
    // The same with "user:password@" in it.
    std::string UrlWithLogin(std::string_view path) const;
    const std::filesystem::path& Root() const { return _root; }

private:
    bool TryStartOnPort(const std::string& python, int port);
    std::string ServerOutput() const;
    std::vector<std::string> ServerCommand(const std::string& python, int port) const;

    std::filesystem::path _root;
    std::string _userName;
    std::string _password;
    std::filesystem::path _certificateFile;
    std::filesystem::path _keyFile;
    TempDir _logDir;
    std::filesystem::path _logPath;
    pid_t _pid = -1;
    int _port = 0;
};

}  // namespace TestSupport
