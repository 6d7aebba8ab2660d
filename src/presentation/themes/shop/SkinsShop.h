#pragma once
// The theme shop's list of one group: a cell per theme, in four passes over the configuration
// (the group's entries opened by a balance threshold, those with a custom logic, the priced ones,
// then every progress step's theme), each theme shown once, with the entry of the first pass that
// names it. The list is rebuilt whenever a theme is activated or unlocked.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"

namespace Tintora::Themes {

class WantBuyPopup;
struct SkinsShopElementConfig;

class SkinsShop final : public Engine::Component {
public:
    // Scene settings.
    Engine::Ref<Engine::SceneObject> _contentContainer;
    // The cell template's prefab address.
    std::string _contentItemTemplate;
    int _skinsGroupID = 1;
    Engine::Ref<WantBuyPopup> wantBuyPopup;

    void OnEnable() override;
    void OnDisable() override;
    void RefreshUI();

    const std::vector<std::string>& ShownThemes() const { return _allReadyAddedList; }

private:
    void AddCell(const std::string& themeId, const SkinsShopElementConfig* entry);

    std::vector<std::string> _allReadyAddedList;
    Engine::SubscriptionId _activated = 0;
    Engine::SubscriptionId _unlocked = 0;
};

}  // namespace Tintora::Themes
