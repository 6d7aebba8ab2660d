#pragma once
// The theme engine. Its state is the run's (one per run, shared by every user; the class-wide
// operations below work on it without an instance): the configuration, the can-change flag, the
// registry of themed objects, the save object and two events. The service object sets the
// configuration and the flag when it is created, registers the save object under "theme_manager"
// once the save service is loaded (retrying every 0.1 s until then) and applies the loaded state
// to every registered object, and preloads the sprites of the items marked for it before it
// reports loaded.
//
// Of all operations only UnlockSkin requests a save; whoever changes the active theme and wants
// it kept requests one.

#include <memory>
#include <string>
#include <vector>

#include "core/services/ServiceWithConfig.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/tasks/Task.h"
#include "presentation/themes/engine/IThemeBehaviour.h"
#include "presentation/themes/engine/SkinsTypes.h"

namespace Tintora::Themes {

class SkinsManager final : public Core::ServiceWithConfig<SkinsManagerConfig> {
    TINTORA_LOCATOR_CLASS(Tintora::Themes::SkinsManager)
    TINTORA_SERVICE_BIND(Tintora::Themes::SkinsManager)
public:
    static constexpr const char* SaveId = "theme_manager";
    static constexpr const char* LegacyUnlockedKey = "unlocked_themes";
    // The group the default theme belongs to, and the group of the legacy unlocked list.
    static constexpr int DefaultThemeGroup = 1;
    static constexpr int LegacyGroup = 0;
    static constexpr double SaveRetrySeconds = 0.1;
    // A preloaded item whose address ends so is a sprite (the test is case-sensitive).
    static constexpr const char* SpriteSuffix = ".png";
    static constexpr size_t RegistryCapacity = 10;

    // The templates of a theme are made from "Themes/" + its name; the warm-up makes them once,
    // chunk after chunk, under a hidden holder and releases them all at the end.
    static constexpr const char* ThemeTemplatePrefix = "Themes/";
    struct ThemeWithName {
        std::vector<std::string> Names;
    };
    struct ThemeLoadSequnce {
        std::vector<ThemeWithName> Chunk;
        size_t Count() const;
    };

    // Scene settings.
    bool _isEnabled = true;
    std::string defaultThemeName;
    bool _canLoadThemeObjects = false;
    ThemeLoadSequnce _themeSequence;

    void Awake() override;
    void Load() override;

    // ---- Class-wide operations ----
    static bool Enabled();
    static bool IsCanChangeTheme();
    // True only in a debug run, and then the configuration's debugUnlockAllThemes.
    static bool Debug_UnlockAllThemes();
    static int GetActiveSkinIndex(int groupId);
    // The theme at the group's active index; null when that index is outside the group's themes.
    static const Theme* GetActiveSkin(int groupId);
    static bool GetSkinItem(const std::string& slotId, int groupId, ThemeItem*& item, const ItemId*& slot);
    static ThemeItem* GetSkinItem(const std::string& slotId, int groupId);
    static ThemeItem* GetSkinItem(const std::string& slotId, int groupId, const std::string& themeId);
    // The last theme of that name.
    static const Theme* GetSkinByID(const std::string& themeId, int groupId);
    // The first theme of that name.
    static const Theme* GetSkinByName(const std::string& name, int groupId);
    // The group's own list; an empty list without configuration or group.
    static const std::vector<Theme>& GetAllSkinsByGroupID(int groupId);
    // A theme that does not exist counts as locked.
    static bool IsSkinLocked(const Theme& theme, int groupId);
    static bool IsSkinLocked(const std::string& name, int groupId);
    static void UnlockSkin(const Theme& theme, int groupId);
    // A theme that does not exist is refused with a warning.
    static void UnlockSkin(const std::string& name, int groupId);
    static void SetActiveSkin(int index, int groupId);
    static void SetActiveSkin(const Theme& theme, int groupId);
    static void SetActiveSkin(const std::string& name, int groupId);
    static void Register(IThemeBehaviour& behaviour);
    static void UnRegister(IThemeBehaviour& behaviour);
    static bool IsRegistered(const IThemeBehaviour& behaviour);
    static size_t RegisteredCount();
    // Applies the loaded save: the legacy unlocked list into group 0, then every entry's active
    // theme.
    static void LoadSave();
    static Engine::EventSource<>& SkinUnlockedEvent();
    static Engine::EventSource<>& SkinActivatedEvent();
    // The run's save object (for tests and the shop).
    static SkinsSaveVO& Save();
    // Whether the run has a default theme name (themed objects then wait for the engine).
    bool HasDefaultTheme() const { return !defaultThemeName.empty(); }

private:
    void RegisterToSaveManager();
    void AddDefaultThemeEntry();
    Engine::Task<void> PreloadAssets();
    void LoadThemeItems();
    // The template warm-up: the loads of a chunk run together, the next chunk starts when all of
    // them have ended (succeeded or not); every instance is released at the end, in start order.
    static Engine::Task<void> LoadThemes(Engine::Ref<SkinsManager> self);
};

}  // namespace Tintora::Themes
