/*
 * Turns manifest text into a ContentManifest and back, and edits the file list in memory. Reading
 * goes through FromText, which checks the byte size, the JSON syntax, the root type, then the
 * entry count and file names, and last lets the record overlay fill a manifest. A stage that fails
 * ends the read with a reason and no manifest. The name and count bounds are applied on reading
 * alone: AddFileToList takes whatever name its caller passes, and ToText writes it out.
 */
#include "content/ContentManifest.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/io/SafePath.h"
#include "engine/text/NumberText.h"

namespace Tintora::ContentApp {
namespace {

// These keys must stay equal to the ones the overlay reads; with a different spelling the checks
// below would find no list and let its entries pass unchecked.
constexpr std::string_view FilesListKey = "_filesList";
constexpr std::string_view FileNameKey = "FileName";

ContentManifestRead Refused(std::string reason) { return {std::nullopt, std::move(reason)}; }

// The bounds and names of the parsed text, checked before the text becomes a manifest.
std::string ProblemOfEntries(const nlohmann::json& json) {
    const auto files = json.find(FilesListKey);
    // An absent list is allowed, and a value that is not an array is left to the overlay to judge.
    if (files == json.end() || !files->is_array()) return {};
    // Counted before the loop, so an oversized list costs no name checks. 64 entries pass and 65
    // are refused.
    if (files->size() > ContentManifest::MaxFilesCount) {
        return "it lists " + Engine::NumberText::FromUInt64(files->size()) + " files, more than the " +
               Engine::NumberText::FromUInt64(ContentManifest::MaxFilesCount) + " a manifest may list";
    }
    for (const nlohmann::json& entry : *files) {
        if (!entry.is_object()) continue;  // the overlay reports it
        const auto name = entry.find(FileNameKey);
        if (name == entry.end() || !name->is_string()) {
            return "an entry has no file name";
        }
        // The is_string test above has to come first: get_ref throws on another type, and FromText
        // calls this function outside its try block.
        const auto& text = name->get_ref<const std::string&>();
        if (!Engine::SafePath::IsSafeName(text)) {
            return "the file name '" + Engine::SafePath::Printable(text) + "' is not a plain file name";
        }
    }
    return {};
}

}  // namespace

void ContentManifest::AddFileToList(FileProperties newFileProperties) {
    const bool listed = std::any_of(_filesList.begin(), _filesList.end(), [&](const FileProperties& file) {
        return file.FileName == newFileProperties.FileName;
    });
    if (listed) {
        Engine::Log::Info("ContentManifest : File with ID " + newFileProperties.FileName + " already exist in manifest.");
        return;
    }
    _filesList.push_back(std::move(newFileProperties));
}

std::vector<FileProperties> ContentManifest::GetAllFilesOfPriority(FileProperties::DownloadPriority priority) const {
    std::vector<FileProperties> files;
    for (const FileProperties& file : _filesList) {
        if (file.Priority == priority) files.push_back(file);
    }
    return files;
}

void ContentManifest::RemoveFileFromList(const FileProperties& file) {
    // Compares addresses, so a copy, such as an entry from GetAllFilesOfPriority, matches nothing.
    // After a removal the later entries move down one place, and the caller's reference no longer
    // names the removed entry.
    std::erase_if(_filesList, [&](const FileProperties& listed) { return &listed == &file; });
}

ContentManifestRead ContentManifest::FromText(std::string_view text, int32_t version) {
    if (text.size() > MaxTextBytes) {
        return Refused("it is " + Engine::NumberText::FromUInt64(text.size()) + " bytes long, more than the " +
                       Engine::NumberText::FromUInt64(MaxTextBytes) + " a manifest may have");
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const std::exception& exception) {
        return Refused(std::string("it is not JSON: ") + exception.what());
    }
    if (!json.is_object()) return Refused("it is not a JSON object");
    if (std::string problem = ProblemOfEntries(json); !problem.empty()) return Refused(std::move(problem));
    ContentManifest manifest(version);
    // The overlay writes into a local manifest, so a read that fails halfway discards it and the
    // caller gets just the error.
    if (const Engine::RecordResult read = Engine::Records::OverlayFromJson(manifest, json); !read) {
        return Refused(read.error);
    }
    return {std::move(manifest), {}};
}

std::string ContentManifest::ToText() const { return Engine::Records::WriteJsonText(*this); }

}  // namespace Tintora::ContentApp
