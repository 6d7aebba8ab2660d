// The icons of the currencies and chests, by the addresses the ledger and the item inventory
// give ("Currency/<name>", "CurrencyBig/<name>", "ItemsBig/<group>_<id>"): a sprite of the UI
// atlas filling the icon holder. An address another part of the game registered first is kept.

#include "economy/build/EconomyPrefabs.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/UiBuild.h"

namespace Tintora::Economy {
namespace {

struct IconSprite {
    const char* name;
    const char* sprite;
};

// The currencies with an icon of their own.
constexpr IconSprite CurrencyIcons[] = {
    {"Coins", "coin"},
    {"Hint", "hint_bulb"},
    {"Fill", "paint_bucket"},
    {"Bomb", "brush"},
};

// The chests of the desktop item configuration.
constexpr const char* ChestIds[] = {"chest_small", "chest_large", "chest_vip", "chest_vip_start"};

}  // namespace

void RegisterIcon(Engine::Prefabs& prefabs, std::string address, const char* sprite) {
    if (prefabs.IsRegistered(address)) return;
    prefabs.Register(std::move(address), [sprite](Engine::SceneObject& parent) -> Engine::SceneObject& {
        Engine::SceneObject& icon = UI::Build::Filling(parent, sprite);
        UI::Build::Sprite(icon, sprite, UI::Palette::White).SetPreserveAspect(true);
        return icon;
    });
}

void RegisterChestIcon(Engine::Prefabs& prefabs, const std::string& group, const std::string& id) {
    RegisterIcon(prefabs, "ItemsBig/" + group + "_" + id, "gift");
    RegisterIcon(prefabs, "Items/" + group + "_" + id, "gift");
}

void RegisterEconomyIconPrefabs(Engine::Prefabs& prefabs) {
    for (const IconSprite& icon : CurrencyIcons) {
        RegisterIcon(prefabs, std::string("Currency/") + icon.name, icon.sprite);
        RegisterIcon(prefabs, std::string("CurrencyBig/") + icon.name, icon.sprite);
    }
    for (const char* chest : ChestIds) RegisterChestIcon(prefabs, "Chest", chest);
}

}  // namespace Tintora::Economy
