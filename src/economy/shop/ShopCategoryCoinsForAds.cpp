/*
 * Sets the title and reports loaded within InitCategory itself, so no routine is needed.
 */
#include "economy/shop/ShopCategoryCoinsForAds.h"

#include "economy/shop/ShopTexts.h"

namespace Tintora::Economy {

void ShopCategoryCoinsForAds::InitCategory(const ShopCategoryConfig& initialConfig) {
    ShowTranslation(_titleText.Get(), initialConfig.Name);
    _isLoaded = true;
}

}  // namespace Tintora::Economy
