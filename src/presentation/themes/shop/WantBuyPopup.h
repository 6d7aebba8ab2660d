#pragma once
// The confirmation of a priced theme: a preview cell, the price on the buy button. With enough of
// the currency a tap pays at once (the spend checked, the theme unlocked and saved) and coins fly
// from the coin counter to the preview; when they have landed the theme becomes the active one
// and the popup closes with its window's closing animation (hidden at its end; at once without
// an animator). Taps are blocked during the flight. Short of the currency the popup
// hides and the not-enough popup of that currency opens.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "presentation/themes/engine/SkinsTypes.h"
#include "presentation/themes/shop/SkinsShopConfig.h"

namespace Engine {
class Animator;
}
namespace Tintora::UI {
class IconLoader;
class UniversalText;
}  // namespace Tintora::UI

namespace Tintora::Themes {

class SkinsShopElement;

class WantBuyPopup final : public Engine::Component {
public:
    static constexpr const char* WaitReason = "Visual crediting of coins in the counter";
    static constexpr float FlightDelaySeconds = 0.5f;
    // The window animator's trigger of the closing animation, whose end calls DisableObject.
    static constexpr const char* HideTrigger = "Hide";
    static constexpr const char* ShownState = "Shown";

    // Scene settings.
    Engine::Ref<Engine::Animator> windowAnimator;
    Engine::Ref<SkinsShopElement> skinsShopElement;
    Engine::Ref<UI::UniversalText> textButton;
    Engine::Ref<Engine::SceneObject> coinsTransform;
    // Objects holding the on-screen counters of coins and of the other currency (may be none).
    Engine::Ref<Engine::SceneObject> coinsCounter;
    Engine::Ref<Engine::SceneObject> gemCounter;
    Engine::Ref<Engine::SceneObject> blockerClick;
    Engine::Ref<Engine::SceneObject> backButton;
    Engine::Ref<UI::IconLoader> iconLoaderCurrency;
    Engine::Ref<UI::UniversalText> counterCurrency;
    std::string NotEnoughCurrencyPopup = "NotEnoughGemPopup";

    void Awake() override;
    void Show(const Theme& theme, int groupId, const SkinsShopElementConfig& entry);
    void OnClick();
    void ClosePopup();
    void DisableObject();

    bool IsFlying() const { return _flying; }

private:
    void PayingFlight();
    void ShowShortOfCurrency();
    bool IsCoins() const;

    const Theme* _skin = nullptr;
    int _groupID = 0;
    SkinsShopElementConfig _config;
    bool _flying = false;
};

}  // namespace Tintora::Themes
