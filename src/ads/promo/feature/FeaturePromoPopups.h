#pragma once
// The feature promo popups that send the player somewhere: PopupPromoDailyTask to the daily
// quests (the lobby's feed page, with the quests popup over it), PopupPromoStory to the feed page
// with the stories. Each try button goes there and closes the popup, which completes the promo,
// as every other ordinary close of the popup does.

#include "ui/promo/PromoPopup.h"

namespace Tintora::Ads {

// The lobby page of the player's feed: the daily quests and the stories.
inline constexpr const char* MyFeedPage = "MyFeed";

class PopupPromoDailyTask final : public UI::SimplePromoPopup {
public:
    void OnPressTry();
};

class PopupPromoStory final : public UI::SimplePromoPopup {
public:
    void OnPressTry();
};

}  // namespace Tintora::Ads
