#pragma once
// One cell of the theme shop: the theme's shop icon, its name, its status and a preview of the
// theme on the cell's own themed objects. Its status is the first that applies of: active,
// unlocked, by balance threshold (unlocked or short of it), priced, the custom logic's, locked;
// the status objects of the first (or, with _onlyOneStatusObject off, of every) proposal are
// shown. A tap activates an unlocked theme, buys a priced one (through the confirmation popup
// when there is one and a coin counter is on screen, else at once), or hands the tap to the
// custom logic. A cell whose theme is not in its group is hidden.

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "presentation/themes/behaviours/ThemeBehaviour.h"
#include "presentation/themes/engine/SkinsTypes.h"
#include "presentation/themes/shop/SkinsShopConfig.h"
#include "ui/ButtonClickListener.h"

namespace Engine::UI {
class Image;
}
namespace Tintora::UI {
class IconLoader;
class UniversalText;
class LocalizedText;
}  // namespace Tintora::UI

namespace Tintora::Themes {

class WantBuyPopup;

class SkinsShopElement final : public UI::ButtonClickListener {
public:
    static constexpr const char* ShopIconSlot = "ShopIcon";

    struct StatusObject {
        SkinStatus Status = SkinStatus::None;
        Engine::Ref<Engine::SceneObject> View;
        Engine::Color BackgroundColor;
    };

    // Scene settings.
    // Holds the theme's shop icon, loaded from the address its "ShopIcon" slot gives.
    Engine::Ref<UI::IconLoader> _iconLoader;
    bool _onlyOneStatusObject = true;
    std::vector<StatusObject> _statusObjects;
    std::vector<Engine::Ref<ThemeBehaviour>> _ovverideThemeElements;
    Engine::Ref<Engine::UI::Image> _backgroundImage;
    Engine::Ref<UI::IconLoader> _iconLoaderCurrency;
    Engine::Ref<UI::UniversalText> _counterCurrency;

    Engine::EventSource<const std::string&>& InitedEvent() { return _initedEvent; }
    // Raised with the theme whenever a theme is bought (the run's event).
    static Engine::EventSource<const Theme&>& ThemeWasBought();

    void Init(const std::string& themeId, int groupId, const SkinsShopElementConfig* entry, WantBuyPopup* wantBuyPopup);
    void Init(const Theme& theme, int groupId, const SkinsShopElementConfig* entry);
    void OnButtonClick() override;
    static bool UnlockedByVip(const SkinsShopElementConfig* entry);

    SkinStatus Status() const { return _status; }
    const Theme* Skin() const { return _skin; }

private:
    void Propose(SkinStatus status);
    void ShowPrice(const SkinsShopElementConfig& entry);
    void ShowShopIcon();
    void BuyAtOnce();

    const Theme* _skin = nullptr;
    const SkinsShopElementConfig* _config = nullptr;
    int _groupID = 0;
    Engine::Ref<WantBuyPopup> _wantBuyPopup;
    SkinStatus _status = SkinStatus::None;
    bool _statusObjectWasSetuped = false;
    Engine::EventSource<const std::string&> _initedEvent;
};

// The cell's name label: the translation of the theme's name, at every Init of its cell.
class SkinsShopElementName final : public Engine::Component {
public:
    Engine::Ref<SkinsShopElement> _element;
    Engine::Ref<UI::LocalizedText> _label;

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::SubscriptionId _subscription = 0;
};

// The cell's level label: the translation of "CompleteLevel", a blank and the progress step that
// unlocks the cell's theme (-1 for a theme no step unlocks), at every Init of its cell.
class SkinsShopElementLevel final : public Engine::Component {
public:
    static constexpr const char* LevelKey = "CompleteLevel";

    Engine::Ref<SkinsShopElement> _element;
    Engine::Ref<UI::UniversalText> _label;

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowLevel(const std::string& themeName);

    Engine::SubscriptionId _subscription = 0;
};

}  // namespace Tintora::Themes
