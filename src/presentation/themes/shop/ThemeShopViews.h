#pragma once
// The theme shop's popup, and its category in the coin shop: a card that opens the popup, shown
// only while themes are on.

#include "economy/shop/ShopParts.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/popups/Popup.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Themes {

class PopupThemeShop final : public UI::Popup {};

class ThemeShopCategory final : public Engine::Component, public Economy::IShopCategory {
public:
    Engine::Ref<UI::UniversalText> _titleText;

    void InitCategory(const Economy::ShopCategoryConfig& initialConfig) override;
    bool IsLoaded() const override { return _isLoaded; }

private:
    bool _isLoaded = false;
};

}  // namespace Tintora::Themes
