#pragma once
// Config assets of the built-in asset folder, read as records. Like any asset, one instance per
// path is shared while some service holds it, so an overwrite from a remote variable lasts for
// the rest of the run and a service that loads its config again gets the overwritten object.
// Once no service holds it, the next load reads the file again.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "core/services/ServiceConfig.h"
#include "engine/Log.h"
#include "engine/io/Resources.h"

namespace Tintora::Core {

class ServiceConfigAssets final {
public:
    ServiceConfigAssets() = delete;

    // The config at the asset path, or null when there is none: no file, an asset of another
    // config type at the path, or a file that does not read as the config (logged as an error
    // naming the owner).
    template <ServiceConfigRecord TConfig>
    static std::shared_ptr<TConfig> Find(std::string_view path, std::string_view ownerName);

private:
    // Null when nothing live is kept; otherwise the asset and the type it was read as.
    static std::shared_ptr<void> Kept(std::string_view path, std::type_index& type);
    static void Keep(std::string_view path, std::type_index type, const std::shared_ptr<void>& asset);
    static void LogUnreadable(std::string_view ownerName, std::string_view path, const std::string& error);
};

template <ServiceConfigRecord TConfig>
std::shared_ptr<TConfig> ServiceConfigAssets::Find(std::string_view path, std::string_view ownerName) {
    const std::type_index wanted(typeid(TConfig));
    std::type_index keptType = wanted;
    if (std::shared_ptr<void> kept = Kept(path, keptType)) {
        return keptType == wanted ? std::static_pointer_cast<TConfig>(kept) : nullptr;
    }
    const std::shared_ptr<const nlohmann::json> json = Engine::Resources::LoadJson(path);
    if (!json) return nullptr;
    auto config = std::make_shared<TConfig>();
    const Engine::RecordResult read = Engine::Records::OverlayFromJson(*config, *json);
    if (!read) {
        LogUnreadable(ownerName, path, read.error);
        return nullptr;
    }
    Keep(path, wanted, config);
    return config;
}

}  // namespace Tintora::Core
