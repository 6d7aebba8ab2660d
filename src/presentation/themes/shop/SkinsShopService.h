#pragma once
// The theme shop's entries, and the custom logics they name: each one is made from the template
// at "ThemeBehaviors/<name>" under the service's object while the service loads (the service
// reports loaded before they arrive); the first logic of a name is kept.

#include <map>
#include <string>
#include <vector>

#include "core/services/ServiceWithConfig.h"
#include "engine/tasks/Task.h"
#include "presentation/themes/shop/SkinsShopConfig.h"

namespace Tintora::Themes {

class SkinsShopService final : public Core::ServiceWithConfig<SkinsShopServiceConfig> {
    TINTORA_LOCATOR_CLASS(Tintora::Themes::SkinsShopService)
    TINTORA_SERVICE_BIND(Tintora::Themes::SkinsShopService)
public:
    static constexpr const char* CustomLogicAddressPrefix = "ThemeBehaviors/";

    void Load() override;
    const std::vector<SkinsShopElementConfig>& Skins() const { return Config()._skins; }
    // The first entry of the theme in the group; null when it has none.
    const SkinsShopElementConfig* EntryFor(const std::string& skinId, int groupId) const;
    IThemeCustomLogicBehavior* GetSkinCustomLogic(const std::string& name) const;

private:
    Engine::Task<void> SetupCustomLogic(std::string name);

    std::map<std::string, IThemeCustomLogicBehavior*> _customSkinsLogics;
};

}  // namespace Tintora::Themes
