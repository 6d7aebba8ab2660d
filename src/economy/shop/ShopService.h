#pragma once
// The coin shop's configuration: its categories top to bottom, each a template address and the
// elements it lists, and the elements of the optional mini shop. Found in the locator under its
// own class; the shop lists read it when they build.

#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Economy {

struct ShopElementConfig {
    // The coin-pack id, promo id or exchange-rate name, by element kind.
    std::string ProductID;
    std::string IconResourceName;
    // Empty: the category's default element template.
    std::string TemplateResourceName;
    TINTORA_RECORD(ShopElementConfig, ProductID, IconResourceName, TemplateResourceName)
};

struct ShopCategoryConfig {
    // The text key of the category's title.
    std::string Name;
    std::string TemplateResourceName;
    std::vector<ShopElementConfig> Elements;
    TINTORA_RECORD(ShopCategoryConfig, Name, TemplateResourceName, Elements)
};

struct ShopServiceConfig : Core::ServiceConfig {
    std::vector<ShopCategoryConfig> ShopCategories;
    std::vector<ShopElementConfig> MiniShopElements;
    TINTORA_RECORD(ShopServiceConfig, RemoteVarID, ShopCategories, MiniShopElements)
};

class ShopService final : public Core::ServiceWithConfig<ShopServiceConfig> {
    TINTORA_LOCATOR_CLASS(Tintora::Economy::ShopService)
    TINTORA_SERVICE_BIND(Tintora::Economy::ShopService)
public:
    const std::vector<ShopCategoryConfig>& ShopCategories() const { return Config().ShopCategories; }
    const std::vector<ShopElementConfig>& MiniShopElements() const { return Config().MiniShopElements; }
};

}  // namespace Tintora::Economy
