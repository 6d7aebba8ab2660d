/*
 * Remembers loaded config assets by full path without keeping them alive: Keep() records an asset,
 * and Kept() hands it out while someone else still holds it.
 */
#include "core/services/ServiceConfigAssets.h"

#include "engine/RunContext.h"

#include <map>

namespace Tintora::Core {
namespace {

// The pointer is untyped, so the type is stored beside it for the caller to check before casting.
struct KeptAsset {
    std::weak_ptr<void> asset;
    std::type_index type;
};

struct ConfigAssetsState {
    // By assets folder and path: a new assets folder starts afresh.
    std::map<std::string, KeptAsset, std::less<>> kept;
};

ConfigAssetsState& State() { return Engine::RunContext::Current().State<ConfigAssetsState>(); }

std::string KeyOf(std::string_view path) { return (Engine::Resources::Root() / std::string(path)).string(); }

}  // namespace

std::shared_ptr<void> ServiceConfigAssets::Kept(std::string_view path, std::type_index& type) {
    auto& kept = State().kept;
    auto found = kept.find(KeyOf(path));
    if (found == kept.end()) return nullptr;
    // Locking takes shared ownership, so the asset can't vanish before it is returned. An expired
    // entry is erased, and type is written only when an asset is found.
    std::shared_ptr<void> asset = found->second.asset.lock();
    if (!asset) {
        kept.erase(found);
        return nullptr;
    }
    type = found->second.type;
    return asset;
}

void ServiceConfigAssets::Keep(std::string_view path, std::type_index type, const std::shared_ptr<void>& asset) {
    // Replaces an earlier entry for the same path, including its type.
    State().kept.insert_or_assign(KeyOf(path), KeptAsset{asset, type});
}

void ServiceConfigAssets::LogUnreadable(std::string_view ownerName, std::string_view path, const std::string& error) {
    Engine::Log::Error(std::string(ownerName) + ": config asset " + std::string(path) +
                       " can't be read, the defaults are used: " + error);
}

}  // namespace Tintora::Core
