/*
 * Turns the command line into upload options and drives one upload to its end. ParseUploadOptions
 * yields either filled options or a message; RunUpload builds the FTP service from them and runs
 * loop frames until the upload task completes. Errors come back as text, and an empty text means
 * success.
 */
#include "tools/upload/UploadCommand.h"

#include <chrono>
#include <exception>
#include <thread>

#include "engine/Loop.h"
#include "tools/upload/FtpLoadService.h"
#include "tools/upload/PackageUpload.h"

namespace Tintora::Tools::Upload {
namespace {

// Between frames of a run with nothing to draw, so that waiting on the server costs no CPU.
constexpr auto FramePause = std::chrono::milliseconds(1);

}  // namespace

const char* UploadUsage() {
    return "usage: tintora-upload URL --content-dir DIR [--tls] [--ca-file PEM]\n"
           "  URL            ftp://server[:port]/folder (no login in it)\n"
           "  --content-dir  the packed pictures, one folder per address, and the catalogue files\n"
           "  --tls          refuse a server that does not offer TLS (ftp:// uses it when offered)\n"
           "  --ca-file      trust the authorities of this PEM file for the server's certificate\n"
           "  the login: TINTORA_FTP_USER and TINTORA_FTP_PASSWORD";
}

ParsedUploadOptions ParseUploadOptions(const std::vector<std::string>& arguments) {
    UploadOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option that stands last has no value and falls through to the error branch: URL
        // followed by a bare --content-dir gives "unexpected argument '--content-dir'".
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--tls") {
            options.requireTls = true;
        } else if (argument == "--content-dir" && hasValue) {
            options.contentDir = arguments[++i];
        } else if (argument == "--ca-file" && hasValue) {
            options.caCertificateFile = arguments[++i];
        } else if (!argument.starts_with("--") && options.url.empty()) {
            // The first bare argument becomes the address; a second one is reported as unexpected.
            options.url = argument;
        } else {
            return {std::nullopt, "unexpected argument '" + argument + "'"};
        }
    }
    if (options.url.empty()) return {std::nullopt, "no upload address"};
    if (options.contentDir.empty()) return {std::nullopt, "no --content-dir"};
    return {options, {}};
}

std::string RunUpload(const UploadOptions& options, Engine::Loop& loop, std::ostream& out) {
    std::string error;
    std::optional<FtpLoaderConfig> config = FtpLoaderConfigFromEnvironment(options.url, error);
    if (!config) return error;
    if (options.requireTls) config->Tls = Engine::FtpTls::Required;
    config->CaCertificateFile = options.caCertificateFile;
    // The configuration is moved into the service, so `config` must not be read after this.
    FtpLoadService ftp(std::move(*config));
    // The step callback holds `out` by reference, so the stream must outlive the task.
    const Engine::Task<void> upload =
        UploadContentFolder(ftp, options.contentDir, [&out](const std::string& step) { out << step << "\n"; });
    while (!upload.IsCompleted()) {
        loop.RunFrame();
        std::this_thread::sleep_for(FramePause);
    }
    // A failure inside the task surfaces here as message text, not as a thrown exception.
    if (upload.IsFaulted()) return FailureMessage(upload.Exception());
    return {};
}

}  // namespace Tintora::Tools::Upload
