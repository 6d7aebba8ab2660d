#pragma once
// The upload of packed pictures to the content server. One package: make its folder, delete the
// old copy of each of its files, then store each file, one at a time. A whole content folder:
// every package, then the catalogue files last, so that a run stopped half way leaves the
// server's catalogue naming only pictures whose files all arrived.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"

namespace Tintora::Tools::Upload {

class IFtpLoadService;

// (fraction 0..1, step text)
using UploadProgressCallback = std::function<void(float, const std::string&)>;

inline constexpr const char* CreateDirectoryStep = "Create directory on ftp";
inline constexpr const char* DeleteOldFileStep = "Delete old file: ";
inline constexpr const char* UploadFileStep = "Upload file: ";

// Uploads the files of localFolder (the package of `address`) to `address`/ on the server.
// Progress: 0 with CreateDirectoryStep, then (k + 1) / n * 0.5 after each delete and
// (k + 1) / n * 0.5 + 0.5 after each store. Throws FtpUploadError when a name is not one path
// segment or a store fails; the files that were stored before it stay.
Engine::Task<void> UploadPackageToFtp(IFtpLoadService& ftp, std::string address, std::filesystem::path localFolder,
                                      UploadProgressCallback progress);

// A content folder as it is uploaded: one sub-folder per picture address, the catalogue files
// (*.json) beside them.
struct ContentFolderListing {
    std::vector<std::string> addresses;
    std::vector<std::string> catalogFiles;
};
ContentFolderListing ListContentFolder(const std::filesystem::path& folder);

// Every package of the folder (in name order), then its catalogue files. Progress: one text line
// per step, "{0}/{1}: {2}: {3}" for a package step, "catalog: " + file name for a catalogue file.
Engine::Task<void> UploadContentFolder(IFtpLoadService& ftp, std::filesystem::path folder,
                                       std::function<void(const std::string&)> progress);

}  // namespace Tintora::Tools::Upload
