#pragma once
// The base of the themed objects: a component that shows one slot of its group's active theme.
// While enabled it is registered with the theme engine and re-dressed at every change of the
// active theme. Enabled before the engine can dress it (the engine not bound, or not loaded
// while it has a default theme), it waits, checked once a frame, and then registers, unless it
// was disabled or destroyed meanwhile: a destroyed object is never registered, and a disabled
// one registers at its next enabling.
//
// A kind names the slot type it takes and applies one value; the base finds the value (an error
// names a missing slot or a slot of another type) and, for the kinds that load, caches what was
// loaded as the slot value's preloaded asset when asked to, so others showing the slot skip the
// load. A fixed theme given by OvverideSkin is shown for the rest of the object's life.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/tasks/Task.h"
#include "presentation/themes/engine/IThemeBehaviour.h"
#include "presentation/themes/engine/SkinsTypes.h"

namespace Tintora::Themes {

class ThemeBehaviour : public Engine::Component, public IThemeBehaviour {
public:
    static constexpr const char* NotFoundFormat = "[ThemeBehaviour] Could not find theme id {0}, group{1}, ";

    // Scene settings.
    std::string id;
    int _groupID = 0;
    bool _cachePreloadedAssets = false;

    const std::string& ID() const override { return id; }
    void SetID(std::string value) override { id = std::move(value); }
    void NotifyThemeChanged() override { SetTheme(); }

    virtual SkinType ItemSkinType() const = 0;
    // Applies one slot value to the kind's targets.
    virtual void SetTheme(ThemeItem& item) = 0;

    // Dresses the object from its group's active theme.
    void SetTheme();
    // Shows the slot's value of the named theme from now on.
    void OvverideSkin(const std::string& themeName);
    // After a load of the kind's own succeeded: caches it as the active slot value's asset.
    void SetPreloaded(const std::shared_ptr<void>& asset);

    bool IsOverrided() const { return _overridedSkin; }
    bool IsWaiting() const { return _waiting; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Engine::Task<void> WaitForEngine(Engine::Ref<ThemeBehaviour> self);
    void RegisterAndDress();
    // Logs the type error when the slot is of another kind; true when it is this kind's.
    bool CheckKind(const ItemId& slot) const;

    bool _overridedSkin = false;
    bool _waiting = false;
    bool _registered = false;
};

}  // namespace Tintora::Themes
