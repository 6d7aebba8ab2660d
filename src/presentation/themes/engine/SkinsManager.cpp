/*
 * Keeps one theme state per run and lets any code read, unlock and switch themes through static
 * calls. Awake copies the configuration into that state; Load registers the save object, applies
 * what was loaded and preloads marked assets. Lookups go from a group ID to the configured group,
 * then to a theme by index or name, while the save object holds each group's active index and
 * unlocked names. SetActiveSkin writes the index, notifies the registered objects and then raises
 * the activated event. Lookups find no group until Awake has set the configuration, so it has to
 * run first.
 */
#include "presentation/themes/engine/SkinsManager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/save/ISaveService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/RunContext.h"
#include "engine/SceneObject.h"
#include "engine/TimedCalls.h"
#include "engine/tasks/TaskWaits.h"
#include "presentation/themes/engine/SkinAssets.h"

namespace Tintora::Themes {
namespace {

// The engine's state for the run.
struct SkinsRunState {
    SkinsRunState() { registry.reserve(SkinsManager::RegistryCapacity); }
    std::shared_ptr<SkinsManagerConfig> config;
    // Copied from the scene setting _isEnabled so that static callers can read it; SetActiveSkin
    // works whatever it holds.
    bool canChange = false;
    // Borrowed pointers: an object has to unregister before it is destroyed, or the next
    // SetActiveSkin calls through a dangling pointer.
    std::vector<IThemeBehaviour*> registry;
    SkinsSaveVO save;
    Engine::EventSource<> unlocked;
    Engine::EventSource<> activated;
};

SkinsRunState& State() { return Engine::RunContext::Current().State<SkinsRunState>(); }

// Null without a configuration, for a negative ID and for one past the list: with two groups only
// 0 and 1 resolve. The pointer leads into the run's own configuration, so a write through it is
// seen by later lookups.
SkinsGroup* FindGroup(int groupId) {
    SkinsRunState& state = State();
    if (!state.config || groupId < 0 || static_cast<size_t>(groupId) >= state.config->_groups.size()) return nullptr;
    return &state.config->_groups[static_cast<size_t>(groupId)];
}

Theme* ThemeAt(SkinsGroup& group, int index) {
    if (index < 0 || static_cast<size_t>(index) >= group.Skins.size()) return nullptr;
    return &group.Skins[static_cast<size_t>(index)];
}

int IndexOf(const SkinsGroup& group, const Theme& theme) {
    for (size_t i = 0; i < group.Skins.size(); ++i) {
        if (&group.Skins[i] == &theme) return static_cast<int>(i);
    }
    return -1;
}

Core::ISaveService* SaveService() { return Core::ServiceLocator::Get<Core::ISaveService>(true); }

}  // namespace

void SkinsManager::Awake() {
    ServiceWithConfig::Awake();
    SkinsRunState& state = State();
    state.canChange = _isEnabled;
    LoadServiceConfig();
    // The theme configuration is never overwritten from remote configuration.
    MutableConfig().RemoteVarID.clear();
    state.config = std::make_shared<SkinsManagerConfig>(Config());
}

void SkinsManager::Load() {
    RegisterToSaveManager();
    PreloadAssets().Forget();
}

// Seeds the save only while it has no groups, so a retry of the registration adds no second entry.
// With themes A, B, C and the default B the entry is group 1, index 1, unlocked [B]. An unknown
// default name leaves index 0 and unlocks the first theme; without the group, or with an empty
// one, nothing is unlocked.
void SkinsManager::AddDefaultThemeEntry() {
    SkinsSaveVO& save = State().save;
    if (defaultThemeName.empty() || !save.Groups.empty()) return;
    int index = 0;
    std::string name;
    if (SkinsGroup* group = FindGroup(DefaultThemeGroup)) {
        for (size_t i = 0; i < group->Skins.size(); ++i) {
            if (group->Skins[i].name == defaultThemeName) index = static_cast<int>(i);
        }
        if (const Theme* theme = ThemeAt(*group, index)) name = theme->name;
    }
    SkinGroupVO entry{DefaultThemeGroup, index, {}};
    if (!name.empty()) entry.UnlockSkin(name);
    save.Groups.push_back(std::move(entry));
}

// The default entry goes in before RegisterAndLoad receives the save object. A failed registration
// is only logged: LoadSave still runs and applies the entries held in memory.
void SkinsManager::RegisterToSaveManager() {
    AddDefaultThemeEntry();
    Core::ISaveService* saveService = SaveService();
    if (!saveService || !saveService->IsLoaded()) {
        OwnerLoop().Timers().Schedule(*this, SaveRetrySeconds, Engine::TimeMode::Scaled, [this] { RegisterToSaveManager(); });
        return;
    }
    const Engine::OperationResult registered = saveService->RegisterAndLoad(SaveId, State().save);
    if (!registered.ok) Engine::Log::Error("SkinsManager: the theme save could not be registered: " + registered.error);
    LoadSave();
}

// Marked items are loaded before the service reports itself complete; the template warm-up
// follows, so nobody waiting for the service waits for it.
Engine::Task<void> SkinsManager::PreloadAssets() {
    LoadThemeItems();
    ServiceLoadingComplete();
    if (_canLoadThemeObjects) co_await LoadThemes(Engine::Ref<SkinsManager>(this));
}

size_t SkinsManager::ThemeLoadSequnce::Count() const {
    size_t count = 0;
    for (const ThemeWithName& chunk : Chunk) count += chunk.Names.size();
    return count;
}

// Works on a Ref instead of this, because the manager can be destroyed while the task is
// suspended; the Ref is tested after each wait.
Engine::Task<void> SkinsManager::LoadThemes(Engine::Ref<SkinsManager> self) {
    Engine::Log::Info("Start Load Theme Objects");
    // Made under a hidden holder: the instances neither show nor wake.
    const Engine::Ref<Engine::SceneObject> holder(&self->GameObject().CreateChild("ThemeObjectsWarmUp"));
    holder->SetActive(false);
    Engine::Prefabs& prefabs = self->OwnerLoop().PrefabRegistry();
    std::vector<Engine::InstantiateOperation> started;
    started.reserve(self->_themeSequence.Count());
    const ThemeLoadSequnce sequence = self->_themeSequence;
    for (const ThemeWithName& chunk : sequence.Chunk) {
        // Marks where this chunk begins in the shared list. With chunks of 3 and 2 names it is 0,
        // then 3, so the second wait looks at loads 3 and 4 alone. An empty chunk gives an empty
        // range, which counts as ended.
        const size_t first = started.size();
        for (const std::string& name : chunk.Names) started.push_back(prefabs.InstantiateAsync(ThemeTemplatePrefix + name, holder.Get()));
        const auto chunkEnded = [&started, first] {
            return std::all_of(started.begin() + static_cast<std::ptrdiff_t>(first), started.end(),
                               [](const Engine::InstantiateOperation& load) { return load.IsDone(); });
        };
        co_await Engine::Tasks::WaitUntil(chunkEnded);
        if (!self) co_return;
    }
    Engine::Log::Info("Loaded Theme Items");
    for (const Engine::InstantiateOperation& load : started) {
        if (load.Succeeded() && load.Result()) prefabs.ReleaseInstance(*load.Result());
    }
    if (holder) Engine::Destroy(*holder);
    Engine::Log::Info("Flush ardressable Theme Items");
}

void SkinsManager::LoadThemeItems() {
    Engine::Log::Info("Start Load Theme Items");
    std::vector<ThemeItem*> marked;
    if (const auto& config = State().config) {
        for (SkinsGroup& group : config->_groups) {
            for (Theme& theme : group.Skins) {
                for (ThemeItem& item : theme.themeItems) {
                    item.PreloadAsset.reset();
                    if (item.preload) marked.push_back(&item);
                }
            }
        }
    }
    // The pointers stay valid because nothing adds to or removes from the configuration's lists in
    // between. A path such as icon.png goes to the sprite loader, icon.PNG to the general one.
    for (ThemeItem* item : marked) {
        if (item->ResourcePath.ends_with(SpriteSuffix)) {
            item->PreloadAsset = SkinAssets::LoadSprite(item->ResourcePath);
        } else {
            item->PreloadAsset = SkinAssets::LoadAny(item->ResourcePath);
        }
    }
    Engine::Log::Info("End Load Theme Items");
}

bool SkinsManager::Enabled() {
    const auto& config = State().config;
    return config && config->themesEnabled;
}

bool SkinsManager::IsCanChangeTheme() { return State().canChange; }

bool SkinsManager::Debug_UnlockAllThemes() {
    const auto& config = State().config;
    return (Engine::Log::IsDebugBuild() || Engine::Log::IsEditorRun()) && config && config->debugUnlockAllThemes;
}

// Asking for a group without a save entry creates one with index 0, and from then on SetActiveSkin
// accepts that group.
int SkinsManager::GetActiveSkinIndex(int groupId) { return State().save.GetGroup(groupId).ActiveSkinIndex; }

const Theme* SkinsManager::GetActiveSkin(int groupId) {
    SkinsGroup* group = FindGroup(groupId);
    return group ? ThemeAt(*group, GetActiveSkinIndex(groupId)) : nullptr;
}

// Both outputs are null unless the result is true. The first slot with this id whose position the
// active theme also covers wins: with slots [bg, icon] and a theme of one item, bg gives item 0
// and icon gives false.
bool SkinsManager::GetSkinItem(const std::string& slotId, int groupId, ThemeItem*& item, const ItemId*& slot) {
    item = nullptr;
    slot = nullptr;
    SkinsGroup* group = FindGroup(groupId);
    if (!group) return false;
    const int active = State().save.GetGroup(groupId).ActiveSkinIndex;
    Theme* theme = ThemeAt(*group, active);
    for (size_t k = 0; k < group->Ids.size(); ++k) {
        if (group->Ids[k].id != slotId || !theme || k >= theme->themeItems.size()) continue;
        item = &theme->themeItems[k];
        slot = &group->Ids[k];
        return true;
    }
    return false;
}

ThemeItem* SkinsManager::GetSkinItem(const std::string& slotId, int groupId) {
    ThemeItem* item = nullptr;
    const ItemId* slot = nullptr;
    return GetSkinItem(slotId, groupId, item, slot) ? item : nullptr;
}

// Reads a named theme instead of the active one, and here the last matching slot wins. The
// const_cast is legal because the theme object itself is not const.
ThemeItem* SkinsManager::GetSkinItem(const std::string& slotId, int groupId, const std::string& themeId) {
    SkinsGroup* group = FindGroup(groupId);
    Theme* theme = group ? const_cast<Theme*>(GetSkinByID(themeId, groupId)) : nullptr;
    if (!theme) return nullptr;
    ThemeItem* found = nullptr;
    for (size_t k = 0; k < group->Ids.size() && k < theme->themeItems.size(); ++k) {
        if (group->Ids[k].id == slotId) found = &theme->themeItems[k];
    }
    return found;
}

// For themes named a, b, a this returns the one at index 2, GetSkinByName the one at index 0.
const Theme* SkinsManager::GetSkinByID(const std::string& themeId, int groupId) {
    const SkinsGroup* group = FindGroup(groupId);
    if (!group) return nullptr;
    const Theme* found = nullptr;
    for (const Theme& theme : group->Skins) {
        if (theme.name == themeId) found = &theme;
    }
    return found;
}

const Theme* SkinsManager::GetSkinByName(const std::string& name, int groupId) {
    const SkinsGroup* group = FindGroup(groupId);
    if (!group) return nullptr;
    const auto it = std::find_if(group->Skins.begin(), group->Skins.end(), [&](const Theme& theme) { return theme.name == name; });
    return it == group->Skins.end() ? nullptr : &*it;
}

const std::vector<Theme>& SkinsManager::GetAllSkinsByGroupID(int groupId) {
    static const std::vector<Theme> none;
    const SkinsGroup* group = FindGroup(groupId);
    return group ? group->Skins : none;
}

// Themes not marked isLocked are open without any save entry; only for marked ones does the saved
// list decide.
bool SkinsManager::IsSkinLocked(const Theme& theme, int groupId) {
    if (Debug_UnlockAllThemes() || !theme.isLocked) return false;
    return !State().save.GetGroup(groupId).IsUnlocked(theme.name);
}

bool SkinsManager::IsSkinLocked(const std::string& name, int groupId) {
    const Theme* theme = GetSkinByName(name, groupId);
    return !theme || IsSkinLocked(*theme, groupId);
}

// The name is stored first, so both the save request and the listeners see the theme unlocked. The
// event is raised even if it was unlocked before.
void SkinsManager::UnlockSkin(const Theme& theme, int groupId) {
    State().save.GetGroup(groupId).UnlockSkin(theme.name);
    if (Core::ISaveService* saveService = SaveService()) saveService->Save(false);
    State().unlocked.Raise();
}

void SkinsManager::UnlockSkin(const std::string& name, int groupId) {
    const Theme* theme = GetSkinByName(name, groupId);
    if (!theme) {
        Engine::Log::Warning("SkinsManager: UnlockSkin of a theme that does not exist: " + name);
        return;
    }
    UnlockSkin(*theme, groupId);
}

// Does nothing for a group without a save entry. The index is stored unchecked; one outside the
// list makes GetActiveSkin return null. Objects are notified even if the index is unchanged, which
// is how LoadSave applies a loaded state.
void SkinsManager::SetActiveSkin(int index, int groupId) {
    SkinsRunState& state = State();
    if (!state.save.HasGroup(groupId)) return;
    state.save.GetGroup(groupId).ActiveSkinIndex = index;
    // Read the count at every step: objects that register meanwhile are reached too.
    for (size_t i = 0; i < state.registry.size(); ++i) state.registry[i]->NotifyThemeChanged();
    state.activated.Raise();
}

// The theme has to be the configuration's own object, since IndexOf compares addresses: a copy
// gives index -1, and the group then has no active theme.
void SkinsManager::SetActiveSkin(const Theme& theme, int groupId) {
    const SkinsGroup* group = FindGroup(groupId);
    SetActiveSkin(group ? IndexOf(*group, theme) : -1, groupId);
}

void SkinsManager::SetActiveSkin(const std::string& name, int groupId) {
    const Theme* theme = GetSkinByName(name, groupId);
    if (!theme) {
        Engine::Log::Warning("SkinsManager: SetActiveSkin of a theme that does not exist: " + name);
        return;
    }
    SetActiveSkin(*theme, groupId);
}

// Does not look for duplicates: an object added twice is notified twice and needs two UnRegister
// calls.
void SkinsManager::Register(IThemeBehaviour& behaviour) { State().registry.push_back(&behaviour); }

void SkinsManager::UnRegister(IThemeBehaviour& behaviour) {
    auto& registry = State().registry;
    const auto it = std::find(registry.begin(), registry.end(), &behaviour);
    if (it != registry.end()) registry.erase(it);
}

bool SkinsManager::IsRegistered(const IThemeBehaviour& behaviour) {
    const auto& registry = State().registry;
    return std::find(registry.begin(), registry.end(), &behaviour) != registry.end();
}

size_t SkinsManager::RegisteredCount() { return State().registry.size(); }

void SkinsManager::LoadSave() {
    SkinsSaveVO& save = State().save;
    Core::ISaveService* saveService = SaveService();
    const std::optional<Core::JsonValue> node = saveService ? saveService->LoadSave(SaveId) : std::nullopt;
    if (node && node->is_object()) {
        // The old key is not a field of SkinsSaveVO, hence the read from the raw JSON. Names
        // already unlocked are skipped, so loading again adds nothing, and this step itself
        // neither saves nor raises an event.
        const auto legacy = node->find(LegacyUnlockedKey);
        if (legacy != node->end() && legacy->is_array()) {
            for (const auto& name : *legacy) {
                if (name.is_string()) save.GetGroup(LegacyGroup).UnlockSkin(name.get<std::string>());
            }
        }
    }
    // Notified objects may read (and so create) other groups' entries: walk a copy.
    std::vector<std::pair<int, int>> entries;
    // Taken after the legacy step, so a group 0 entry made there is applied too.
    for (const SkinGroupVO& group : save.Groups) entries.emplace_back(group.ActiveSkinIndex, group.GroupIndex);
    for (const auto& [index, group] : entries) SetActiveSkin(index, group);
}

Engine::EventSource<>& SkinsManager::SkinUnlockedEvent() { return State().unlocked; }
Engine::EventSource<>& SkinsManager::SkinActivatedEvent() { return State().activated; }
SkinsSaveVO& SkinsManager::Save() { return State().save; }

}  // namespace Tintora::Themes
