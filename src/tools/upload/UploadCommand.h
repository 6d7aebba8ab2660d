#pragma once
// tintora-upload URL [--content-dir DIR] [--tls] : uploads the packed pictures of a content
// folder (one sub-folder per address, the catalogue files beside them) to the FTP server at URL,
// the catalogue last. The login comes from TINTORA_FTP_USER and TINTORA_FTP_PASSWORD. ftp://
// asks for TLS when the server offers it; --tls refuses to go on without it.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Engine {
class Loop;
}

namespace Tintora::Tools::Upload {

struct UploadOptions {
    std::string url;
    std::string contentDir;
    bool requireTls = false;
    std::string caCertificateFile;
};

struct ParsedUploadOptions {
    std::optional<UploadOptions> options;
    std::string error;
};

ParsedUploadOptions ParseUploadOptions(const std::vector<std::string>& arguments);
const char* UploadUsage();

// Runs the upload on the loop's frames, printing each step to `out`; the error, or empty on success.
std::string RunUpload(const UploadOptions& options, Engine::Loop& loop, std::ostream& out);

}  // namespace Tintora::Tools::Upload
