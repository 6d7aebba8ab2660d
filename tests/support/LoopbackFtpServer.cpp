#include "support/LoopbackFtpServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/LoopbackPorts.h"

extern char** environ;

namespace TestSupport {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr const char* LoopbackHost = "127.0.0.1";
// pyftpdlib's command line has no TLS switch: a TLS server is this script, run with
// host, port, folder, user, password, certificate and key. libcurl starts the data connection's
// TLS handshake before it sends the transfer command; pyftpdlib's data handler would close a
// connection that speaks before that command, so it waits for the command once secured.
constexpr const char* TlsServerScript = R"(import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import TLS_FTPHandler, TLS_DTPHandler
from pyftpdlib.servers import FTPServer
class HandshakeFirstDataHandler(TLS_DTPHandler):
    def readable(self):
        if not self.receive and not self._initialized:
            return self._ssl_want_read or not self._ssl_established
        return super().readable()
host, port, root, user, password, certificate, key = sys.argv[1:]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmwMT")
TLS_FTPHandler.certfile = certificate
TLS_FTPHandler.keyfile = key
TLS_FTPHandler.authorizer = authorizer
TLS_FTPHandler.dtp_handler = HandshakeFirstDataHandler
TLS_FTPHandler.tls_control_required = True
TLS_FTPHandler.tls_data_required = True
FTPServer((host, int(port)), TLS_FTPHandler).serve_forever()
)";

constexpr std::array<const char*, 2> PythonCandidates = {"python3", "/usr/bin/python3"};
constexpr int StartAttempts = 3;
constexpr auto AcceptTimeout = std::chrono::seconds(10);
constexpr auto StopTimeout = std::chrono::seconds(5);
constexpr auto PollInterval = std::chrono::milliseconds(20);

// Runs a program with its output sent to outputPath; returns its pid, or -1.
pid_t Spawn(const std::vector<std::string>& arguments, const std::string& outputPath) {
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// Waits for the process to exit up to timeout; its exit status, or -1 while it still runs.
int WaitForExit(pid_t pid, SteadyClock::duration timeout) {
    const auto deadline = SteadyClock::now() + timeout;
    while (true) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        if (done < 0) return 128;
        if (SteadyClock::now() > deadline) return -1;
        std::this_thread::sleep_for(PollInterval);
    }
}

// Asks the process to end, and kills it when it does not within the stop time-out.
void EndProcess(pid_t pid) {
    kill(pid, SIGTERM);
    if (WaitForExit(pid, StopTimeout) < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

// The first candidate that runs the script without an error, or empty.
std::string FindPythonThatRuns(const char* script) {
    for (const char* python : PythonCandidates) {
        const pid_t pid = Spawn({python, "-c", script}, "/dev/null");
        if (pid <= 0) continue;
        const int status = WaitForExit(pid, AcceptTimeout);
        if (status == 0) return python;
        if (status < 0) EndProcess(pid);
    }
    return {};
}

}  // namespace

std::string LoopbackFtpServer::FindPythonWithPyftpdlib() { return FindPythonThatRuns("import pyftpdlib"); }

std::string LoopbackFtpServer::FindPythonWithTlsFtp() {
    return FindPythonThatRuns("import OpenSSL\nfrom pyftpdlib.handlers import TLS_FTPHandler");
}

void LoopbackFtpServer::RequireTls(std::filesystem::path certificateFile, std::filesystem::path keyFile) {
    _certificateFile = std::move(certificateFile);
    _keyFile = std::move(keyFile);
}

std::vector<std::string> LoopbackFtpServer::ServerCommand(const std::string& python, int port) const {
    if (_certificateFile.empty()) {
        return {python, "-m", "pyftpdlib", "-i", LoopbackHost, "-p", std::to_string(port), "-w", "-d",
                _root.string(), "-u", _userName, "-P", _password};
    }
    return {python, "-c", TlsServerScript, LoopbackHost, std::to_string(port), _root.string(),
            _userName, _password, _certificateFile.string(), _keyFile.string()};
}

LoopbackFtpServer::LoopbackFtpServer(std::filesystem::path root, std::string userName, std::string password)
    : _root(std::move(root)),
      _userName(std::move(userName)),
      _password(std::move(password)),
      _logPath(_logDir / "pyftpdlib.log") {}

LoopbackFtpServer::~LoopbackFtpServer() { Stop(); }

void LoopbackFtpServer::Start(const std::string& python) {
    // The port is picked before the child binds it; should another process take it meanwhile,
    // the child exits and the next attempt picks another.
    for (int attempt = 0; attempt < StartAttempts; ++attempt) {
        if (TryStartOnPort(python, FreeLoopbackPort())) return;
    }
    throw std::runtime_error("LoopbackFtpServer: pyftpdlib did not start: " + ServerOutput());
}

bool LoopbackFtpServer::TryStartOnPort(const std::string& python, int port) {
    if (port <= 0) return false;
    _pid = Spawn(ServerCommand(python, port), _logPath.string());
    if (_pid <= 0) return false;
    const auto deadline = SteadyClock::now() + AcceptTimeout;
    while (SteadyClock::now() < deadline) {
        if (LoopbackPortAcceptsConnections(port)) {
            _port = port;
            return true;
        }
        if (WaitForExit(_pid, {}) >= 0) {
            _pid = -1;
            return false;
        }
        std::this_thread::sleep_for(PollInterval);
    }
    Stop();
    return false;
}

void LoopbackFtpServer::Stop() {
    if (_pid <= 0) return;
    EndProcess(_pid);
    _pid = -1;
}

std::string LoopbackFtpServer::Url(std::string_view path) const {
    return "ftp://" + std::string(LoopbackHost) + ":" + std::to_string(_port) + std::string(path);
}

std::string LoopbackFtpServer::UrlWithLogin(std::string_view path) const {
    return "ftp://" + _userName + ":" + _password + "@" + std::string(LoopbackHost) + ":" + std::to_string(_port) +
           std::string(path);
}

std::string LoopbackFtpServer::ServerOutput() const {
    std::ifstream file(_logPath);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace TestSupport
