#pragma once
// The daily quests' promo banner: it counts down to the next day's quests while the day's are not
// all collected, and completes its promo once they are. A press goes to the lobby's feed page and
// opens the daily quests popup.

#include <string>

#include "core/contracts/IPromoManager.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "progression/quests/IQuestsService.h"
#include "ui/ButtonClickListener.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Progression {

class QuestsBanner : public UI::ButtonClickListener, public Ads::IPromoView {
public:
    static constexpr const char* MYFEED = "MyFeed";
    static constexpr const char* ContentId = "ban_daily_task";

    Engine::Ref<Engine::SceneObject> _timerParent;
    Engine::Ref<UI::UniversalText> _timer;

    void Init(const Ads::PromoConfig& config) override { _promoConfig = config; }
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick() override;

    const Ads::PromoConfig& Config() const { return _promoConfig; }

private:
    void OnCompleteAllQuests();
    void Unsubscribe();

    Ads::PromoConfig _promoConfig;
    Engine::Ref<IQuestsService> _questsService;
    Engine::SubscriptionId _timeSubscription = 0;
    Engine::SubscriptionId _completeSubscription = 0;
};

}  // namespace Tintora::Progression
