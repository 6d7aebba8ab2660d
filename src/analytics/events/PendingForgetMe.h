#pragma once
// Forget-me documents that the collect endpoint has not accepted yet, one file each in a folder
// of the library's own. They are kept outside the preference store on purpose: the consent flow
// deletes every preference (and quits) right after asking to be forgotten, and the request must
// still go out at a later start.

#include <filesystem>
#include <string>
#include <vector>

#include "analytics/events/IEventLibraryLog.h"

namespace Tintora::TintoraDL {

struct PendingDocument {
    std::filesystem::path file;
    std::string document;
};

class PendingForgetMe final {
public:
    static constexpr std::string_view FileExtension = ".json";

    PendingForgetMe(std::filesystem::path folder, std::shared_ptr<IEventLibraryLog> log);

    // Keeps the document under the name; false (logged) when it could not be written.
    bool Keep(std::string_view name, std::string_view document) const;
    // Every kept document, in name order; unreadable files are logged and skipped.
    std::vector<PendingDocument> Documents() const;
    // Drops a document once it was accepted; a failure is logged.
    void Drop(const PendingDocument& pending) const;

private:
    std::filesystem::path _folder;
    std::shared_ptr<IEventLibraryLog> _log;
};

}  // namespace Tintora::TintoraDL
