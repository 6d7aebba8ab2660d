/*
 * Sets up the theme card of the coin shop: it shows the translated title and hides the card while
 * themes are off, yet reports it loaded either way.
 */
#include "presentation/themes/shop/ThemeShopViews.h"

#include "economy/shop/ShopTexts.h"
#include "engine/SceneObject.h"
#include "presentation/themes/engine/SkinsManager.h"

namespace Tintora::Themes {

void ThemeShopCategory::InitCategory(const Economy::ShopCategoryConfig& initialConfig) {
    Economy::ShowTranslation(_titleText.Get(), initialConfig.Name);
    if (!SkinsManager::Enabled()) GameObject().SetActive(false);
    _isLoaded = true;
}

}  // namespace Tintora::Themes
