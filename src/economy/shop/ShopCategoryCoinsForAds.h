#pragma once
// The shop category of coins for rewarded ads: its buttons are part of its own template, so it
// only takes its title from the category's name key and is complete at once.

#include "economy/shop/ShopParts.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {

class ShopCategoryCoinsForAds : public Engine::Component, public IShopCategory {
public:
    Engine::Ref<UI::UniversalText> _titleText;
    // Holds the template's buttons.
    Engine::Ref<Engine::SceneObject> ContentContainer;

    void InitCategory(const ShopCategoryConfig& initialConfig) override;
    bool IsLoaded() const override { return _isLoaded; }

private:
    bool _isLoaded = false;
};

}  // namespace Tintora::Economy
