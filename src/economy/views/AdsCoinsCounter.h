#pragma once
// The label of what a rewarded ad at a place pays in coins: the reward prefix of Coins, followed
// (when so set) by the first amount configured for the place; empty when the place pays none.

#include <string>

#include "core/constants/Constants.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {

class AdsCoinsCounter final : public Engine::Component {
public:
    // Scene settings; without a label the text on the counter's own object is used.
    PLACE Place = PLACE::CoinsByAds;
    Engine::Ref<UI::UniversalText> _label;
    bool RewardCountFromConfig = true;
    bool RewardNameFromConfig = false;

    void Awake() override;
    void Refresh();
    void UpdateRewardText(const std::string& text);
};

}  // namespace Tintora::Economy
