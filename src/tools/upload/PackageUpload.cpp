/*
 * Drives an IFtpLoadService through the steps of a package or a whole content folder and reports
 * each step as text. UploadContentFolder lists the folder once, then runs UploadPackageToFtp for
 * one address at a time and stores the catalogue files itself. Every step is awaited before the
 * next begins, so an exception from one package ends the run before the catalogue files are
 * reached.
 */
#include "tools/upload/PackageUpload.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/text/Format.h"
#include "tools/upload/FtpLoadService.h"
#include "tools/upload/UploadNames.h"

namespace Tintora::Tools::Upload {
namespace {

constexpr float DeleteShare = 0.5f;
constexpr std::string_view CatalogFileExtension = ".json";
constexpr const char* PackageStepFormat = "{0}/{1}: {2}: {3}";
constexpr const char* CatalogStepPrefix = "catalog: ";

std::vector<std::string> SortedNames(const std::vector<std::filesystem::path>& paths) {
    std::vector<std::string> names;
    for (const auto& path : paths) names.push_back(path.filename().string());
    // Plain string order, so "10" comes before "2". Sorting makes the step order independent of
    // the order in which the file system lists entries.
    std::sort(names.begin(), names.end());
    return names;
}

void CheckName(const std::string& name) {
    const std::string problem = UploadNameProblem(name);
    if (!problem.empty()) throw FtpUploadError("upload refused: " + problem);
}

void Report(const UploadProgressCallback& progress, float value, const std::string& text) {
    if (progress) progress(value, text);
}

}  // namespace

Engine::Task<void> UploadPackageToFtp(IFtpLoadService& ftp, std::string address, std::filesystem::path localFolder,
                                      UploadProgressCallback progress) {
    CheckName(address);
    const auto listed = Engine::Files::ListFiles(localFolder);
    if (!listed.ok) throw FtpUploadError("the package of " + address + " can't be listed: " + listed.error);
    const std::vector<std::string> files = SortedNames(listed.value);
    // All names are checked before the first server call, so a refused name leaves this package's
    // old files in place.
    for (const auto& file : files) CheckName(file);
    const auto count = static_cast<float>(std::max<size_t>(files.size(), 1));

    // Each task is made before it is awaited: no temporary lives inside a co_await (Task.h).
    Report(progress, 0.0f, CreateDirectoryStep);
    const auto created = ftp.CreateDirectory(address);
    co_await created;
    for (size_t k = 0; k < files.size(); ++k) {
        const auto deleted = ftp.DeleteFile(address + "/" + files[k]);
        co_await deleted;
        // With four files the second delete reports 2 / 4 * 0.5 = 0.25, and the second store later
        // reports 0.75.
        Report(progress, static_cast<float>(k + 1) / count * DeleteShare, DeleteOldFileStep + files[k]);
    }
    for (size_t k = 0; k < files.size(); ++k) {
        const std::filesystem::path local = localFolder / files[k];
        // A file that has vanished since the listing is not stored, but its step still counts as
        // progress.
        if (Engine::Files::Exists(local)) {
            const auto stored = ftp.UploadFile(address + "/" + files[k], local.string());
            co_await stored;
        }
        Report(progress, static_cast<float>(k + 1) / count * DeleteShare + DeleteShare, UploadFileStep + files[k]);
        co_await Engine::Tasks::NextFrame();
    }
}

ContentFolderListing ListContentFolder(const std::filesystem::path& folder) {
    ContentFolderListing listing;
    // A listing that fails leaves its part empty instead of raising an error, which is why
    // UploadContentFolder tests for the folder itself first.
    if (const auto folders = Engine::Files::ListDirectories(folder); folders.ok) listing.addresses = SortedNames(folders.value);
    if (const auto files = Engine::Files::ListFiles(folder); files.ok) {
        for (const auto& name : SortedNames(files.value)) {
            // The comparison is case-sensitive: "a.JSON" is left out.
            if (name.ends_with(CatalogFileExtension)) listing.catalogFiles.push_back(name);
        }
    }
    return listing;
}

Engine::Task<void> UploadContentFolder(IFtpLoadService& ftp, std::filesystem::path folder,
                                       std::function<void(const std::string&)> progress) {
    if (!Engine::Files::DirectoryExists(folder)) throw FtpUploadError("the content folder " + folder.string() + " does not exist");
    const ContentFolderListing listing = ListContentFolder(folder);
    // Catalogue names are checked before anything is sent. Addresses are checked as each package
    // starts, so a bad third address stops the run with two packages already stored.
    for (const auto& name : listing.catalogFiles) CheckName(name);
    const size_t count = listing.addresses.size();
    for (size_t i = 0; i < count; ++i) {
        const std::string& address = listing.addresses[i];
        // The fraction is dropped and a line such as "2/5: cat: Upload file: a.png" is built. The
        // lambda refers to i and address, which stay valid because the package is awaited within
        // the same iteration.
        const UploadProgressCallback stepText = [&](float, const std::string& step) {
            if (progress) progress(Engine::Format(PackageStepFormat, i + 1, count, address, step));
        };
        const auto uploaded = UploadPackageToFtp(ftp, address, folder / address, stepText);
        co_await uploaded;
    }
    // Last, so that the catalogue never names a picture whose files are not all there.
    for (const auto& name : listing.catalogFiles) {
        const auto stored = ftp.UploadFile(name, (folder / name).string());
        co_await stored;
        if (progress) progress(CatalogStepPrefix + name);
    }
}

}  // namespace Tintora::Tools::Upload
