#pragma once
// One reward cell of the reward popups: the icon of a currency or an item and the amount under
// it. Doubling restarts its particle, swells the amount and shows twice as much.

#include <optional>
#include <string>

#include "core/contracts/CurrencyReward.h"
#include "core/contracts/IRewardView.h"
#include "economy/items/ItemReward.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/IconLoader.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {

class RewardView : public Engine::Component, public IRewardView {
public:
    enum class RewardType { Currency = 0, Item = 1 };
    static constexpr const char* NoIconWarning = "icon not founded for ";
    // Seconds the amount takes to swell, and again to settle back.
    static constexpr double DoubleScaleSeconds = 0.4;

    Engine::Ref<UI::IconLoader> _iconLoader;
    Engine::Ref<UI::UniversalText> _universalText;
    bool _iconBig = true;
    Engine::Ref<Engine::SceneObject> particle;

    void Init(const CurrencyReward& currencyReward, bool isCounterActive, int multiplier);
    void Init(const ItemReward& itemReward, bool isCounterActive, int multiplier);
    void DoubleCount();
    void Hide();
    void SetActiveCounter(bool isActive);

    std::string IconPath() const override { return _iconPath; }
    int ItemCount() const override { return _itemCount; }
    Engine::Vector2 GetIconSize() const override;
    Engine::Vector3 GetIconPosition() const override;
    RewardType Type() const { return _myType; }

    void OnDestroy() override;

private:
    void ShowCount(int count);
    // Loads the icon, or hides the cell without one.
    void LoadIcon(const std::string& address, const std::string& name);
    Engine::SceneObject* IconRect() const;

    std::optional<CurrencyReward> _currencyReward;
    std::string _iconPath;
    int _itemCount = 0;
    RewardType _myType = RewardType::Currency;
};

}  // namespace Tintora::Economy
