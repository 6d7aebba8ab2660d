#pragma once
// Pointing a row of booster buttons at the boosters the screen offers.
// - BoosterCurrencyCostLabel: the coin price of a booster, shown only while the player has none
//   of it (and boosters are not unlimited).
// - BoosterButtonChangeBoosterScript: re-targets one button and its parts at a booster.
// - GameFieldBoosterButtonSetupHandler: at creation, gives button i the i-th active booster and
//   deactivates the buttons left over.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coloring/boosters/BoosterButtonParts.h"
#include "coloring/boosters/IBoosterController.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"

namespace Engine {
class SceneObject;
class Sprite;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Tintora::UI {
class UniversalText;
}

namespace Tintora::Booster {

class GameFieldBoosterButton;

class BoosterCurrencyCostLabel : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(BoosterCurrencyCostLabel, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_boosterController),
                            TINTORA_INJECT_PRIVATE(_currencyManager))
public:
    // ---- scene values ----
    // The label never shows.
    bool _disabled = false;
    Engine::Ref<UI::UniversalText> _costLabel;
    std::string _booster;
    Engine::Ref<Engine::SceneObject> _body;

    void SetBooster(const std::string& id);
    bool IsShown() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Setup();
    void UpdateView(int balance);

    Engine::Ref<IBoosterController> _boosterController;
    Engine::Ref<Economy::ICurrencyManager> _currencyManager;
    std::optional<CURRENCY> _currency;
    int _cost = 0;
    bool _unlimitedBooster = false;
    bool _started = false;
    Engine::SubscriptionId _balanceSubscription = 0;
};

class BoosterButtonChangeBoosterScript : public Engine::Component {
public:
    static constexpr const char* RefreshAds = "Ads";
    static constexpr const char* RefreshCurrency = "Currency";
    static constexpr const char* RefreshShop = "Shop";

    // ---- scene values, each optional ----
    Engine::Ref<ICurrencyFlyTargets> _currencyFly;
    Engine::Ref<GameFieldBoosterButton> _boosterButton;
    Engine::Ref<IShopBoosterButton> _shopButton;
    Engine::Ref<IAdsBoosterButton> _adsButtonBooster;
    Engine::Ref<BoosterCurrencyCostLabel> _boosterCurrencyCostLabel;
    Engine::Ref<ICurrencyCountLabel> _boosterCurrencyCountLabel;
    Engine::Ref<Engine::UI::Image> _boosterIcon;
    Engine::Ref<Engine::UI::Image> _boosterLockImage;

    void ChangeBoosterInButton(const std::string& id, CURRENCY currency, std::shared_ptr<Engine::Sprite> icon,
                               PLACE adsPlace);
    // "Ads": no shop button; "Currency": no ad button; "Shop": no ad button, and the shop button
    // opens the shop when boosters are short. Other values do nothing.
    void SetRefreshType(const std::string& type);
};

class GameFieldBoosterButtonSetupHandler : public Engine::Component {
public:
    struct BoosterData {
        std::string Name;
        CURRENCY Currency{};
        std::shared_ptr<Engine::Sprite> Icon;
        PLACE AdsPlace{};
    };

    // ---- scene values ----
    std::vector<std::string> _activeBoosters;
    std::vector<std::string> _boostersRefreshType;
    std::vector<Engine::Ref<BoosterButtonChangeBoosterScript>> _boosterButtons;
    std::vector<BoosterData> _boostersData;

    void Awake() override;
};

}  // namespace Tintora::Booster
