#pragma once
// Puts files on the content server by FTP under one base address and one login: make a folder,
// delete a file, store a file. A failed folder or delete is swallowed (the folder may exist, the
// file may not); a failed store ends the operation with FtpUploadError. Every remote path is
// checked segment by segment (UploadNames.h) before it reaches a URL or a command line.

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/tasks/Task.h"
#include "tools/upload/FtpLoaderConfig.h"

namespace Engine {
struct WebRequest;
}

namespace Tintora::Tools::Upload {

class FtpUploadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IFtpLoadService {
public:
    virtual ~IFtpLoadService() = default;
    // MKD of UrlPath + "/" + name; errors are swallowed.
    virtual Engine::Task<void> CreateDirectory(std::string name) = 0;
    // DELE of UrlPath + "/" + address; errors are swallowed.
    virtual Engine::Task<void> DeleteFile(std::string address) = 0;
    // Stores the local file at UrlPath + "/" + address; throws FtpUploadError when it fails.
    virtual Engine::Task<void> UploadFile(std::string address, std::string fileName) = 0;
};

class FtpLoadService final : public IFtpLoadService {
public:
    // The requests go through the web service of the loop that runs the operations.
    explicit FtpLoadService(FtpLoaderConfig config);

    Engine::Task<void> CreateDirectory(std::string name) override;
    Engine::Task<void> DeleteFile(std::string address) override;
    Engine::Task<void> UploadFile(std::string address, std::string fileName) override;

    // A request for UrlPath + "/" + path with the login; for a command (MKD, DELE) the URL is
    // the base folder and the path goes into the command line.
    Engine::WebRequest GetRequest(const std::string& path, const std::string& method) const;

private:
    FtpLoaderConfig _config;
};

// The message of a failure caught as an exception_ptr ("an unknown error" for one that is not a
// std::exception), for the fail callbacks of the tools' runs.
std::string FailureMessage(const std::exception_ptr& error);

// The reason a relative remote path ("address/file") is refused; empty when every segment is safe.
std::string RemotePathProblem(const std::string& path);

}  // namespace Tintora::Tools::Upload
