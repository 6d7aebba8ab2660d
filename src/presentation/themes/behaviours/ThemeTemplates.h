#pragma once
// Template objects by theme. A template slot's value is the address of a template (a prefab).
// - ThemeTemplateBehaviour: the slot's template, instantiated as the only child of its object.
//   A cached template is made at once; otherwise it is made by address on a later frame and, when
//   that succeeds, offered to the cache. Whatever the object held is removed when the next value
//   arrives (also when that instantiation failed), so it holds nothing but the theme's instance.
// - TemplateBySkinHandler: picks a template address by the active theme of its group, or its
//   default one when the active theme has no entry. While enabled it follows the theme changes
//   and tells its list when the pick is no longer the one it last gave.

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "presentation/themes/behaviours/ThemeBehaviour.h"
#include "ui/ThemedTemplate.h"

namespace Tintora::Themes {

// The cached value of a template slot: the address whose template was made once.
struct TemplateAsset {
    std::string address;
};

class ThemeTemplateBehaviour final : public ThemeBehaviour {
public:
    SkinType ItemSkinType() const override { return SkinType::Template; }
    void SetTheme(ThemeItem& item) override;
    using ThemeBehaviour::SetTheme;

    Engine::SceneObject* Instance() const { return instantiatedObj.Get(); }

private:
    Engine::Routine InstantiateByAddress(std::string address);
    // Releases the theme's instance and destroys every other child of the object.
    void RemoveContent();
    void Adopt(Engine::SceneObject& instance, std::string address);

    Engine::Ref<Engine::SceneObject> instantiatedObj;
};

class TemplateBySkinHandler final : public Engine::Component, public UI::IThemedTemplate {
public:
    struct TemplateBySkin {
        int skinId = 0;
        std::string templateAddress;
    };

    // Scene settings: the group in _skin, the default and the per-theme templates.
    SkinId _skin;
    std::string _defaultTemplate;
    std::vector<TemplateBySkin> _templates;

    const std::string& GetTemplateByCurrentSkin() override;
    Engine::EventSource<>& TemplateChangedEvent() override { return _templateChanged; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSkinActivated();

    Engine::EventSource<> _templateChanged;
    Engine::SubscriptionId _skinActivated = 0;
    // The address last given, so only a change of the pick is told.
    std::string _given;
    bool _hasGiven = false;
};

}  // namespace Tintora::Themes
