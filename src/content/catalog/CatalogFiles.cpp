/*
 * Turns the JSON text of a catalogue file or a chunks file into records. Both readers go through
 * ReadFile, which parses the text, has ReadHead check the version and find the list, and gives
 * each element to the entry reader of its kind. A fault in the head refuses the whole file and
 * goes back to the caller in `error`; a fault in one element is logged under `source` and costs
 * that element alone.
 */
#include "content/catalog/CatalogFiles.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/io/SafePath.h"

namespace Tintora::ContentApp {
namespace {

using Json = nlohmann::json;

constexpr std::string_view VersionKey = "Version";
constexpr std::string_view ContentKey = "Content";
constexpr std::string_view ChunksKey = "Chunks";

void LogSkippedEntry(std::string_view source, std::string_view list, size_t index, std::string_view reason) {
    Engine::Log::Error("SDNCatalog: " + std::string(source) + ": " + std::string(list) + "[" + std::to_string(index) +
                       "] left out: " + std::string(reason));
}

// The object, its version and the list under `listKey`, or nothing with the reason.
const Json* ReadHead(const Json& json, std::string_view listKey, size_t maxEntries, int32_t& version,
                     std::string& error) {
    if (!json.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    const auto versionAt = json.find(VersionKey);
    if (versionAt == json.end() || !versionAt->is_number_integer()) {
        error = "no integer \"Version\"";
        return nullptr;
    }
    // The JSON library keeps unsigned and signed integers apart, so each is compared in its own
    // type. Read as int64_t, 18446744073709551615 would turn into -1 and pass; as uint64_t it is
    // refused.
    const bool inRange = versionAt->is_number_unsigned()
                             ? versionAt->get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                             : versionAt->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                   versionAt->get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!inRange) {
        error = "\"Version\" out of range";
        return nullptr;
    }
    const auto listAt = json.find(listKey);
    if (listAt == json.end() || !listAt->is_array()) {
        error = "no array \"" + std::string(listKey) + "\"";
        return nullptr;
    }
    // Checked before an entry is read, so an oversized list is refused whole rather than cut
    // short, and the reserve in ReadFile stays bounded.
    if (listAt->size() > maxEntries) {
        error = "\"" + std::string(listKey) + "\" holds " + std::to_string(listAt->size()) + " entries, more than " +
                std::to_string(maxEntries);
        return nullptr;
    }
    version = static_cast<int32_t>(versionAt->get<int64_t>());
    // Points into `json`, so the parsed document must outlive the use of the list.
    return &*listAt;
}

std::optional<Json> ParseJson(std::string_view text, std::string& error) {
    // The last argument turns exceptions off: malformed text gives a discarded value, tested next.
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    return json;
}

bool ReadContentEntry(const Json& element, std::string_view source, size_t index, ContentInfo& entry) {
    const Engine::RecordResult read = Engine::Records::OverlayFromJson(entry, element);
    if (!read) {
        LogSkippedEntry(source, ContentKey, index, read.error);
        return false;
    }
    // Checked once the record is read, since the ID comes from it. The ID also names the picture's
    // folder on the device, so one that is not a plain name drops the entry.
    if (!Engine::SafePath::IsSafeName(entry.ID)) {
        LogSkippedEntry(source, ContentKey, index,
                        "the picture ID '" + Engine::SafePath::Printable(entry.ID) + "' can't name a folder");
        return false;
    }
    return true;
}

bool ReadChunkEntry(const Json& element, std::string_view source, size_t index, CatalogChunkData& chunk) {
    // The IDs are counted in the raw JSON, before the record copies them. An element that is no
    // object, or has no such array, passes this check and is left to the record reader to judge.
    const auto idsAt = element.is_object() ? element.find("ContentIDs") : element.end();
    if (idsAt != element.end() && idsAt->is_array() && idsAt->size() > CatalogLimits::MaxChunkEntries) {
        LogSkippedEntry(source, ChunksKey, index,
                        "it lists " + std::to_string(idsAt->size()) + " IDs, more than " +
                            std::to_string(CatalogLimits::MaxChunkEntries));
        return false;
    }
    const Engine::RecordResult read = Engine::Records::OverlayFromJson(chunk, element);
    if (!read) {
        LogSkippedEntry(source, ChunksKey, index, read.error);
        return false;
    }
    return true;
}

// A file of record type TFile whose list of TEntry is `entries` under `listKey`: each entry read
// by readEntry, those that do not read left out.
template <class TFile, class TEntry, class ReadEntry>
std::optional<TFile> ReadFile(std::string_view text, std::string_view source, std::string_view listKey,
                              size_t maxEntries, std::vector<TEntry> TFile::*entries, const ReadEntry& readEntry,
                              std::string& error) {
    const std::optional<Json> json = ParseJson(text, error);
    if (!json) return std::nullopt;
    TFile file;
    const Json* list = ReadHead(*json, listKey, maxEntries, file.Version, error);
    if (!list) return std::nullopt;
    std::vector<TEntry>& read = file.*entries;
    read.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        // A new record for each element, so nothing read from one carries over into the next.
        TEntry entry;
        // `i` is the place in the file, not in `read`: if the second of three elements is bad, the
        // log names index 1 and two entries remain.
        if (readEntry((*list)[i], source, i, entry)) read.push_back(std::move(entry));
    }
    return file;
}

}  // namespace

// A file whose entries were all left out still comes back, with an empty list; `error` is set only
// when nothing is returned.
std::optional<CatalogFile> ReadCatalogFile(std::string_view text, std::string_view source, std::string& error) {
    return ReadFile(text, source, ContentKey, CatalogLimits::MaxContentEntries, &CatalogFile::Content, ReadContentEntry,
                    error);
}

// Entries are not compared with each other, so two chunks with the same ID both come back, and
// references stay as written.
std::optional<CatalogChunksFile> ReadCatalogChunksFile(std::string_view text, std::string_view source,
                                                       std::string& error) {
    return ReadFile(text, source, ChunksKey, CatalogLimits::MaxChunks, &CatalogChunksFile::Chunks, ReadChunkEntry,
                    error);
}

}  // namespace Tintora::ContentApp
