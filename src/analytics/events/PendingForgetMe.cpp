/*
 * Keeps each unsent document as a file, lists the files again and deletes them one by one. The
 * files themselves are the only state, so a document stays pending until Drop has deleted its
 * file.
 */
#include "analytics/events/PendingForgetMe.h"

#include <utility>

#include "engine/io/Files.h"

namespace Tintora::TintoraDL {

PendingForgetMe::PendingForgetMe(std::filesystem::path folder, std::shared_ptr<IEventLibraryLog> log)
    : _folder(std::move(folder)), _log(std::move(log)) {}

bool PendingForgetMe::Keep(std::string_view name, std::string_view document) const {
    Engine::FileResult made = Engine::Files::CreateDirectories(_folder);
    // Tried only when the folder is there, so the warning below reports whichever step failed. The
    // extension is what Documents selects by; a file without it would not be listed.
    if (made) made = Engine::Files::WriteTextAtomic(_folder / (std::string(name) + std::string(FileExtension)), document);
    if (!made) _log->LogWarning("Unable to keep the forget-me request for a later start: " + made.error);
    return static_cast<bool>(made);
}

std::vector<PendingDocument> PendingForgetMe::Documents() const {
    std::vector<PendingDocument> documents;
    // Before the first Keep there may be no folder, so this counts as nothing pending and is not
    // logged.
    if (!Engine::Files::DirectoryExists(_folder)) return documents;
    Engine::FileRead<std::vector<std::filesystem::path>> files = Engine::Files::ListFiles(_folder);
    if (!files) {
        _log->LogWarning("Unable to list the pending forget-me requests: " + files.error);
        return documents;
    }
    for (const std::filesystem::path& file : files.value) {
        if (file.extension() != FileExtension) continue;
        Engine::FileRead<std::string> text = Engine::Files::ReadText(file);
        if (!text) {
            _log->LogWarning("Unable to read the pending forget-me request " + file.filename().string() + ": " +
                             text.error);
            // One unreadable file does not hold back the others. It stays in the folder and is
            // tried again at the next listing.
            continue;
        }
        documents.push_back({file, std::move(text.value)});
    }
    return documents;
}

void PendingForgetMe::Drop(const PendingDocument& pending) const {
    const Engine::FileResult deleted = Engine::Files::DeleteFile(pending.file);
    if (!deleted) _log->LogWarning("Unable to delete the sent forget-me request: " + deleted.error);
}

}  // namespace Tintora::TintoraDL
