/*
 * Finds built-in assets by name, reads them and shares one read-only instance per path and kind.
 * The three Load methods differ only in the cache and the reader they hand to the Load template,
 * which does the lookup, the read and the caching under one mutex. The main folder is searched
 * first, then the generated one. Changing either folder empties the caches, while instances that
 * callers hold live on.
 */
#include "engine/io/Resources.h"

#include <array>
#include <map>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/io/Files.h"
#include "engine/io/SafePath.h"
#include "engine/records/RecordJson.h"

namespace Engine {
namespace {

// The first file found wins whichever method asks: with both "Loader.json" and "Loader.txt"
// present, LoadText("Loader") returns the JSON file's text.
constexpr std::array<std::string_view, 3> AssetExtensions = {".json", ".txt", ".bytes"};

// std::less<> lets find take a string_view without building a std::string.
template <typename T>
using AssetCache = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

// The caches are keyed by the path as asked for, so "Loader" and "Loader.json" are two entries,
// and an asset loaded as text and as JSON is read twice.
struct ResourcesState {
    std::mutex mutex;
    std::filesystem::path root;
    std::filesystem::path generatedRoot;
    AssetCache<std::string> texts;
    AssetCache<std::vector<uint8_t>> bytes;
    AssetCache<nlohmann::json> jsons;
};

ResourcesState& ResourcesData() { return RunContext::Current().State<ResourcesState>(); }

// The file an asset path names, or nothing when it is missing or refused.
std::optional<std::filesystem::path> FindAssetFile(const std::filesystem::path& root, std::string_view path) {
    if (root.empty()) {
        Log::Error("Resources: no assets folder set; can't load '" + SafePath::Printable(path) + "'");
        return std::nullopt;
    }
    auto base = SafePath::JoinRelative(root, path);
    if (!base) return std::nullopt;
    // Any dot inside the last part counts: "icon.v2" has the extension ".v2", so no other ending
    // is tried for it.
    if (base->has_extension()) {
        if (Files::Exists(*base)) return base;
        return std::nullopt;
    }
    for (std::string_view extension : AssetExtensions) {
        std::filesystem::path candidate = *base;
        // += adds to the file name; / would add a new path part.
        candidate += extension;
        if (Files::Exists(candidate)) return candidate;
    }
    return std::nullopt;
}

// The path goes unused, but Load calls its readers with the same two arguments, and ReadJson needs
// it for its message.
std::shared_ptr<const std::string> ReadText(const std::filesystem::path& file, std::string_view) {
    auto read = Files::ReadText(file);
    return read.ok ? std::make_shared<const std::string>(std::move(read.value)) : nullptr;
}

std::shared_ptr<const std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file, std::string_view) {
    auto read = Files::ReadBytes(file);
    return read.ok ? std::make_shared<const std::vector<uint8_t>>(std::move(read.value)) : nullptr;
}

std::shared_ptr<const nlohmann::json> ReadJson(const std::filesystem::path& file, std::string_view path) {
    auto read = Files::ReadText(file);
    if (!read.ok) return nullptr;
    // Not const yet, because the parser fills it; the return makes it const for the callers.
    auto json = std::make_shared<nlohmann::json>();
    std::string parseError;
    if (!Records::Detail::ParseJsonText(read.value, *json, parseError)) {
        Log::Error("Resources: can't parse '" + std::string(path) + "': " + parseError);
        return nullptr;
    }
    return json;
}

// Returns the cached instance for the path, or reads, caches and returns it.
template <typename T, typename Reader>
std::shared_ptr<const T> Load(AssetCache<T> ResourcesState::*cacheOf, std::string_view path, Reader read) {
    auto& state = ResourcesData();
    // Held through the read, so two threads asking for one path get the same instance. Other loads
    // wait meanwhile, and a reader must not call Resources itself.
    std::lock_guard lock(state.mutex);
    auto& cache = state.*cacheOf;
    if (auto cached = cache.find(path); cached != cache.end()) return cached->second;
    auto file = FindAssetFile(state.root, path);
    if (!file && !state.generatedRoot.empty()) file = FindAssetFile(state.generatedRoot, path);
    if (!file) return nullptr;
    std::shared_ptr<const T> asset = read(*file, path);
    // A failed read is not cached, so the next load tries the file again.
    if (asset) cache.emplace(std::string(path), asset);
    return asset;
}

template <typename T>
void DropUnused(AssetCache<T>& cache) {
    // A count of 1 is the cache's own reference. An asset with two outside holders counts 3 and
    // stays, so later loads still share it.
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void ClearCaches(ResourcesState& state) {
    state.texts.clear();
    state.bytes.clear();
    state.jsons.clear();
}

}  // namespace

void Resources::SetRoot(std::filesystem::path assetsFolder) {
    auto& state = ResourcesData();
    std::lock_guard lock(state.mutex);
    state.root = std::move(assetsFolder);
    // The keys don't say which folder an asset came from, so old entries would go on answering for
    // the new one.
    ClearCaches(state);
}

void Resources::SetGeneratedRoot(std::filesystem::path generatedAssetsFolder) {
    auto& state = ResourcesData();
    std::lock_guard lock(state.mutex);
    state.generatedRoot = std::move(generatedAssetsFolder);
    // Entries found in the earlier generated folder must go, as must those the new folder no
    // longer has.
    ClearCaches(state);
}

std::filesystem::path Resources::Root() {
    auto& state = ResourcesData();
    std::lock_guard lock(state.mutex);
    // A copy, made while the lock is held, so a later SetRoot can't change it under the caller.
    return state.root;
}

std::shared_ptr<const std::string> Resources::LoadText(std::string_view path) {
    return Load(&ResourcesState::texts, path, ReadText);
}

std::shared_ptr<const std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
    return Load(&ResourcesState::bytes, path, ReadBytes);
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view path) {
    return Load(&ResourcesState::jsons, path, ReadJson);
}

void Resources::UnloadUnusedAssets() {
    auto& state = ResourcesData();
    std::lock_guard lock(state.mutex);
    DropUnused(state.texts);
    DropUnused(state.bytes);
    DropUnused(state.jsons);
}

}  // namespace Engine
