// The shop part of the colouring screen's hint button, made into a slot at the button's top right
// corner, where the button's count of hints stands: a coral "+" in the count's place while the
// player has no hint, and the button's clicks, which buy a hint for coins and use it when the
// coins cover one, open the shop when they do not, and use the hint otherwise.

#include "coloring/boosters/GameFieldBoosterButton.h"
#include "core/constants/EnumNames.h"
#include "economy/build/EconomyPrefabs.h"
#include "economy/shop/ShopButtonBooster.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "ui/UiBuild.h"

namespace Tintora::Economy {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;

constexpr const char* BoosterShopAddressPrefix = "Boosters/Shop/";
constexpr int BadgeTextSize = 30;

Engine::SceneObject& BuildBoosterShop(Engine::SceneObject& parent, CURRENCY booster) {
    // The part stays active to follow the balance; only its mark comes and goes.
    Engine::SceneObject& root = Build::Filling(parent, "BoosterShop" + EnumToString(booster));
    auto& shop = root.AddComponent<ShopButtonBooster>();
    shop._booster = booster;
    shop.OpenShopIfNeedBoosters = true;

    Engine::SceneObject& more = Build::Filling(root, "GetMore");
    Build::Sprite(more, "button_round", Palette::Coral);
    Build::Label(Build::Filling(more, "Text"), "+", BadgeTextSize, Palette::White, Engine::TextAnchor::MiddleCenter, true);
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
