/*
 * Shows a place's first reward, as label text and as a flight to an anchor, reading it from the
 * ads service through the Views helpers.
 */
#include "ads/bubbles/BubbleRewardViews.h"

#include "ads/views/AdsViewServices.h"
#include "core/contracts/IAdsManager.h"
#include "engine/Find.h"
#include "engine/SceneObject.h"

namespace Tintora::Ads {

void AdsPlaceRewardedCounter::Awake() {
    // A label set in the scene wins over one on the same object.
    if (!_label) _label = GetComponent<UI::UniversalText>();
    UpdateView();
}

void AdsPlaceRewardedCounter::UpdateView() {
    const IAdsManager* ads = Views::Ads();
    std::string text;
    // Without an ads service or a reward the text stays empty, and the custom text, if set, stands
    // alone.
    if (ads) text = Views::FirstRewardText(*ads, Place, RewardCountFromConfig, RewardNameFromConfig).value_or("");
    if (!RewardCustomText.empty()) Views::AppendWord(text, Views::Translate(RewardCustomText));
    UpdateRewardText(text);
}

void AdsPlaceRewardedCounter::UpdateRewardText(const std::string& rewardTextString) {
    if (UI::UniversalText* label = _label.Get()) label->SetText(rewardTextString);
}

void AddCurrencyFromAdsBubble::Start() {
    // An anchor set in the scene is kept; otherwise the name is looked up once, here.
    if (СurrencyFlyAnchor || FlyAnchorObject.empty()) return;
    if (Engine::SceneObject* anchor = Engine::Find(FlyAnchorObject)) СurrencyFlyAnchor = anchor;
}

void AddCurrencyFromAdsBubble::OnAddCurrency() {
    const Engine::SceneObject* anchor = СurrencyFlyAnchor.Get();
    const RewardBubble* bubble = _bubble.Get();
    const IAdsManager* ads = Views::Ads();
    if (anchor && bubble && ads) Views::FlyFirstReward(*ads, bubble->Place, GameObject(), *anchor, FlySeconds);
}

}  // namespace Tintora::Ads
