// The shop part of the colouring screen's hint button, loaded into a slot that fills the button:
// a violet badge at its top right counting the hints while the player has some, a coral "+" there
// while the player has none, and the button's clicks, which open the shop when no hint is left
// and none can be bought for coins, and use the hint otherwise.

#include "coloring/boosters/GameFieldBoosterButton.h"
#include "core/constants/EnumNames.h"
#include "economy/build/EconomyPrefabs.h"
#include "economy/counters/CurrencyCounter.h"
#include "economy/shop/ShopButtonBooster.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "ui/UiBuild.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;

constexpr const char* BoosterShopAddressPrefix = "Boosters/Shop/";
constexpr float BadgeSide = 52.0f;
// The badge's centre stands this far in from the button's top right corner.
constexpr float BadgeInset = 10.0f;
constexpr int BadgeTextSize = 30;

Engine::SceneObject& Badge(Engine::SceneObject& root, std::string name, Engine::Color color) {
    Engine::SceneObject& badge =
        Build::Placed(root, std::move(name), {1.0f, 1.0f}, {-BadgeInset, -BadgeInset}, {BadgeSide, BadgeSide});
    Build::Sprite(badge, "button_round", color);
    return badge;
}

UI::UniversalText& BadgeText(Engine::SceneObject& badge, std::string_view text) {
    Engine::SceneObject& label = Build::Filling(badge, "Text");
    Build::Label(label, text, BadgeTextSize, Palette::White, Engine::TextAnchor::MiddleCenter, true);
    return label.AddComponent<UI::UniversalText>();
}

Engine::SceneObject& BuildBoosterShop(Engine::SceneObject& parent, CURRENCY booster) {
    Engine::SceneObject& root = Build::Filling(parent, "BoosterShop" + EnumToString(booster));
    auto& shop = root.AddComponent<ShopButtonBooster>();
    shop._booster = booster;
    shop.OpenShopIfNeedBoosters = true;

    Engine::SceneObject& count = Badge(root, "Count", Palette::Violet);
    auto& counter = count.AddComponent<CurrencyCounter>();
    counter.currentCurrency = booster;
    counter.currencyCountText = &BadgeText(count, "0");
    counter.iconRectTransform = &count;
    shop._countObject = &count;

    Engine::SceneObject& more = Badge(root, "GetMore", Palette::Coral);
    BadgeText(more, "+");
    shop._getMoreObject = &more;

    // The use goes to the booster button the part sits in.
    const Engine::Ref<Engine::SceneObject> part = &root;
    shop.OnBoosterUse.Subscribe([part] {
        auto* button = part ? part->GetComponentInParent<Booster::GameFieldBoosterButton>() : nullptr;
        if (button) button->UseBooster();
    });
    return root;
}

}  // namespace

void RegisterBoosterShopPrefabs(Engine::Prefabs& prefabs) {
    for (const CURRENCY booster : {CURRENCY::Hint}) {
        prefabs.Register(BoosterShopAddressPrefix + EnumToString(booster),
                         [booster](Engine::SceneObject& parent) -> Engine::SceneObject& {
                             return BuildBoosterShop(parent, booster);
                         });
    }
}

}  // namespace Tintora::Economy
