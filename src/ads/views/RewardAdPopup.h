#pragma once
// A popup that offers a rewarded ad of one place: it shows the place's first reward (its amount
// and, with an icon loader, its big icon) and carries the place's RewardAdButton.

#include "ads/views/RewardAdButton.h"
#include "core/constants/Constants.h"
#include "engine/Ref.h"
#include "ui/IconLoader.h"
#include "ui/popups/Popup.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Ads {

class RewardAdPopup final : public UI::Popup {
public:
    // ---- scene values ----
    Engine::Ref<UI::UniversalText> RewardCountText;
    Engine::Ref<UI::IconLoader> _rewardIconLoader;
    Engine::Ref<RewardAdButton> AdButton;

    void Init(PLACE adsPlaceID);
};

}  // namespace Tintora::Ads
