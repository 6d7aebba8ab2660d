#pragma once
// The theme configuration and the saved theme state. Themes come in groups: a group names its
// slots (an id and the kind of value) and lists its themes, each of which gives one value per
// slot, item k filling slot k. A group's index in the configuration is its group ID, a theme's
// index in its group is its theme index.

#include <memory>
#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"
#include "engine/Color.h"
#include "engine/records/Record.h"

namespace Tintora::Themes {

enum class SkinType { Color = 0, Image = 1, Template = 2, Material = 3, Font = 4 };

const char* SkinTypeName(SkinType type);

// A colour as the configuration writes it: four floats.
struct SkinColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    Engine::Color ToColor() const { return {r, g, b, a}; }
    TINTORA_RECORD(SkinColor, r, g, b, a)
};

struct ItemId {
    std::string id;
    SkinType skinType = SkinType::Color;
    TINTORA_RECORD(ItemId, id, skinType)
};

struct ThemeItem {
    bool preload = false;
    SkinColor color;
    std::string ResourcePath;
    // Filled at run time (by the preloading or by a themed object that caches what it loaded);
    // never written.
    std::shared_ptr<void> PreloadAsset;

    Engine::Color GetColor() const { return color.ToColor(); }
    const std::string& GetResourcesPath() const { return ResourcePath; }
    TINTORA_RECORD(ThemeItem, preload, color, ResourcePath)
};

struct Theme {
    std::string name;
    bool isLocked = false;
    std::vector<ThemeItem> themeItems;
    TINTORA_RECORD(Theme, name, isLocked, themeItems)
};

struct SkinsGroup {
    std::vector<ItemId> Ids;
    std::vector<Theme> Skins;
    TINTORA_RECORD(SkinsGroup, Ids, Skins)
};

struct SkinsManagerConfig : Core::ServiceConfig {
    bool themesEnabled = false;
    bool debugUnlockAllThemes = false;
    std::vector<SkinsGroup> _groups;
    TINTORA_RECORD(SkinsManagerConfig, RemoteVarID, themesEnabled, debugUnlockAllThemes, _groups)
};

// A reference to a theme of a group, as scene components carry it.
struct SkinId {
    std::string id;
    int skinId = 0;
    int groupID = 0;
};

struct SkinGroupVO {
    int GroupIndex = 0;
    int ActiveSkinIndex = 0;
    std::vector<std::string> UnlockedSkins;

    // Appends the name unless the list holds it.
    void UnlockSkin(const std::string& name);
    bool IsUnlocked(const std::string& name) const;
    TINTORA_RECORD(SkinGroupVO, GroupIndex, ActiveSkinIndex, UnlockedSkins)
};

struct SkinsSaveVO {
    std::vector<SkinGroupVO> Groups;

    // The last entry of the group; appended as {id, 0, []} when there is none, so every read
    // of a group's state creates its entry.
    SkinGroupVO& GetGroup(int id);
    bool HasGroup(int id) const;
    TINTORA_RECORD(SkinsSaveVO, Groups)
};

}  // namespace Tintora::Themes
