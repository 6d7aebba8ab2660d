/*
 * Turns each folder, delete or store operation into one web request and awaits its result. All
 * three follow the same path: RemotePathProblem checks the name, GetRequest adds the address and
 * login, and SendAsync hands the request to the loop. They differ in how they end: a refused path
 * is logged for a folder or delete but thrown for a store, and only a store turns an unsuccessful
 * result into an exception.
 */
#include "tools/upload/FtpLoadService.h"

#include <memory>
#include <optional>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "core/files/AwaitWebRequest.h"
#include "tools/upload/UploadNames.h"

namespace Tintora::Tools::Upload {
namespace {

constexpr const char* MakeDirectoryCommand = "MKD";
constexpr const char* DeleteCommand = "DELE";
constexpr const char* StoreCommand = "STOR";

// Sends the request through the running loop and waits for its result.
Engine::Task<Engine::WebResult> SendAsync(Engine::WebRequest request) {
    // Each task is made before it is awaited: no temporary lives inside a co_await (Task.h).
    const auto sent = Core::Files::AwaitWebRequest(std::move(request), {});
    std::optional<Engine::WebResult> result = co_await sent;
    // No result at all is different from an unsuccessful one: this exception also leaves
    // CreateDirectory and DeleteFile, which don't catch it.
    if (!result) throw FtpUploadError("FtpLoadService: the request was cancelled");
    co_return std::move(*result);
}

}  // namespace

// Rethrowing is the way to reach the message inside an exception_ptr. The pointer must hold an
// exception, as rethrowing a null one is undefined.
std::string FailureMessage(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an unknown error";
    }
}

// "cat/a.png" is checked as "cat", then "a.png". Empty segments are checked too: "cat/" ends with
// one, and an empty path is a single one.
std::string RemotePathProblem(const std::string& path) {
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        std::string problem = UploadNameProblem(segment);
        if (!problem.empty()) return problem;
        if (slash == std::string::npos) return {};
        start = slash + 1;
    }
}

FtpLoadService::FtpLoadService(FtpLoaderConfig config) : _config(std::move(config)) {}

// The path is inserted unchanged, so callers check it first. For MKD and "cat" the command line is
// "MKD cat". A store request starts with an empty body, which UploadFile fills.
Engine::WebRequest FtpLoadService::GetRequest(const std::string& path, const std::string& method) const {
    Engine::WebRequest request = method == StoreCommand
                                     ? Engine::WebRequest::Upload(_config.UrlPath + "/" + path, {})
                                     : Engine::WebRequest::FtpCommand(_config.UrlPath + "/", method + " " + path);
    request.options.userName = _config.Login;
    request.options.password = _config.Password;
    request.options.ftpTls = _config.Tls;
    request.options.caCertificateFile = _config.CaCertificateFile;
    return request;
}

// The name is taken by value because a coroutine can outlive the caller's argument; a reference
// could dangle after a suspension.
Engine::Task<void> FtpLoadService::CreateDirectory(std::string name) {
    const std::string problem = RemotePathProblem(name);
    if (!problem.empty()) {
        Engine::Log::Error("FtpLoadService.CreateDirectory: " + problem);
        co_return;
    }
    const auto sent = SendAsync(GetRequest(name, MakeDirectoryCommand));
    const Engine::WebResult result = co_await sent;
    // A folder that exists already answers with an error, which is expected here.
    if (result.IsSuccess()) Engine::Log::Info("FtpLoadService.CreateDirectory = " + name);
}

Engine::Task<void> FtpLoadService::DeleteFile(std::string address) {
    const std::string problem = RemotePathProblem(address);
    if (!problem.empty()) {
        Engine::Log::Error("FtpLoadService.DeleteFile: " + problem);
        co_return;
    }
    // A file that is not there answers with an error, which is expected here.
    const auto sent = SendAsync(GetRequest(address, DeleteCommand));
    co_await sent;
}

Engine::Task<void> FtpLoadService::UploadFile(std::string address, std::string fileName) {
    const std::string problem = RemotePathProblem(address);
    if (!problem.empty()) throw FtpUploadError("FtpLoadService: can't upload '" + fileName + "': " + problem);
    // The whole file is read into memory before a request is made, so an unreadable file fails
    // without contacting the server.
    auto bytes = Engine::Files::ReadBytes(fileName);
    if (!bytes.ok) throw FtpUploadError("FtpLoadService: can't read '" + fileName + "': " + bytes.error);
    Engine::WebRequest request = GetRequest(address, StoreCommand);
    request.body = std::move(bytes.value);
    const auto sent = SendAsync(std::move(request));
    const Engine::WebResult result = co_await sent;
    if (!result.IsSuccess()) {
        throw FtpUploadError("FtpLoadService: upload of '" + address + "' failed: " + result.error);
    }
    Engine::Log::Info("FtpLoadService: Success upload file: '" + address + "' to '" + fileName + "'");
}

}  // namespace Tintora::Tools::Upload
