#pragma once
// The show data of the reward popup (the first show argument of POPUP::OpenReward): the chest's
// icon, what it gave, whether an ad doubles it, and whether the caller granted it already.

#include <functional>
#include <string>

#include "economy/items/DropTableRewardData.h"
#include "engine/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::UI {
class Popup;
}

namespace Tintora::Economy {

struct OpenRewardPopupData {
    enum class SpawnTypes { Default = 0, Flying = 1 };
    static constexpr const char* DEFAULT_TITLE_LOC_KEY = "Core_feature_kit/Congratulations";

    // The chest icon's address (as a rule the item's big icon).
    std::string IconPath;
    DropTableRewardData RewardsData;
    // 0: no ad button; 2: the ad doubles the reward; any other positive value: the ad only collects.
    int AdsMultiplier = 0;
    // True: the caller granted the rewards and collecting only flies them; false: only the ad
    // button grants them and collecting gives them up.
    bool CanCollectReward = true;
    // Empty hides the title.
    std::string TitleLocKey = DEFAULT_TITLE_LOC_KEY;
    std::function<void(UI::Popup&)> OnPopupCloseAction;
    // Where a flying chest starts.
    Engine::Ref<Engine::SceneObject> StartRect;
    SpawnTypes SpawnType = SpawnTypes::Default;
    bool ShowInterstitialOnClose = false;
    bool IsShowRewardText = true;
};

// The show data of the bonus popup: a plain list of currency lines.
struct DataReward {
    std::string IconPath;
    std::vector<CurrencyReward> Rewards;
};

}  // namespace Tintora::Economy
