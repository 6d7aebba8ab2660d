#pragma once
// The wallpaper chooser: one cell per configured wallpaper, the chosen one checked. ShowPanel
// sets the animator's "ShowTrigger" and, the first time, fills the cells in the configured order;
// a click applies that wallpaper and moves the check mark at once (the background follows when
// its texture has loaded). HidePanel sets "HideTrigger".

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/wallpapers/IWallpaper.h"

namespace Tintora::Presentation {

enum class WallpaperTrigger { ShowTrigger = 0, HideTrigger = 1 };
const char* WallpaperTriggerName(WallpaperTrigger trigger);

// One wallpaper's cell: its colour and texture, and a check mark.
class ItemViewWallpaper final : public Engine::Component {
public:
    Engine::Ref<Engine::UI::RawImage> _image;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::SceneObject> _ckeck;

    // Keeps the ID, shows the check mark when active and, with an image, starts showing the
    // wallpaper; gives its button to the caller.
    Engine::UI::Button* Init(const std::string& id, bool isActive);
    void ActiveCheck(bool active);
    const std::string& GetCurrentId() const { return _id; }

private:
    static Engine::Task<bool> InitAsync(Engine::Ref<ItemViewWallpaper> self, std::string id);

    std::string _id;
};

class WallpaperPanel final : public Engine::Component {
public:
    using CellTemplate = std::function<Engine::SceneObject&(Engine::SceneObject& parent)>;

    Engine::Ref<Engine::SceneObject> _parent;
    CellTemplate _cellTemplate;
    Engine::Ref<Engine::Animator> _animator;

    void ShowPanel();
    void HidePanel();
    void CreateWallpaperItemView(const std::string& id);
    void Click(const std::string& id);
    void OnDestroy() override { _isInit = false; }

    const std::map<std::string, Engine::Ref<ItemViewWallpaper>>& Items() const { return _wallpaperItems; }

private:
    void SetTrigger(WallpaperTrigger trigger);

    Engine::Ref<IWallpaper> _wallpaperService;
    std::vector<std::string> _wallpapers;
    std::map<std::string, Engine::Ref<ItemViewWallpaper>> _wallpaperItems;
    bool _isInit = false;
};

}  // namespace Tintora::Presentation
