#pragma once
// The companions of a reward bubble that show what its place gives: AdsPlaceRewardedCounter, a
// label of the place's first reward, and AddCurrencyFromAdsBubble, which the bubble's success
// wires to fly that reward from the bubble to its counter. Neither grants anything.

#include <string>

#include "ads/bubbles/RewardBubble.h"
#include "core/constants/Constants.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Ads {

class AdsPlaceRewardedCounter final : public Engine::Component {
public:
    // ---- scene values ----
    PLACE Place = PLACE::Loading;
    Engine::Ref<UI::UniversalText> _label;
    bool RewardCountFromConfig = false;
    bool RewardNameFromConfig = false;
    // A translation key appended after a blank.
    std::string RewardCustomText;

    void Awake() override;
    void UpdateView();
    void UpdateRewardText(const std::string& rewardTextString);
};

class AddCurrencyFromAdsBubble final : public Engine::Component {
public:
    static constexpr float FlySeconds = 2.0f;

    // ---- scene values ----
    Engine::Ref<Engine::SceneObject> СurrencyFlyAnchor;
    // Found by name as the anchor when none is set.
    std::string FlyAnchorObject;
    Engine::Ref<RewardBubble> _bubble;

    void Start() override;
    void OnAddCurrency();
};

}  // namespace Tintora::Ads
